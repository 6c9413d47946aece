#pragma once

#include <QColor>
#include <QString>
#include <map>
#include <span>

#include "presentation/picture_box.h"

namespace lunsett {

// A picture box used as a text panel, with a record of what it shows: every line printed through it is
// kept with its colour and size until the panel is cleared or the line is wiped, so that what the user
// reads can be followed without reading pixels.
class TextPanel {
 public:
  struct Line {
    QString text;      // every piece printed on the line, in order
    QColor colour;     // of the last piece
    double fontSize;   // of the last piece
  };

  explicit TextPanel(gas::PictureBox& box) : box_(box) {}

  gas::PictureBox& box() { return box_; }
  const gas::PictureBox& box() const { return box_; }

  // Clears the panel in its background colour.
  void Cls();
  // Prints on line y from the left margin x = 0.
  void PrintLine(double y, const QString& text);
  // Prints the lines one under another, the first on line firstLine.
  void PrintLines(double firstLine, std::span<const QString> lines);
  // Prints at (x, y); x comes back just right of the text.
  void PrintText(double& x, double y, const QString& text);
  // A filled box in the panel's scale; the lines whose y it covers are gone.
  void FillBox(double x1, double y1, double x2, double y2, const QColor& colour);

  // What line y shows; empty when nothing is printed there.
  QString text(double y) const;
  QColor colour(double y) const;
  double fontSize(double y) const;
  const std::map<double, Line>& lines() const { return lines_; }

 private:
  void record(double y, const QString& text);

  gas::PictureBox& box_;
  std::map<double, Line> lines_;
};

}  // namespace lunsett
