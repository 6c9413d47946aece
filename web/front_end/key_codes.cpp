/*
 * Turns a browser key press into the desktop's key codes and characters. Named keys are looked up
 * in a table. Digits, numpad digits, letters and F1 to F12 are parsed from the physical key's
 * code. Any other key gives 0. The typed character comes from the key's text, with Enter, Escape
 * and Backspace given fixed values and Control with a letter giving a control character.
 */
#include "web/front_end/key_codes.h"

#include <string_view>

#include "core/key_codes.h"

namespace gas::web {

namespace {

constexpr int kCharBackspace = 8;
constexpr int kNumpadZeroCode = 96;
constexpr int kFunctionKeyOneCode = 112;
constexpr int kFunctionKeys = 12;
constexpr int kUnknownCode = 0;

struct KeyNumber {
  std::string_view code;
  int number;
};

// Left and right modifiers, and both Enter keys, share one number.
constexpr KeyNumber kKeyNumbers[] = {
    {"Backspace", 8},   {"Tab", 9},         {"Enter", 13},       {"NumpadEnter", 13}, {"ShiftLeft", 16},
    {"ShiftRight", 16}, {"ControlLeft", 17}, {"ControlRight", 17}, {"AltLeft", 18},     {"AltRight", 18},
    {"Pause", 19},      {"CapsLock", 20},   {"Escape", 27},      {"Space", 32},       {"PageUp", 33},
    {"PageDown", 34},   {"End", 35},        {"Home", 36},        {"ArrowLeft", 37},   {"ArrowUp", 38},
    {"ArrowRight", 39}, {"ArrowDown", 40},  {"Insert", 45},      {"Delete", 46},
};

// The one character after a prefix such as "Digit" or "Key", or 0.
char suffixAfter(std::string_view code, std::string_view prefix) {
  // For example, "Digit7" with the prefix "Digit" gives '7', while "Digit" or "Digit10" give 0.
  return code.size() == prefix.size() + 1 && code.starts_with(prefix) ? code.back() : 0;
}

// The first Unicode code point of UTF-8 text, when the text is that one character; otherwise 0.
int singleCodePoint(std::string_view text) {
  if (text.empty()) return 0;
  const auto lead = static_cast<unsigned char>(text[0]);
  // The lead byte gives the length. For "é" (0xc3 0xa9), the length is 2, the lead's bits are 0xc3
  // & 0x1f = 3, and the code point is (3 << 6) | 0x29 = 233.
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
  if (text.size() != length) return 0;
  int point = length == 1 ? lead : lead & (0x7f >> length);
  for (std::size_t i = 1; i < length; ++i) point = (point << 6) | (static_cast<unsigned char>(text[i]) & 0x3f);
  return point;
}

}  // namespace

int platformKeyCode(const BrowserKey& key) {
  for (const KeyNumber& k : kKeyNumbers)
    if (k.code == key.code) return k.number;
  // A top-row digit's code is its character: "Digit5" gives 53.
  if (const char digit = suffixAfter(key.code, "Digit"); digit >= '0' && digit <= '9') return digit;
  if (const char digit = suffixAfter(key.code, "Numpad"); digit >= '0' && digit <= '9')
    return kNumpadZeroCode + (digit - '0');
  if (const char letter = suffixAfter(key.code, "Key"); letter >= 'A' && letter <= 'Z') return letter;
  if (key.code.size() >= 2 && key.code[0] == 'F') {
    const std::string_view number = std::string_view(key.code).substr(1);
    int n = 0;
    // Once a non-digit sets n to -1 it stays -1, so "F1x" matches no function key.
    for (const char c : number) n = (c >= '0' && c <= '9' && n >= 0) ? n * 10 + (c - '0') : -1;
    // For example, "F5" gives 112 + 4 = 116, and "F13" falls through to 0.
    if (n >= 1 && n <= kFunctionKeys) return kFunctionKeyOneCode + n - 1;
  }
  return kUnknownCode;
}

int platformCharacter(const BrowserKey& key) {
  if (key.control) {
    // With Control, a letter gives 1 to 26: Ctrl+C gives 3.
    if (const char letter = suffixAfter(key.code, "Key"); letter >= 'A' && letter <= 'Z') return letter - 'A' + 1;
  }
  if (key.key == "Enter") return kCharEnter;
  if (key.key == "Escape") return kCharEscape;
  if (key.key == "Backspace") return kCharBackspace;
  // Control with any other key types nothing.
  if (key.control) return 0;
  const int point = singleCodePoint(key.key);
  // Named keys such as "ArrowLeft" are more than one character, so they type nothing, and neither
  // do control characters below 0x20 or DEL.
  return point >= 0x20 && point != 0x7f ? point : 0;
}

}  // namespace gas::web
