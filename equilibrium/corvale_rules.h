#pragma once

#include "core/window_rules.h"

namespace corvale {

// During a run every key is discarded; outside one Esc and Ctrl+Z end the program.
inline constexpr gas::WindowRules kWindowRules{
    .countReading = gas::CountReading::WholeText,
    .countBits = 16,
    .keysDiscardedDuringRealRun = true,
    .escapeEndsDuringRealRun = false,
    .enterStarts = false,
    .enterPressesFocusedButton = false,
    .countLockedDuringRealRun = true,
    .caretAfterEveryKey = std::nullopt,
    .speedDialogAnchor = gas::DialogAnchor::Screen,
    .refusalSound = gas::Sound::Beep,
};

}  // namespace corvale
