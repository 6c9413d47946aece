#pragma once

#include <QColor>
#include <QImage>

#include "presentation/picture_box.h"

namespace lunsett::testing {

// The colour at a pixel of a picture box's interior, whatever the screen's pixel density.
inline QColor pixelAt(const gas::PictureBox& box, int x, int y) {
  const QImage& image = box.image();
  const qreal dpr = image.devicePixelRatio();
  return image.pixelColor(static_cast<int>(x * dpr), static_cast<int>(y * dpr));
}

inline int countPixels(const gas::PictureBox& box, const QColor& colour) {
  const QImage& image = box.image();
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
  }
  return n;
}

}  // namespace lunsett::testing
