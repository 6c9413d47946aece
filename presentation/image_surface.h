#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>
#include <vector>

#include "core/surface.h"
#include "presentation/disc_stamp.h"

namespace gas {

// A drawing surface on an image at a pixel density of its own: each operation painted with QPainter, the
// area it changed handed to whoever shows the image. A fill or clear in the colour an area was last filled
// with paints again only what was drawn there since: a gas drawn anew at every frame over its background
// costs its molecules, not its box.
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
  PixelCells textInk(PixelPoint baseline, std::string_view text, const Font& font) const override;

 private:
  // One fill under way: its colour, what it has painted, and a painter once a fractional density needs one.
  struct FillPass {
    QRgb colour;
    QRect painted;
    std::optional<QPainter> painter;
  };

  // Remembers an area changed by an operation other than a fill, for the next fill over it.
  void drawnOver(const QRect& area);
  // Whether an area drawn now is to be remembered over the filled area; past the bound, that area is
  // forgotten instead.
  bool tracksOverFill(const QRect& area);
  // The area is now all of the colour.
  void startFill(const QRect& area, QRgb colour);
  // An operation drew the area: remembered over the fill and handed on.
  void drew(const QRect& area);
  void changed(const QRect& area);
  // Fills the logical cells with the colour; `whole` fills every device pixel of the image.
  void fill(const QRect& cells, QRgb colour, bool whole);
  // Fills a piece of a fill, adding it to what the fill painted.
  void fillPiece(const QRect& piece, FillPass& pass);
  void fillDevicePixels(const QRect& logical, int density, QRgb colour);
  void coverDiscsOverFill(const QRect& cells, FillPass& pass);
  QRect wholeImage() const;

  // An area known to be of one colour but for what was drawn over it since it was filled.
  struct FilledArea {
    QRect area;
    QRgb colour;
  };
  // A disc drawn over a filled area, which the next fill covers by the same disc in its colour.
  struct DiscOverFill {
    QPoint centre;
    int radius;
  };
  // Beyond this many operations drawn over a filled area, the next fill paints the whole area again.
  static constexpr std::size_t kMaxDrawnOverFill = 2048;

  QImage image_;
  std::function<void(const QRect&)> changedArea_;
  std::optional<FilledArea> filled_;
  std::vector<QRect> drawnOverFill_;
  std::vector<DiscOverFill> discsOverFill_;
  std::vector<StampedDisc> stamped_;  // one call's discs, room kept between frames
};

}  // namespace gas
