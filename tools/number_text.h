#pragma once

#include <string>

namespace gas {

// The shortest decimal text that reads back as exactly the same double.
std::string numberText(double value);

}  // namespace gas
