#pragma once

namespace gas {

// The key codes and characters that the windows' key handlers work with, as the programs' original
// platform numbers them; a front end translates its platform's keys into them.
inline constexpr int kKeyCodeLeft = 37;
inline constexpr int kKeyCodeRight = 39;
inline constexpr int kCharEnter = 13;
inline constexpr int kCharCtrlZ = 26;
inline constexpr int kCharEscape = 27;

}  // namespace gas
