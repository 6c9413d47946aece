/*
 * Keeps a ring of velocity snapshots in one flat vector, one row per slot. reset fills slot 1 at
 * loop preparation. onRedraw then stores into the next slot every period redraws and wraps after
 * the last one.
 */
#include "engine/velocity_snapshots.h"

namespace gas {

// Storage is sized for kMaxMolecules rather than N, so a change of N needs no reallocation. Index
// 0 of each row stays unused.
VelocitySnapshots::VelocitySnapshots(int slots, int period)
    : slotCount_(slots),
      period_(period),
      countdown_(period),
      slots_(static_cast<std::size_t>(slots) * (kMaxMolecules + 1)) {}

void VelocitySnapshots::store(int s, const GasState& gas) {
  for (int k = 1; k <= gas.N; ++k) slots_[index(s, k)] = {gas.vx[k], gas.vy[k]};
}

void VelocitySnapshots::reset(const GasState& gas) {
  if (slotCount_ == 0) return;
  for (int s = 2; s <= slotCount_; ++s) {
    for (int k = 1; k <= gas.N; ++k) slots_[index(s, k)] = {};
  }
  store(1, gas);
  current_ = 1;
  // With Corvale's period 9, the first snapshot after a reset comes at the ninth redraw and
  // overwrites slot 1.
  countdown_ = period_;
}

void VelocitySnapshots::onRedraw(const GasState& gas) {
  if (slotCount_ == 0) return;
  // Only the redraw that takes the countdown to zero stores a snapshot.
  if (--countdown_ > 0) return;
  store(current_, gas);
  // With 20 slots, slot 20 is followed by slot 1.
  current_ = current_ == slotCount_ ? 1 : current_ + 1;
  countdown_ = period_;
}

}  // namespace gas
