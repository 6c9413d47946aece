#pragma once

#include <QImage>
#include <QPainter>

namespace gas {

// A painter on an image draws in the image's logical pixels by itself only at densities of 1 and above;
// below 1 (a window scaled down to fit a small screen of density 1) it is scaled to the density here.
inline void paintAtDensity(QPainter& painter, const QImage& image) {
  const qreal density = image.devicePixelRatio();
  if (density < 1) painter.scale(density, density);
}

}  // namespace gas
