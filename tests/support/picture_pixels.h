#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <ostream>
#include <stdexcept>

#include "core/colour.h"
#include "core/control.h"
#include "core/molecule_display.h"
#include "presentation/image_surface.h"
#include "presentation/picture_box_widget.h"

namespace gas::testing {

// What a core picture box shows, as the image surface attached to it has drawn it.
inline const QImage& imageOf(const PictureBox& box) {
  const auto* surface = dynamic_cast<const ImageSurface*>(box.drawing().attached());
  if (!surface) throw std::logic_error("the picture box is drawn on no image");
  return surface->image();
}

// The colour at a pixel of a picture box's interior, whatever the screen's pixel density.
inline QColor pixelAt(const PictureBoxWidget& box, int x, int y) {
  const QImage& image = box.image();
  const qreal dpr = image.devicePixelRatio();
  return image.pixelColor(static_cast<int>(x * dpr), static_cast<int>(y * dpr));
}

inline int countPixels(const PictureBoxWidget& box, const QColor& colour) {
  const QImage& image = box.image();
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
  }
  return n;
}

inline int countPixels(const PictureBoxWidget& box, Colour colour) {
  return countPixels(box, QColor(colour.r, colour.g, colour.b));
}

inline QColor pixelAt(const PictureBoxControl& box, int x, int y) {
  const QImage& image = imageOf(box.box());
  const qreal dpr = image.devicePixelRatio();
  return image.pixelColor(static_cast<int>(x * dpr), static_cast<int>(y * dpr));
}

inline int countPixels(const PictureBoxControl& box, const QColor& colour) {
  const QImage& image = imageOf(box.box());
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
  }
  return n;
}

inline int countPixels(const PictureBoxControl& box, Colour colour) {
  return countPixels(box, QColor(colour.r, colour.g, colour.b));
}

inline QPoint toPoint(PixelCentre c) { return {c.x, c.y}; }

}  // namespace gas::testing

namespace gas {
// The core's colours and pixel centres compared with what Qt reads back, in expectations.
inline bool operator==(const Colour& a, const QColor& b) { return QColor(a.r, a.g, a.b) == b; }
inline bool operator==(const QColor& a, const Colour& b) { return b == a; }
inline bool operator==(const PixelCentre& a, const QPoint& b) { return a.x == b.x() && a.y == b.y(); }
inline void PrintTo(const Colour& c, std::ostream* os) { *os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }
inline void PrintTo(const PixelCentre& c, std::ostream* os) { *os << "(" << c.x << ", " << c.y << ")"; }
}  // namespace gas
