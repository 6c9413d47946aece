#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "core/picture_box.h"
#include "presentation/image_surface.h"
#include "tests/support/drawing_workout.h"
#include "tests/support/pixel_densities.h"

namespace gas {
namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 200;

using testing::DensityCase;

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

INSTANTIATE_TEST_SUITE_P(PictureBox, RetainedDrawingReplay, ::testing::ValuesIn(testing::kPixelDensities), testing::densityName);

// A label wiped by a fill over its cell, with molecules passing over the place for hundreds of frames: the
// fill covers the glyphs' ink, so the record forgets the label and the erasing discs that went over it, and
// still shows what was drawn live.
TEST_P(RetainedDrawingReplay, ALabelWipedOverItsCellIsForgottenWithTheErasersOverIt) {
  constexpr int kMolecules = 60;
  const double density = GetParam().density;
  ImageSurface live;
  live.resize(kWidth, kHeight, density);
  PictureBox box;
  box.drawing().attach(&live);
  testing::DrawingWorkout workout(box, kWidth, kHeight, kMolecules, 9);
  box.setFont({.face = "メイリオ", .points = 14, .bold = true});
  box.setForeColor(testing::DrawingWorkout::kCyan);
  constexpr const char* kLabel = "真空";
  constexpr double kLeft = 120, kTop = 80;
  box.setCurrentX(kLeft);
  box.setCurrentY(kTop);
  box.Print(kLabel);
  // The width of the text and a pixel either side, its cell's height.
  box.Box(kLeft - 1, kTop, kLeft + box.TextWidth(kLabel) + 1, kTop + box.TextHeight(kLabel),
          testing::DrawingWorkout::kBack, true);
  std::size_t largest = 0;
  for (int frame = 1; frame <= 400; ++frame) {
    workout.molecules();
    if (frame > 100) largest = std::max(largest, box.drawing().size());
  }
  // The molecules, the erasing discs that still bite into them and the growth allowed before a pass.
  EXPECT_LE(largest, static_cast<std::size_t>(6 * kMolecules + 256));
  ImageSurface replayed;
  replayed.resize(kWidth, kHeight, density);
  box.drawing().replay(replayed);
  EXPECT_TRUE(replayed.image() == live.image());
  box.drawing().attach(nullptr);
}

}  // namespace
}  // namespace gas
