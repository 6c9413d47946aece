#pragma once

class QKeyEvent;

#include "core/key_codes.h"

namespace gas {

// The key code of a pressed key; never 0, which stands for a discarded key. Keys without a number of
// their own keep a code above every platform code.
int platformKeyCode(const QKeyEvent& event);

// The character a pressed key types (Ctrl+letter gives 1..26), or 0 when it types none.
int platformCharacter(const QKeyEvent& event);

}  // namespace gas
