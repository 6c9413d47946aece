#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/picture_box.h"

namespace gas {

// A picture box used as a text panel, with a record of what it shows: every line printed through it is
// kept with its colour and size until the panel is cleared or the line is wiped, so that what the user
// reads can be followed without reading pixels.
class TextPanel {
 public:
  struct Line {
    std::string text;  // every piece printed on the line, in order
    Colour colour;     // of the last piece
    double fontSize;   // of the last piece
  };

  explicit TextPanel(PictureBox& box) : box_(box) {}

  PictureBox& box() { return box_; }
  const PictureBox& box() const { return box_; }

  // Clears the panel in its background colour.
  void Cls();
  // Prints on line y from the left margin x = 0.
  void PrintLine(double y, std::string_view text);
  // Prints the lines one under another, the first on line firstLine.
  void PrintLines(double firstLine, std::span<const std::string_view> lines);
  // Line y, from the left margin to the panel's right edge, wiped and printed anew with the text.
  void ReplaceLine(double y, std::string_view text);
  // Prints at (x, y); x comes back just right of the text. The text's cell is wiped first, so that the same
  // text printed again leaves the same pixels instead of growing bolder.
  void PrintText(double& x, double y, std::string_view text);
  // A filled box in the panel's scale; the lines whose y it covers are gone.
  void FillBox(double x1, double y1, double x2, double y2, Colour colour);

  // What line y shows; empty when nothing is printed there.
  std::string text(double y) const;
  std::optional<Colour> colour(double y) const;
  double fontSize(double y) const;
  const std::map<double, Line>& lines() const { return lines_; }

 private:
  void wipeCell(double x, double y, std::string_view text);
  void record(double y, std::string_view text);

  PictureBox& box_;
  std::map<double, Line> lines_;
};

}  // namespace gas
