#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/picture_box.h"
#include "core/surface.h"

namespace gas::testing {

// Sits between a picture box's drawing and the surface it drew on, passing every operation on and keeping
// the texts drawn since the last clear, so that a test can read what a picture says without reading glyphs.
class TextTap final : public Surface {
 public:
  // Taps the box's drawing from now on; the surface it drew on keeps receiving everything.
  explicit TextTap(PictureBox& box) : box_(box), inner_(*box.drawing().attached()) { box_.drawing().attach(this); }
  ~TextTap() override { box_.drawing().attach(&inner_); }
  TextTap(const TextTap&) = delete;
  TextTap& operator=(const TextTap&) = delete;

  const std::vector<std::string>& texts() const { return texts_; }

  void clear(Colour background) override {
    texts_.clear();
    inner_.clear(background);
  }
  void fillCells(PixelCells cells, Colour colour) override { inner_.fillCells(cells, colour); }
  void outlineCells(PixelCells cells, Colour colour, int penWidth) override {
    inner_.outlineCells(cells, colour, penWidth);
  }
  void line(PixelPoint from, PixelPoint to, Colour colour, int width) override { inner_.line(from, to, colour, width); }
  void discs(std::span<const Disc> discs, int radius) override { inner_.discs(discs, radius); }
  void text(PixelPoint baseline, std::string_view text, const Font& font, Colour colour) override {
    texts_.emplace_back(text);
    inner_.text(baseline, text, font, colour);
  }
  double textAdvance(std::string_view text, const Font& font) const override { return inner_.textAdvance(text, font); }
  TextCell textCell(const Font& font) const override { return inner_.textCell(font); }

 private:
  PictureBox& box_;
  Surface& inner_;
  std::vector<std::string> texts_;
};

}  // namespace gas::testing
