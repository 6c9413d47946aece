#include "web/front_end/touch_target.h"

#include <cmath>
#include <map>
#include <utility>

namespace gas::web {

namespace {

// How far past a molecule's edge a tap still reaches it, in window pixels: about half a fingertip.
constexpr double kTouchReach = 14;

// The molecules that a drawing shows: its discs as they stand after everything drawn over them.
class ShownDiscs final : public Surface {
 public:
  explicit ShownDiscs(Colour background) : background_(background) {}

  void clear(Colour background) override {
    background_ = background;
    discs_.clear();
  }
  void fillCells(PixelCells cells, Colour) override {
    std::erase_if(discs_, [&](const auto& entry) { return cells.contains(bounds(entry.first)); });
  }
  void outlineCells(PixelCells, Colour, int) override {}
  void line(PixelPoint, PixelPoint, Colour, int) override {}
  void discs(std::span<const Disc> discs, int radius) override {
    for (const Disc& d : discs) discs_[{d.x, d.y, radius}] = d.fill;
  }
  void text(PixelPoint, std::string_view, const Font&, Colour) override {}
  double textAdvance(std::string_view, const Font&) const override { return 0; }
  TextCell textCell(const Font&) const override { return {0, 0}; }

  // The centre of the shown molecule nearest the tap within reach; the tap itself when it hits one or none
  // is near.
  PixelPoint target(PixelPoint tap) const {
    PixelPoint best = tap;
    double bestGap = kTouchReach;
    for (const auto& [key, fill] : discs_) {
      if (fill == background_) continue;
      // The disc covers the pixels from x - r to x + r - 1: its middle is the corner at (x, y).
      const double cx = key.x, cy = key.y;
      const double gap = std::hypot(tap.x - cx, tap.y - cy) - key.radius;
      if (gap <= 0) return tap;
      if (gap < bestGap) {
        bestGap = gap;
        best = {cx, cy};
      }
    }
    return best;
  }

 private:
  struct Key {
    int x, y, radius;
    auto operator<=>(const Key&) const = default;
  };
  static PixelCells bounds(const Key& k) { return {k.x - k.radius, k.y - k.radius, 2 * k.radius, 2 * k.radius}; }

  Colour background_;
  std::map<Key, Colour> discs_;
};

}  // namespace

PixelPoint touchTarget(const RetainedDrawing& drawing, Colour background, PixelPoint tap) {
  ShownDiscs shown(background);
  drawing.replay(shown);
  return shown.target(tap);
}

}  // namespace gas::web
