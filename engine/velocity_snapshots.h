#pragma once

#include <vector>

#include "engine/gas_state.h"

namespace gas {

struct Velocity {
  double vx = 0;
  double vy = 0;
};

// A ring of velocity snapshots of molecules 1..N, the velocity histogram's only input. Slot 1 holds the
// velocities at loop preparation; a snapshot is then taken every `period` redraws into the next slot.
class VelocitySnapshots {
 public:
  VelocitySnapshots(int slots, int period);

  // Slot 1 <- current velocities, every other slot zero; the first snapshot overwrites slot 1.
  void reset(const GasState& gas);
  void onRedraw(const GasState& gas);

  int slotCount() const { return slotCount_; }
  int currentSlot() const { return current_; }  // 1-based: where the next snapshot goes
  // Velocity of molecule k (1..N) in slot s (1..slotCount).
  const Velocity& at(int s, int k) const { return slots_[index(s, k)]; }

 private:
  std::size_t index(int s, int k) const {
    return static_cast<std::size_t>(s - 1) * (kMaxMolecules + 1) + static_cast<std::size_t>(k);
  }
  void store(int s, const GasState& gas);

  int slotCount_;
  int period_;
  int countdown_ = 0;
  int current_ = 1;
  std::vector<Velocity> slots_;
};

}  // namespace gas
