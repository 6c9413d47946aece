#include "core/retained_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>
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

// A surface that counts the discs drawn on it.
class DiscCounter final : public Surface {
 public:
  explicit DiscCounter(Surface& shown) : shown_(shown) {}
  long discs() const { return discs_; }

  void clear(Colour background) override { shown_.clear(background); }
  void fillCells(PixelCells cells, Colour colour) override { shown_.fillCells(cells, colour); }
  void outlineCells(PixelCells cells, Colour colour, int penWidth) override {
    shown_.outlineCells(cells, colour, penWidth);
  }
  void line(PixelPoint from, PixelPoint to, Colour colour, int width) override { shown_.line(from, to, colour, width); }
  void discs(std::span<const Disc> discs, int radius) override {
    discs_ += static_cast<long>(discs.size());
    shown_.discs(discs, radius);
  }
  void text(PixelPoint baseline, std::string_view text, const Font& font, Colour colour) override {
    shown_.text(baseline, text, font, colour);
  }
  double textAdvance(std::string_view text, const Font& font) const override { return shown_.textAdvance(text, font); }
  TextCell textCell(const Font& font) const override { return shown_.textCell(font); }

 private:
  Surface& shown_;
  long discs_ = 0;
};

// A front end that shows its surface now and then (at the display's refresh, slower than the redraws)
// has it drawn when it is about to show it: what it shows then is what drawing every operation as it came
// would show, after every kind of operation.
TEST(RetainedDrawing, DrawnWhenFlushedTheSurfaceShowsWhatWasDrawnLive) {
  RandomSource random(11), sameRandom(11);
  RandomSource flushes(3);
  LiveBox molecules(40);
  LiveBox deferred(40);
  RecordingSurface shown(kWidth, kHeight);
  deferred.box.drawing().replay(shown);
  deferred.box.drawing().attach(&shown, RetainedDrawing::Delivery::WhenFlushed);
  int waitings = 0;
  deferred.box.drawing().onWaiting([&waitings] { ++waitings; });
  int shows = 0;
  for (int frame = 1; frame <= 3000; ++frame) {
    drawFrame(molecules, random, frame);
    drawFrame(deferred, sameRandom, frame);
    if (flushes.uniform() < 0.3) {
      ASSERT_EQ(waitings, shows + 1) << "told once per showing, frame " << frame;
      deferred.box.drawing().flush();
      ++shows;
      ASSERT_EQ(shown.cells(), molecules.live.cells()) << "frame " << frame;
    }
  }
}

// Molecules moved four times between two showings are drawn once there, and their old circles erased
// once: a quarter of the drawing of every redraw.
TEST(RetainedDrawing, DrawnWhenFlushedMoleculesAreDrawnOncePerShowing) {
  constexpr int kMolecules = 40;
  constexpr int kRedrawsPerShowing = 4;
  constexpr int kShowings = 100;
  RandomSource random(7);
  LiveBox molecules(kMolecules);
  RecordingSurface shown(kWidth, kHeight);
  DiscCounter counted(shown);
  molecules.box.drawing().replay(counted);
  molecules.box.drawing().attach(&counted, RetainedDrawing::Delivery::WhenFlushed);
  for (int showing = 0; showing < kShowings; ++showing) {
    for (int redraw = 0; redraw < kRedrawsPerShowing; ++redraw) molecules.frame(random);
    molecules.box.drawing().flush();
  }
  // Each showing: the molecules where they are now, and an eraser for each circle shown before.
  EXPECT_LE(counted.discs(), 2L * kMolecules * kShowings);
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
