#pragma once

#include <span>
#include <string_view>

#include "core/colour.h"
#include "core/font.h"

namespace gas {

// A point in a drawing surface's pixels, from the top-left corner of its interior.
struct PixelPoint {
  double x;
  double y;
};

// A block of whole pixels: the cells from (left, top), width across and height down.
struct PixelCells {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int right() const { return left + width; }    // one past the last column
  int bottom() const { return top + height; }   // one past the last row
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(const PixelCells& other) const {
    return left <= other.left && top <= other.top && other.right() <= right() && other.bottom() <= bottom();
  }
  bool intersects(const PixelCells& other) const {
    return left < other.right() && other.left < right() && top < other.bottom() && other.top < bottom();
  }
  friend bool operator==(const PixelCells&, const PixelCells&) = default;
};

// A filled circle around a whole-pixel centre, with its own fill and outline colours: a molecule.
struct Disc {
  int x;
  int y;
  Colour fill;
  Colour outline;
};

// How the platform sets text: the programs place their texts from these measures, so the same face must draw
// them.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // How far the text advances in the font, in pixels.
  virtual double textAdvance(std::string_view text, const Font& font) const = 0;
  // The font's text cell as the platform's face sets it.
  virtual TextCell textCell(const Font& font) const = 0;
  // The pixels the text may set when drawn from the baseline in the font. Unless a platform knows its glyphs'
  // ink, a text height on every side of the advance, which holds for any face.
  virtual PixelCells textInk(PixelPoint baseline, std::string_view text, const Font& font) const;
};

// The whole pixels within `reach` of the segment from a to b (the box around it, widened by the reach).
PixelCells cellsAround(PixelPoint a, PixelPoint b, double reach);

// What a front end draws on: the interior of one picture box, in its logical pixels. Every call carries its
// own colour and font; the surface keeps no pen. A front end draws at whatever resolution its screen has.
class Surface : public TextMeasure {
 public:

  virtual void clear(Colour background) = 0;
  virtual void fillCells(PixelCells cells, Colour colour) = 0;
  // The outline of the cells' rectangle, penWidth pixels wide, centred on the cells' outermost row and column.
  virtual void outlineCells(PixelCells cells, Colour colour, int penWidth) = 0;
  // A smoothed line with round caps, width pixels wide.
  virtual void line(PixelPoint from, PixelPoint to, Colour colour, int width) = 0;
  // Discs of the given radius in order: each a circle 2 radius pixels across, its one-pixel outline from the
  // centre's column less radius to the centre's column plus radius less 1, and likewise in rows, so that the
  // same disc in the background colour erases it exactly.
  virtual void discs(std::span<const Disc> discs, int radius) = 0;
  // The text in the font, its baseline's left end at the point.
  virtual void text(PixelPoint baseline, std::string_view text, const Font& font, Colour colour) = 0;
};

}  // namespace gas
