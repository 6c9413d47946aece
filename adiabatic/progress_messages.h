#pragma once

#include <string>
#include <string_view>
#include <array>
#include <vector>

#include "engine/gas_state.h"
#include "core/picture_box.h"

namespace brisken {

// The three messages that explain a compression as it goes on, printed into the molecule box in the part
// that the piston has already left: the first when the piston has come down to 80 % of its height, the
// second at 60 %, the closing one when the compression has ended. Each is printed at most once a run.
class ProgressMessages {
 public:
  enum class Message { StillWall, DescendingPiston, Closing };

  struct PrintedLine {
    double yShare;  // the line's top as a share of the box's height
    std::string text;
  };

  explicit ProgressMessages(gas::PictureBox& picB) : picB_(picB) {}

  // A new run: every message may come again.
  void reset();

  // After the piston has moved in a pass: prints the messages that are now due, in order. The closing one
  // invites a look at the distribution, or, when one has been shown, names the bicycle pump.
  void showDue(const gas::GasState& gas, bool histogramShown);

  bool printed(Message m) const { return printed_[static_cast<int>(m)]; }
  // Every line printed in this run, in order.
  const std::vector<PrintedLine>& lines() const { return lines_; }

 private:
  void print(double yShare, std::string_view text);

  gas::PictureBox& picB_;
  std::array<bool, 3> printed_{};
  std::vector<PrintedLine> lines_;
};

}  // namespace brisken
