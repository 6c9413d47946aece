#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <vector>

namespace gas {

// A filled circle around a whole-pixel centre, with its own fill and outline colours.
struct StampedDisc {
  QPoint centre;
  QColor fill;
  QColor outline;
};

// Draws the discs of radius r pixels in order on an image whose logical pixels are the centres' pixels,
// pixel for pixel as PictureBox::Circle draws each one at the pixel scale with the solid fill style, so
// that the same disc in the background colour still erases it. The circle is rasterised once and stamped
// at every centre, which keeps hundreds of molecules per frame cheap.
void drawDiscs(QImage& image, const std::vector<StampedDisc>& discs, int r);

// Whether discs on the image are stamped, setting exactly the stencil's pixels, so that the same disc in
// another colour covers exactly what it set (a whole density; at others the painter draws each one).
bool stampsDiscs(const QImage& image);

// The logical pixels a disc of radius r around the centre may change.
QRect discArea(QPoint centre, int r);

}  // namespace gas
