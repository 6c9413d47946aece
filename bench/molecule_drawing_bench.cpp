#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "core/molecule_display.h"
#include "core/picture_box.h"
#include "engine/random_source.h"

namespace gas {
namespace {

constexpr int kMolecules = 200;
constexpr int kWidth = 764;
constexpr int kHeight = 504;
constexpr Colour kBack{0, 0, 0};
constexpr Colour kCyan{0, 255, 255};

// A box of molecules moving a pixel or two per redraw in random directions, as at 240 redraws a second.
class MovingMolecules {
 public:
  MovingMolecules() : random_(1), centres_(kMolecules + 1, PixelCentre{0, 0}) {
    box.setBackColor(kBack);
    box.setInnerSize(kWidth, kHeight);
    for (PixelCentre& c : centres_) c = {20 + static_cast<int>(random_.uniform() * (kWidth - 40)),
                                         20 + static_cast<int>(random_.uniform() * (kHeight - 40))};
  }

  void move() {
    for (PixelCentre& c : centres_) {
      c.x = std::clamp(c.x + static_cast<int>(random_.uniform() * 5) - 2, 20, kWidth - 20);
      c.y = std::clamp(c.y + static_cast<int>(random_.uniform() * 5) - 2, 20, kHeight - 20);
    }
  }
  PixelCentre centre(int k) const { return centres_[static_cast<std::size_t>(k)]; }

  PictureBox box;
  DrawnCircles drawn;

 private:
  RandomSource random_;
  std::vector<PixelCentre> centres_;
};

// One redraw of a display that erases its old circles and draws the new ones (Lunsett, Corvale), kept in
// the box's retained drawing with no front end attached: the core's share of a frame.
void BM_MoleculeRedraw_Erasing(benchmark::State& state) {
  MovingMolecules molecules;
  const auto colours = [](int) { return MoleculeColours{kCyan, kCyan}; };
  for (auto _ : state) {
    molecules.move();
    redrawMolecules(molecules.box, molecules.drawn, kBack, kMolecules,
                    [&molecules](int k) { return molecules.centre(k); }, colours);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MoleculeRedraw_Erasing);

// One redraw of a display that fills the gas with its background and draws every molecule (Brisken).
void BM_MoleculeRedraw_Filling(benchmark::State& state) {
  MovingMolecules molecules;
  const auto colours = [](int) { return MoleculeColours{kCyan, kCyan}; };
  for (auto _ : state) {
    molecules.move();
    molecules.box.Box(0, 12, kWidth, kHeight, kBack, true);
    drawMolecules(molecules.box, kMolecules, [&molecules](int k) { return molecules.centre(k); }, colours);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MoleculeRedraw_Filling);

}  // namespace
}  // namespace gas
