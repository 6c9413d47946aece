#pragma once

#include <emscripten/val.h>
#include "core/surface.h"

namespace gas::web {

// A picture box's interior as a <canvas>: its logical pixels drawn at a whole number of device pixels each
// (the screen's density, at most 2), its operations queued in the page's draw batch. Molecules are stamped
// pixel for pixel without smoothing, so that a disc in the background colour erases one exactly.
class CanvasSurface final : public Surface {
 public:
  explicit CanvasSurface(emscripten::val canvas);
  ~CanvasSurface() override;
  CanvasSurface(const CanvasSurface&) = delete;
  CanvasSurface& operator=(const CanvasSurface&) = delete;

  // A new size or density: the canvas is cleared to white, to be drawn anew.
  void resize(int width, int height, int scale);

  void clear(Colour background) override;
  void fillCells(PixelCells cells, Colour colour) override;
  void outlineCells(PixelCells cells, Colour colour, int penWidth) override;
  void line(PixelPoint from, PixelPoint to, Colour colour, int width) override;
  void discs(std::span<const Disc> discs, int radius) override;
  void text(PixelPoint baseline, std::string_view text, const Font& font, Colour colour) override;

  // The page's measure (web/front_end/canvas_text_measure.h).
  double textAdvance(std::string_view text, const Font& font) const override;
  TextCell textCell(const Font& font) const override;

 private:
  void sendMask(int radius) const;

  int id_;
  int scale_ = 1;
};

}  // namespace gas::web
