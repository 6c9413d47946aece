#include <gtest/gtest.h>

#include <QImage>
#include <ostream>
#include <string>

#include "core/picture_box.h"
#include "presentation/image_surface.h"
#include "tests/support/drawing_workout.h"

namespace gas {
namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 200;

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
  testing::DrawingWorkout workout(box, kWidth, kHeight, 30, 3);
  for (int frame = 1; frame <= 2000; ++frame) {
    workout.frame(frame);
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
