#include "presentation/image_surface.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <vector>

#include "engine/random_source.h"
#include "presentation/disc_stamp.h"
#include "presentation/painter_density.h"
#include "tests/support/pixel_densities.h"

namespace gas {
namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 180;
constexpr int kRadius = 8;
constexpr Colour kBack{96, 96, 96};
constexpr Colour kFace{212, 208, 200};
constexpr Colour kMolecule{0, 255, 255};

QColor qt(Colour c) { return QColor(c.r, c.g, c.b); }

using testing::DensityCase;

class ImageSurfaceFills : public ::testing::TestWithParam<DensityCase> {};

// A gas redrawn at every frame below a piston that goes down and up again: the background filled under the
// piston, its face filled over the rows it passed, a patch of another colour in the gas now and then, a
// clear, molecules anywhere, some across the piston's face. The surface fills again only what was drawn since; the picture must be, pixel for
// pixel, the one a painter gets by filling every fill whole.
TEST_P(ImageSurfaceFills, ShowWhatFillingEverythingWholeShows) {
  const double density = GetParam().density;
  ImageSurface surface;
  surface.resize(kWidth, kHeight, density);
  QImage reference = surface.image().copy();
  const auto fillReference = [&reference](const QRect& cells, Colour colour) {
    QPainter painter(&reference);
    paintAtDensity(painter, reference);
    painter.fillRect(cells, qt(colour));
  };
  RandomSource random(17);
  std::vector<Disc> discs;
  std::vector<StampedDisc> stamped;
  int pistonBefore = 0;
  for (int frame = 1; frame <= 300; ++frame) {
    if (frame % 97 == 0) {
      surface.clear(kBack);
      reference.fill(qt(kBack));
    }
    const int piston = (frame / 2) % 120 < 60 ? (frame / 2) % 60 : 60 - (frame / 2) % 60;
    const PixelCells gas{0, piston, kWidth, kHeight - piston};
    surface.fillCells(gas, kBack);
    fillReference(QRect(gas.left, gas.top, gas.width, gas.height), kBack);
    if (piston > pistonBefore) {
      const PixelCells face{0, pistonBefore, kWidth, piston - pistonBefore};
      surface.fillCells(face, kFace);
      fillReference(QRect(face.left, face.top, face.width, face.height), kFace);
    }
    pistonBefore = piston;
    if (frame % 7 == 0) {
      // A patch of another colour inside the gas, which the next fill of the background must cover.
      const PixelCells patch{40 + frame % 100, 120, 30, 20};
      surface.fillCells(patch, kFace);
      fillReference(QRect(patch.left, patch.top, patch.width, patch.height), kFace);
    }
    discs.clear();
    stamped.clear();
    for (int k = 0; k < 40; ++k) {
      const Disc disc{static_cast<int>(random.uniform() * kWidth), static_cast<int>(random.uniform() * kHeight),
                      kMolecule, k == 0 ? kFace : kMolecule};
      discs.push_back(disc);
      stamped.push_back({QPoint(disc.x, disc.y), qt(disc.fill), qt(disc.outline)});
    }
    surface.discs(discs, kRadius);
    drawDiscs(reference, stamped, kRadius);
    ASSERT_TRUE(surface.image() == reference) << "frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(Densities, ImageSurfaceFills, ::testing::ValuesIn(testing::kPixelDensities), testing::densityName);

}  // namespace
}  // namespace gas
