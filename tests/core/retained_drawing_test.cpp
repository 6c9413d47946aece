#include "core/retained_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/molecule_display.h"
#include "core/picture_box.h"
#include "engine/random_source.h"
#include "tests/support/recording_surface.h"

namespace gas {
namespace {

using testing::RecordingSurface;

constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr Colour kBack{96, 96, 96};
constexpr Colour kCyan{0, 255, 255};
constexpr Colour kOrange{255, 128, 0};
constexpr Colour kWhite{255, 255, 255};

// A molecule box drawn on through its picture box, every operation passed on to a surface as it is made.
class LiveBox {
 public:
  explicit LiveBox(int molecules) : centres_(static_cast<std::size_t>(molecules) + 1, PixelCentre{0, 0}) {
    box.drawing().attach(&live);
    box.setBackColor(kBack);
    box.setInnerSize(kWidth, kHeight);
  }

  // Every molecule moved to a random place, some overlapping others, then erased and redrawn.
  void frame(RandomSource& random, Colour colour = kCyan) {
    const int n = static_cast<int>(centres_.size()) - 1;
    for (int k = 1; k <= n; ++k) {
      centres_[static_cast<std::size_t>(k)] = {static_cast<int>(random.uniform() * kWidth),
                                               static_cast<int>(random.uniform() * kHeight)};
    }
    redrawMolecules(
        box, drawn, kBack, n, [this](int k) { return centres_[static_cast<std::size_t>(k)]; },
        [colour](int k) { return k == 1 ? MoleculeColours{kOrange, kWhite} : MoleculeColours{colour, colour}; });
  }

  RecordingSurface live{kWidth, kHeight};
  PictureBox box;
  DrawnCircles drawn;

 private:
  std::vector<PixelCentre> centres_;
};

// One frame of every kind of operation: fills, outlines, smoothed and whole-pixel lines, text, points, and
// molecules drawn, erased and redrawn, with a clear now and then.
void drawFrame(LiveBox& molecules, RandomSource& random, int frame) {
  PictureBox& box = molecules.box;
  if (frame % 700 == 0) {
    box.Cls();
    molecules.drawn.no_erase = true;
  }
  if (frame % 37 == 0) box.Box(20 + frame % 300, 30, 60 + frame % 300, 80, kOrange, true);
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
    box.setCurrentY(frame % 250);
    box.Print("真空 vacuum");
  }
  if (frame % 61 == 0) box.PSet(frame % kWidth, frame % kHeight, kWhite);
  molecules.frame(random, frame % 2 ? kCyan : kWhite);
}

// What a front end drawing the record anew shows is what was drawn live, after every kind of operation,
// across clears, over thousands of frames.
TEST(RetainedDrawing, ReplayingTheRecordShowsWhatWasDrawnLive) {
  RandomSource random(11);
  LiveBox molecules(40);
  for (int frame = 1; frame <= 3000; ++frame) {
    drawFrame(molecules, random, frame);
    if (frame % 250 == 0) {
      RecordingSurface replayed(kWidth, kHeight);
      molecules.box.drawing().replay(replayed);
      ASSERT_EQ(replayed.cells(), molecules.live.cells()) << "frame " << frame;
    }
  }
}

// However long a run goes on, the record holds what can still be seen, not every frame ever drawn.
TEST(RetainedDrawing, TheRecordOfMoleculesErasedAndRedrawnStaysBounded) {
  constexpr int kMolecules = 200;
  constexpr int kFrames = 10000;
  RandomSource random(5);
  LiveBox molecules(kMolecules);
  molecules.box.drawing().attach(nullptr);  // only kept: painting two million discs is no part of the check
  std::size_t largestEarly = 0;
  std::size_t largestLate = 0;
  for (int frame = 1; frame <= kFrames; ++frame) {
    molecules.frame(random);
    std::size_t& largest = frame <= kFrames / 2 ? largestEarly : largestLate;
    largest = std::max(largest, molecules.box.drawing().size());
  }
  // A few times the molecules: those drawn, the erasing discs that still bite into them, the old ones not
  // yet erased when a sweep comes in the middle of a redraw, and the growth allowed between sweeps. A
  // molecule drawn at (0, 0) counts as never drawn and stays, with the erasing discs that bite into it.
  constexpr std::size_t kBound = 6 * kMolecules + 64;
  EXPECT_LE(largestEarly, kBound);
  EXPECT_LE(largestLate, kBound) << "the record grows with the frames";
  EXPECT_GE(molecules.box.drawing().size(), static_cast<std::size_t>(kMolecules)) << "every molecule is kept";
}

}  // namespace
}  // namespace gas
