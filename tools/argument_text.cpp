#include "tools/argument_text.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace gas {

namespace {

constexpr unsigned char kFirstPrintable = 0x20;  // the blank
constexpr unsigned char kDelete = 0x7f;

bool isControl(unsigned char c) { return c < kFirstPrintable || c == kDelete; }

}  // namespace

std::string quotedArgument(std::string_view text) {
  std::string shown = "'";
  for (const char character : text) {
    const auto c = static_cast<unsigned char>(character);
    switch (c) {
      case '\n': shown += "\\n"; break;
      case '\r': shown += "\\r"; break;
      case '\t': shown += "\\t"; break;
      case '\'': shown += "\\'"; break;
      case '\\': shown += "\\\\"; break;
      default:
        if (isControl(c)) {
          std::array<char, 5> escape{};
          std::snprintf(escape.data(), escape.size(), "\\x%02x", c);
          shown += escape.data();
        } else {
          shown += character;
        }
    }
  }
  return shown + "'";
}

std::string shownArgument(std::string_view text) {
  const bool plain = !text.empty() && std::none_of(text.begin(), text.end(), [](char character) {
    const auto c = static_cast<unsigned char>(character);
    return isControl(c) || c == ' ' || c == '\'' || c == '\\';
  });
  return plain ? std::string(text) : quotedArgument(text);
}

}  // namespace gas
