#pragma once

class QKeyEvent;

namespace gas {

// The key codes and characters that the windows' key handlers work with, as the programs' original
// platform numbers them.
inline constexpr int kKeyCodeLeft = 37;
inline constexpr int kKeyCodeRight = 39;
inline constexpr int kCharEnter = 13;
inline constexpr int kCharCtrlZ = 26;
inline constexpr int kCharEscape = 27;

// The key code of a pressed key; never 0, which stands for a discarded key. Keys without a number of
// their own keep a code above every platform code.
int platformKeyCode(const QKeyEvent& event);

// The character a pressed key types (Ctrl+letter gives 1..26), or 0 when it types none.
int platformCharacter(const QKeyEvent& event);

}  // namespace gas
