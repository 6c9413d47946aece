#pragma once

#include <string>
#include <string_view>

namespace gas {

// A command-line argument as a one-line message shows it: in single quotes, with control characters
// (a newline among them), quotes and backslashes written as escapes (\n, \t, \x1b, \', \\), so that
// whatever was typed the message stays on its one line and reads unambiguously.
std::string quotedArgument(std::string_view text);

// An argument that names what a message is about: as it is when it holds only printable characters and
// no blank, quote or backslash (every option the runner knows), quoted as above otherwise.
std::string shownArgument(std::string_view text);

}  // namespace gas
