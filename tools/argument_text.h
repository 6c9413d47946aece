#pragma once

#include <string>
#include <string_view>

namespace gas {

// A command-line argument as a one-line message shows it: in single quotes, with control characters
// (a newline among them), quotes and backslashes written as escapes (\n, \t, \x1b, \', \\), the C1
// controls, line and paragraph separators and bidirectional controls as \u escapes (\u009b, \u202e), and
// bytes that are not UTF-8 as \x escapes (\x9b), so that whatever was typed the message stays on its one
// line, starts no terminal sequence and reads unambiguously in its order.
std::string quotedArgument(std::string_view text);

// An argument that names what a message is about: as it is when it holds no blank and nothing that quoting
// would escape (every option the runner knows), quoted as above otherwise.
std::string shownArgument(std::string_view text);

}  // namespace gas
