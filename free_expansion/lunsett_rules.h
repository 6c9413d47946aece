#pragma once

#include "core/window_rules.h"

namespace lunsett {

// Esc and Ctrl+Z end Lunsett in every state; the speed dialog keeps its place relative to the window.
inline constexpr gas::WindowRules kWindowRules{
    .countReading = gas::CountReading::WholeText,
    .countBits = 16,
    .keysDiscardedDuringRealRun = true,
    .escapeEndsDuringRealRun = true,
    .enterStarts = false,
    .enterPressesFocusedButton = false,
    .countLockedDuringRealRun = true,
    .caretAfterEveryKey = std::nullopt,
    .speedDialogAnchor = gas::DialogAnchor::Window,
    .refusalSound = gas::Sound::Beep,
};

}  // namespace lunsett
