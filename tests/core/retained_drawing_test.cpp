#include "core/retained_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "core/picture_box.h"
#include "tests/support/drawing_workout.h"
#include "tests/support/recording_surface.h"

namespace gas {
namespace {

using testing::DrawingWorkout;
using testing::RecordingSurface;

constexpr int kWidth = 400;
constexpr int kHeight = 300;

// What a front end drawing the record anew shows is what was drawn live, after every kind of operation,
// across clears, over thousands of frames.
TEST(RetainedDrawing, ReplayingTheRecordShowsWhatWasDrawnLive) {
  RecordingSurface live(kWidth, kHeight);
  PictureBox box;
  box.drawing().attach(&live);
  DrawingWorkout workout(box, kWidth, kHeight, 40, 11);
  for (int frame = 1; frame <= 3000; ++frame) {
    workout.frame(frame);
    if (frame % 250 == 0) {
      RecordingSurface replayed(kWidth, kHeight);
      box.drawing().replay(replayed);
      ASSERT_EQ(replayed.cells(), live.cells()) << "frame " << frame;
    }
  }
}

// However long a run goes on, the record holds what can still be seen, not every frame ever drawn.
TEST(RetainedDrawing, TheRecordOfMoleculesErasedAndRedrawnStaysBounded) {
  constexpr int kMolecules = 200;
  constexpr int kFrames = 10000;
  PictureBox box;  // only kept: painting two million discs is no part of the check
  DrawingWorkout workout(box, kWidth, kHeight, kMolecules, 5);
  std::size_t largestEarly = 0;
  std::size_t largestLate = 0;
  for (int frame = 1; frame <= kFrames; ++frame) {
    workout.molecules();
    std::size_t& largest = frame <= kFrames / 2 ? largestEarly : largestLate;
    largest = std::max(largest, box.drawing().size());
  }
  // A few times the molecules: those drawn, the erasing discs that still bite into them, the old ones not
  // yet erased when a sweep comes in the middle of a redraw, and the growth allowed between sweeps. A
  // molecule drawn at (0, 0) counts as never drawn and stays, with the erasing discs that bite into it.
  constexpr std::size_t kBound = 6 * kMolecules + 64;
  EXPECT_LE(largestEarly, kBound);
  EXPECT_LE(largestLate, kBound) << "the record grows with the frames";
  EXPECT_GE(box.drawing().size(), static_cast<std::size_t>(kMolecules)) << "every molecule is kept";
}

// A gas drawn anew at every frame over its background, below a piston that moves: the record holds about
// the last frame, and shows what was drawn.
TEST(RetainedDrawing, AFillOverTheBoxForgetsTheFramesBeneathIt) {
  constexpr int kMolecules = 200;
  RecordingSurface live(kWidth, kHeight);
  PictureBox box;
  box.drawing().attach(&live);
  DrawingWorkout workout(box, kWidth, kHeight, kMolecules, 7);
  std::size_t largest = 0;
  for (int frame = 1; frame <= 500; ++frame) {
    const int piston = frame % 100;
    box.Box(0, 0, kWidth, piston, DrawingWorkout::kOrange, true);
    box.Box(0, piston, kWidth, kHeight, DrawingWorkout::kBack, true);
    workout.molecules();
    largest = std::max(largest, box.drawing().size());
  }
  // The molecules of the last frame and its erasing discs, the two fills and the few discs across the
  // piston's edge; not several frames' worth waiting for a pass.
  EXPECT_LE(largest, static_cast<std::size_t>(2 * kMolecules + 64));
  RecordingSurface replayed(kWidth, kHeight);
  box.drawing().replay(replayed);
  EXPECT_EQ(replayed.cells(), live.cells());
}

}  // namespace
}  // namespace gas
