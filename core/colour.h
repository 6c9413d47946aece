#pragma once

#include <cstdint>

namespace gas {

// A colour as red, green and blue, 0..255 each.
struct Colour {
  int r = 0;
  int g = 0;
  int b = 0;

  friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

}  // namespace gas
