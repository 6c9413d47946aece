#pragma once

#include <optional>

#include "core/sound.h"

namespace gas {

// How a typed molecule count is read while the user types.
enum class CountReading {
  WholeText,      // the whole text as one number; a text that is not one is ignored
  LeadingNumber,  // the number the text begins with, blanks skipped; none reads as 0
};

// Where the speed dialog's position of 0.2 of the window's width and 0.1 of its height is measured from.
enum class DialogAnchor { Screen, Window };

// What the three main windows' common controls do differently: the count box, the keys and the speed
// dialog. Every window builds on the same controls and hands over its own rules.
struct WindowRules {
  CountReading countReading;
  int countBits;                         // the count is read into a signed integer this wide: 16 or 32
  bool keysDiscardedDuringRealRun;       // every key, arrows included, is discarded while a real run goes on
  bool escapeEndsDuringRealRun;          // Esc and Ctrl+Z end the program even during a real run
  bool enterStarts;                      // Enter outside a real run presses the start button
  bool enterPressesFocusedButton;        // during a real run Enter presses the focused button
  bool countLockedDuringRealRun;         // any change of the count box during a real run is set back to N
  std::optional<int> caretAfterEveryKey;  // the count box's caret is put here before the box sees a key
  DialogAnchor speedDialogAnchor;
  Sound refusalSound;                    // sounded when the start button refuses the count
};

}  // namespace gas
