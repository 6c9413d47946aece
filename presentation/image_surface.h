#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <functional>
#include <vector>

#include "core/surface.h"
#include "presentation/disc_stamp.h"

namespace gas {

// A drawing surface on an image at a pixel density of its own: each operation painted with QPainter, the
// area it changed handed to whoever shows the image.
class ImageSurface final : public Surface {
 public:
  // An interior of width x height logical pixels at the density.
  void resize(int width, int height, double density);
  // An image of exactly these device pixels, its logical pixels at the density (a picture shown at a scale
  // fills the place it is given to the pixel).
  void resizeTo(QSize devicePixels, double density);
  const QImage& image() const { return image_; }
  // Told the logical pixels that each operation may have changed.
  void onChanged(std::function<void(const QRect&)> changed) { changedArea_ = std::move(changed); }

  void clear(Colour background) override;
  void fillCells(PixelCells cells, Colour colour) override;
  void outlineCells(PixelCells cells, Colour colour, int penWidth) override;
  void line(PixelPoint from, PixelPoint to, Colour colour, int width) override;
  void discs(std::span<const Disc> discs, int radius) override;
  void text(PixelPoint baseline, std::string_view text, const Font& font, Colour colour) override;
  double textAdvance(std::string_view text, const Font& font) const override;
  TextCell textCell(const Font& font) const override;

 private:
  void changed(const QRect& area);

  QImage image_;
  std::function<void(const QRect&)> changedArea_;
  std::vector<StampedDisc> stamped_;  // one call's discs, room kept between frames
};

}  // namespace gas
