#include "adiabatic/progress_messages.h"

#include "adiabatic/brisken_texts.h"
#include "engine/piston.h"
#include "core/print_helpers.h"
#include "core/system_colours.h"

namespace brisken {

namespace {

// Where the piston must have come down to, as shares of its top position.
constexpr double kStillWallShare = 0.8;
constexpr double kDescendingPistonShare = 0.6;

// Where the lines go, as shares of the box's width and height.
constexpr double kLeftShare = 0.05;
constexpr double kStillWallLine = 0.05;
constexpr std::array<double, 3> kDescendingPistonLines{0.15, 0.22, 0.29};
constexpr std::array<double, 2> kClosingLines{0.4, 0.47};

}  // namespace

void ProgressMessages::reset() {
  printed_.fill(false);
  lines_.clear();
}

void ProgressMessages::showDue(const gas::GasState& gas, bool histogramShown) {
  const auto due = [this](Message m, bool condition) {
    if (!condition || printed(m)) return false;
    printed_[static_cast<int>(m)] = true;
    return true;
  };
  if (due(Message::StillWall, gas.vp < 0 && gas.LY <= kStillWallShare * gas.LY0)) {
    print(kStillWallLine, texts::kStillWall);
  }
  if (due(Message::DescendingPiston, gas.vp < 0 && gas.LY <= kDescendingPistonShare * gas.LY0)) {
    for (std::size_t i = 0; i < kDescendingPistonLines.size(); ++i) {
      print(kDescendingPistonLines[i], texts::kDescendingPiston[i]);
    }
  }
  if (due(Message::Closing, gas.vp <= 0 && gas.LY <= gas::pistonBottom(gas))) {
    const auto& closing = histogramShown ? texts::kBicycleTyre : texts::kClickToCompare;
    for (std::size_t i = 0; i < kClosingLines.size(); ++i) print(kClosingLines[i], closing[i]);
  }
}

void ProgressMessages::print(double yShare, std::string_view text) {
  const gas::Colour saved = picB_.ForeColor();
  picB_.setForeColor(gas::buttonTextColour());
  double x = kLeftShare * picB_.ScaleWidth();
  // Printed over the piston without wiping a cell around the text: each line is printed once.
  gas::PrintText(picB_, x, yShare * picB_.ScaleHeight(), text);
  picB_.setForeColor(saved);
  lines_.push_back({yShare, std::string(text)});
}

}  // namespace brisken
