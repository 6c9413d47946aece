#pragma once

#include <array>

#include "engine/program_variant.h"

namespace gas {

inline constexpr int kMinMolecules = 5;
inline constexpr int kMaxMolecules = 200;

// Partner codes of the walls; a positive partner is a molecule index.
inline constexpr int kLeftWall = -1;    // x = 0
inline constexpr int kRightWall = -2;   // x = LX (the dividing wall, where there is one, until it is broken)
inline constexpr int kBottomWall = -3;  // y = 0
inline constexpr int kTopWall = -4;     // y = LY (the piston, where there is one)

// Lengths are in molecule diameters: two centres touch at distance 1. The molecule box draws a diameter
// as 16 pixels, so a molecule is drawn at its collision size.
inline constexpr int kPixelsPerDiameter = 16;

// Size in pixels of the interior of a program's molecule box, as its window lays it out.
struct BoxPixels {
  int width;
  int height;
};

// The molecules and the box. Per-molecule arrays are indexed 1..N; element 0 is never read.
struct GasState {
  using PerMolecule = std::array<double, kMaxMolecules + 1>;

  int N = 0;
  PerMolecule x{}, y{}, vx{}, vy{};
  PerMolecule t_ij{};                          // time until the molecule's earliest predicted event
  std::array<int, kMaxMolecules + 1> partner{};  // a molecule index above the owner's, or a wall code

  double never = 1e20;
  TopWall topWall = TopWall::Fixed;

  double LX = 0;   // right wall limit of a centre
  double LY = 0;   // y = LY wall limit (with a piston: its current position)
  double LXW = 0;  // the dividing wall's limit, half of the broken box's LX
  double LY0 = 0;  // the piston's top position
  double vp = 0;   // piston velocity, negative while compressing
  double vpmax = 0;

  GasState() = default;
  explicit GasState(const ProgramVariant& v) : never(v.never), topWall(v.topWall) {}
};

// Sets the wall limits from the interior size of the molecule box in pixels: a centre stays half a
// diameter inside each drawn edge. A dividing wall stands in the middle.
void configureBox(GasState& gas, const ProgramVariant& v, BoxPixels box);

}  // namespace gas
