#pragma once

#include "core/window_rules.h"

namespace brisken {

// Enter starts the run and, during it, shows the distribution through the focused button; the count box
// reads its leading number, keeps its caret after the third character and cannot change during a run.
inline constexpr gas::WindowRules kWindowRules{
    .countReading = gas::CountReading::LeadingNumber,
    .countBits = 32,
    .keysDiscardedDuringRealRun = false,
    .escapeEndsDuringRealRun = false,
    .enterStarts = true,
    .enterPressesFocusedButton = true,
    .countLockedDuringRealRun = true,
    .caretAfterEveryKey = 3,
    .speedDialogAnchor = gas::DialogAnchor::Screen,
    .refusalSound = gas::Sound::Ding,
};

}  // namespace brisken
