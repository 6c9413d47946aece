#include <gtest/gtest.h>

#include <QImage>
#include <ostream>
#include <string>
#include <vector>

#include "core/molecule_display.h"
#include "core/picture_box.h"
#include "engine/random_source.h"
#include "presentation/image_surface.h"

namespace gas {
namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 200;
constexpr Colour kBack{96, 96, 96};
constexpr Colour kCyan{0, 255, 255};
constexpr Colour kOrange{255, 128, 0};
constexpr Colour kWhite{255, 255, 255};

struct DensityCase {
  const char* name;
  double density;
  friend void PrintTo(const DensityCase& c, std::ostream* os) { *os << c.name; }
};

class RetainedDrawingReplay : public ::testing::TestWithParam<DensityCase> {};

// The desktop draws a box anew from its record when the screen's density changes: what it then shows is,
// pixel for pixel, what QPainter drew live, after fills, outlines, smoothed lines, text and molecules drawn,
// erased and redrawn over thousands of frames.
TEST_P(RetainedDrawingReplay, PaintsWhatWasDrawnLivePixelForPixel) {
  const double density = GetParam().density;
  ImageSurface live;
  live.resize(kWidth, kHeight, density);
  PictureBox box;
  box.drawing().attach(&live);
  box.setBackColor(kBack);
  box.setInnerSize(kWidth, kHeight);
  RandomSource random(3);
  DrawnCircles drawn;
  std::vector<PixelCentre> centres(31);
  for (int frame = 1; frame <= 2000; ++frame) {
    if (frame % 500 == 0) {
      box.Cls();
      drawn.no_erase = true;
    }
    if (frame % 37 == 0) box.Box(20 + frame % 200, 30, 60 + frame % 200, 80, kOrange, true);
    if (frame % 41 == 0) box.Box(0, 0, kWidth, kHeight / 2, kBack, true);
    if (frame % 43 == 0) {
      box.setDrawWidth(1 + frame % 3);
      box.Box(100, 100, 180 + frame % 50, 160, kWhite, false);
    }
    if (frame % 53 == 0) {
      box.setDrawWidth(2);
      box.Line(frame % kWidth, 0, kWidth - frame % kWidth, kHeight, kWhite);
      box.Line(0, frame % kHeight, kWidth, frame % kHeight, kOrange);
    }
    if (frame % 59 == 0) {
      box.setCurrentX(frame % 200);
      box.setCurrentY(frame % 150);
      box.Print("真空 vacuum");
    }
    if (frame % 61 == 0) box.PSet(frame % kWidth, frame % kHeight, kWhite);
    for (PixelCentre& c : centres) {
      c = {static_cast<int>(random.uniform() * kWidth), static_cast<int>(random.uniform() * kHeight)};
    }
    redrawMolecules(
        box, drawn, kBack, static_cast<int>(centres.size()) - 1, [&centres](int k) { return centres[static_cast<std::size_t>(k)]; },
        [frame](int k) {
          return k == 1 ? MoleculeColours{kOrange, kWhite} : MoleculeColours{frame % 2 ? kCyan : kWhite, kCyan};
        });
    if (frame % 250 == 0) {
      ImageSurface replayed;
      replayed.resize(kWidth, kHeight, density);
      box.drawing().replay(replayed);
      ASSERT_TRUE(replayed.image() == live.image()) << "frame " << frame;
    }
  }
  box.drawing().attach(nullptr);
}

INSTANTIATE_TEST_SUITE_P(PictureBox, RetainedDrawingReplay,
                         ::testing::Values(DensityCase{"Single", 1}, DensityCase{"OneAndAHalf", 1.5},
                                           DensityCase{"Double", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gas
