#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/colour.h"
#include "core/molecule_display.h"
#include "core/picture_box.h"
#include "engine/random_source.h"

namespace gas::testing {

// Every kind of operation a picture box draws, frame after frame, for the tests that replay its retained
// drawing: fills, outlines, smoothed and whole-pixel lines, text, points, and molecules drawn, erased and
// redrawn, with a clear now and then.
class DrawingWorkout {
 public:
  static constexpr Colour kBack{96, 96, 96};
  static constexpr Colour kCyan{0, 255, 255};
  static constexpr Colour kOrange{255, 128, 0};
  static constexpr Colour kWhite{255, 255, 255};

  DrawingWorkout(PictureBox& box, int width, int height, int molecules, std::uint64_t seed)
      : box_(box), width_(width), height_(height), random_(seed),
        centres_(static_cast<std::size_t>(molecules) + 1, PixelCentre{0, 0}) {
    box_.setBackColor(kBack);
    box_.setInnerSize(width, height);
  }

  // Frame n (from 1) of every kind of operation.
  void frame(int n) {
    if (n % 700 == 0) {
      box_.Cls();
      drawn_.no_erase = true;
    }
    if (n % 37 == 0) box_.Box(20 + n % 200, 30, 60 + n % 200, 80, kOrange, true);
    if (n % 41 == 0) box_.Box(0, 0, width_, height_ / 2, kBack, true);
    if (n % 43 == 0) {
      box_.setDrawWidth(1 + n % 3);
      box_.Box(100, 100, 180 + n % 50, 160, kWhite, false);
    }
    if (n % 53 == 0) {
      box_.setDrawWidth(2);
      box_.Line(n % width_, 0, width_ - n % width_, height_, kWhite);
      box_.Line(0, n % height_, width_, n % height_, kOrange);
    }
    if (n % 59 == 0) {
      box_.setCurrentX(n % (width_ / 2));
      box_.setCurrentY(n % (height_ - 50));
      box_.Print("真空 vacuum");
    }
    if (n % 61 == 0) box_.PSet(n % width_, n % height_, kWhite);
    molecules(n % 2 ? kCyan : kWhite);
  }

  // Every molecule moved to a random place, some overlapping others, then erased and redrawn; the first in
  // colours of its own.
  void molecules(Colour colour = kCyan) {
    const int n = static_cast<int>(centres_.size()) - 1;
    for (int k = 1; k <= n; ++k) {
      centres_[static_cast<std::size_t>(k)] = {static_cast<int>(random_.uniform() * width_),
                                               static_cast<int>(random_.uniform() * height_)};
    }
    redrawMolecules(
        box_, drawn_, kBack, n, [this](int k) { return centres_[static_cast<std::size_t>(k)]; },
        [colour](int k) { return k == 1 ? MoleculeColours{kOrange, kWhite} : MoleculeColours{colour, colour}; });
  }

 private:
  PictureBox& box_;
  int width_;
  int height_;
  RandomSource random_;
  std::vector<PixelCentre> centres_;
  DrawnCircles drawn_;
};

}  // namespace gas::testing
