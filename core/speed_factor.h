#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gas {

// The animation-speed factor as it is kept between program starts: one decimal number on a line.
inline constexpr double kLowestSpeedFactor = 0.1;
inline constexpr double kHighestSpeedFactor = 10.0;

// The factor that a stored text stands for: its leading number limited to the lowest and highest factor;
// nothing when there is no readable number, or it is 0 (no setting stored), negative, NaN or infinite.
std::optional<double> parseSpeedFactor(std::string_view stored);

// The number a text begins with, blanks and a byte order mark before it skipped, with the decimal point as
// separator whatever the locale ("2.5 x" gives 2.5); nothing when the text does not begin with a number.
std::optional<double> leadingDecimal(std::string_view text);

// The factor as it is stored: the shortest decimal that reads back as the same number, and a line end.
std::string speedFactorText(double factor);

// A number as the window system writes it: up to 15 significant digits, no trailing zeros.
std::string numberText(double value);

}  // namespace gas
