#include "tools/argument_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace gas {

namespace {

constexpr unsigned char kFirstPrintable = 0x20;  // the blank
constexpr unsigned char kDelete = 0x7f;

// Characters a terminal acts on or reorders rather than shows: the C1 controls (U+009B starts an escape
// sequence on many terminals), the line and paragraph separators, and the bidirectional marks, embeddings,
// overrides and isolates, which can make a message read backwards.
struct CodePointRange {
  char32_t first;
  char32_t last;
};
constexpr std::array<CodePointRange, 5> kHiddenCodePoints = {{
    {0x80, 0x9f},      // C1 controls
    {0x200e, 0x200f},  // left-to-right and right-to-left marks
    {0x2028, 0x2029},  // line and paragraph separators
    {0x202a, 0x202e},  // embeddings, pop, overrides
    {0x2066, 0x2069},  // isolates and their pop
}};

bool isHidden(char32_t c) {
  return std::any_of(kHiddenCodePoints.begin(), kHiddenCodePoints.end(),
                     [c](const CodePointRange& range) { return c >= range.first && c <= range.last; });
}

bool isControl(unsigned char c) { return c < kFirstPrintable || c == kDelete; }

// One UTF-8 sequence at the start of `text`: the code point and the bytes it takes; none when the bytes
// there are not well-formed UTF-8 (a stray continuation byte, a cut sequence, an overlong form, a surrogate,
// a value past U+10FFFF).
struct Decoded {
  char32_t codePoint;
  std::size_t length;
};

std::optional<Decoded> decodeUtf8(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return Decoded{lead, 1};
  std::size_t length = 0;
  char32_t value = 0;
  char32_t smallest = 0;
  if ((lead & 0xe0) == 0xc0) {
    length = 2, value = lead & 0x1f, smallest = 0x80;
  } else if ((lead & 0xf0) == 0xe0) {
    length = 3, value = lead & 0x0f, smallest = 0x800;
  } else if ((lead & 0xf8) == 0xf0) {
    length = 4, value = lead & 0x07, smallest = 0x10000;
  } else {
    return std::nullopt;
  }
  if (text.size() < length) return std::nullopt;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[k]);
    if ((next & 0xc0) != 0x80) return std::nullopt;
    value = (value << 6) | (next & 0x3f);
  }
  const bool surrogate = value >= 0xd800 && value <= 0xdfff;
  if (value < smallest || surrogate || value > 0x10ffff) return std::nullopt;
  return Decoded{value, length};
}

// Room for the longest escape a format here could write: a backslash, a letter, eight hex digits, the end.
constexpr std::size_t kEscapeRoom = 11;

void appendEscape(std::string& shown, const char* format, unsigned value) {
  std::array<char, kEscapeRoom> escape{};
  std::snprintf(escape.data(), escape.size(), format, value);
  shown += escape.data();
}

}  // namespace

std::string quotedArgument(std::string_view text) {
  std::string shown = "'";
  while (!text.empty()) {
    const std::optional<Decoded> decoded = decodeUtf8(text);
    if (!decoded) {
      appendEscape(shown, "\\x%02x", static_cast<unsigned char>(text[0]));
      text.remove_prefix(1);
      continue;
    }
    const char32_t c = decoded->codePoint;
    switch (c) {
      case '\n': shown += "\\n"; break;
      case '\r': shown += "\\r"; break;
      case '\t': shown += "\\t"; break;
      case '\'': shown += "\\'"; break;
      case '\\': shown += "\\\\"; break;
      default:
        if (c < 0x80 && isControl(static_cast<unsigned char>(c))) {
          appendEscape(shown, "\\x%02x", static_cast<unsigned>(c));
        } else if (isHidden(c)) {
          appendEscape(shown, "\\u%04x", static_cast<unsigned>(c));
        } else {
          shown += text.substr(0, decoded->length);
        }
    }
    text.remove_prefix(decoded->length);
  }
  return shown + "'";
}

std::string shownArgument(std::string_view text) {
  const bool plain = !text.empty() && text.find(' ') == std::string_view::npos &&
                     quotedArgument(text).size() == text.size() + 2;
  return plain ? std::string(text) : quotedArgument(text);
}

}  // namespace gas
