#pragma once

#include <QColor>
#include <QImage>
#include <optional>

// Looks at what a drawing surface has inked, in device pixels.
namespace gas::surface_probe {

// The first row, from the top, with any pixel other than the background; none on a blank image.
inline std::optional<int> firstInkedRow(const QImage& image, const QColor& background) {
  const QRgb blank = background.rgb();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != blank) return y;
    }
  }
  return std::nullopt;
}

inline int inkedPixels(const QImage& image, const QColor& background) {
  const QRgb blank = background.rgb();
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) != blank;
  }
  return count;
}

}  // namespace gas::surface_probe
