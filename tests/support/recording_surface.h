#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "core/surface.h"

// A drawing surface without a toolkit, for tests of what the core hands to a front end: it paints each one on a grid of whole pixels, every operation within the pixels the surface's contract
// gives it (a line as the cells around its stroke, a text as its cell), so that two surfaces can be compared
// cell for cell.
namespace gas::testing {

class RecordingSurface final : public Surface {
 public:
  static constexpr double kAdvancePerByte = 7;
  static constexpr TextCell kCell{12, 16};

  RecordingSurface(int width, int height) : width_(width), height_(height), cells_(area(), Colour{}) {}

  const std::vector<Colour>& cells() const { return cells_; }

  void clear(Colour background) override {
    std::fill(cells_.begin(), cells_.end(), background);
  }
  void fillCells(PixelCells cells, Colour colour) override {
    paint(cells, colour);
  }
  void outlineCells(PixelCells cells, Colour colour, int penWidth) override {
    const int half = penWidth / 2;
    const int pen = std::max(1, penWidth);
    paint({cells.left - half, cells.top - half, cells.width + pen, pen}, colour);
    paint({cells.left - half, cells.bottom() - 1 - half, cells.width + pen, pen}, colour);
    paint({cells.left - half, cells.top - half, pen, cells.height + pen}, colour);
    paint({cells.right() - 1 - half, cells.top - half, pen, cells.height + pen}, colour);
  }
  void line(PixelPoint from, PixelPoint to, Colour colour, int width) override {
    const double reach = width / 2.0;
    const int left = static_cast<int>(std::min(from.x, to.x) - reach);
    const int top = static_cast<int>(std::min(from.y, to.y) - reach);
    const int right = static_cast<int>(std::max(from.x, to.x) + reach);
    const int bottom = static_cast<int>(std::max(from.y, to.y) + reach);
    paint({left, top, right - left + 1, bottom - top + 1}, colour);
  }
  void discs(std::span<const Disc> discs, int radius) override {
    for (const Disc& d : discs) {
      // The same cells for every disc of the radius: a ring of outline around the fill.
      for (int y = d.y - radius; y < d.y + radius; ++y) {
        for (int x = d.x - radius; x < d.x + radius; ++x) {
          const double dx = x + 0.5 - d.x, dy = y + 0.5 - d.y;
          const double r2 = dx * dx + dy * dy;
          if (r2 > radius * radius) continue;
          paint({x, y, 1, 1}, r2 > (radius - 1) * (radius - 1) ? d.outline : d.fill);
        }
      }
    }
  }
  void text(PixelPoint baseline, std::string_view text, const Font& font, Colour colour) override {
    const int left = static_cast<int>(baseline.x);
    const int top = static_cast<int>(baseline.y - textCell(font).ascent);
    paint({left, top, static_cast<int>(textAdvance(text, font)), static_cast<int>(textCell(font).height)}, colour);
  }
  double textAdvance(std::string_view text, const Font&) const override {
    return kAdvancePerByte * static_cast<double>(text.size());
  }
  TextCell textCell(const Font&) const override { return kCell; }

 private:
  std::size_t area() const { return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_); }
  void paint(PixelCells cells, Colour colour) {
    const int left = std::max(cells.left, 0), right = std::min(cells.right(), width_);
    const int top = std::max(cells.top, 0), bottom = std::min(cells.bottom(), height_);
    for (int y = top; y < bottom; ++y) {
      std::fill_n(cells_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + left, std::max(0, right - left), colour);
    }
  }

  int width_;
  int height_;
  std::vector<Colour> cells_;
};

}  // namespace gas::testing
