#pragma once

#include "core/platform.h"

namespace gas {

// The platform's services where a front end gives none: silent, storing nothing, opening nothing. Tests
// and headless runs use them; a front end passes its own.
Platform withDefaults(Platform platform);

}  // namespace gas
