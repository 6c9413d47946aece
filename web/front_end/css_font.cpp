/*
 * Turns the core's fonts and colours into CSS strings. A font's face is looked up among five known
 * faces, each with a stack of device faces to stand in for it; any other face is named first and
 * followed by the Japanese stack, so Japanese text still finds a face.
 */
#include "web/front_end/css_font.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace gas::web {

namespace {

// Japanese text in the device's own Japanese faces, whichever system it runs on.
constexpr std::string_view kJapaneseStack = R"(Meiryo, "Yu Gothic", "Hiragino Sans", "Noto Sans CJK JP", sans-serif)";

struct FaceStack {
  std::string_view face;
  std::string_view stack;
};

const std::array<FaceStack, 5>& faceStacks() {
  static const std::array<FaceStack, 5> stacks{{
      {kMeiryo, kJapaneseStack},
      {kMsGothic, kJapaneseStack},
      {kTimesNewRoman, R"("Times New Roman", "Liberation Serif", Times, serif)"},
      {kCourierNew, R"("Courier New", "Liberation Mono", Courier, monospace)"},
      {kArialNarrow, R"("Arial Narrow", "Liberation Sans Narrow", sans-serif)"},
  }};
  return stacks;
}

std::string stackOf(std::string_view face) {
  for (const FaceStack& f : faceStacks())
    if (f.face == face) return std::string(f.stack);
  // A face outside the table, "Arial" for instance, gives "\"Arial\", " followed by the Japanese
  // stack.
  return "\"" + std::string(face) + "\", " + std::string(kJapaneseStack);
}

}  // namespace

std::string cssFont(const Font& font) {
  std::string css;
  if (font.italic) css += "italic ";
  if (font.bold) css += "bold ";
  // Italic and bold come before the size, as the CSS font shorthand requires.
  css += std::to_string(pixelSizeAt96Dpi(font.points)) + "px " + stackOf(font.face);
  return css;
}

std::string cssColour(Colour colour) {
  std::array<char, 8> text{};
  // Masking each channel to one byte keeps the text at seven characters plus its terminator, which
  // fits the eight.
  std::snprintf(text.data(), text.size(), "#%02x%02x%02x", colour.r & 0xff, colour.g & 0xff, colour.b & 0xff);
  return text.data();
}

}  // namespace gas::web
