/*
 * Writes JSON to a stream piece by piece, keeping a stack of the open objects and arrays so that
 * each value knows which separator goes before it. A key sets a flag, and the value that follows
 * sits right after the ": " with no separator. Objects put each member on its own indented line,
 * while arrays keep their elements on one line. The calls must balance: each begin needs its end,
 * and each key needs exactly one value.
 */
#include "tools/json_writer.h"

#include <cmath>
#include <cstdio>

#include "tools/number_text.h"

namespace gas {

namespace {
constexpr int kIndent = 2;
}

void JsonWriter::newline() {
  // Indents two spaces for each open level. Because endObject pops its level first, the closing
  // brace lines up with the line of its opener.
  out_ << '\n' << std::string(levels_.size() * kIndent, ' ');
}

// Separates a value from the one before it; a member's value follows its key directly.
void JsonWriter::beforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (levels_.empty()) return;
  Level& level = levels_.back();
  // In an object, members are separated by a comma and a new line; in an array, elements are
  // separated by ", " on the same line.
  if (!level.empty) out_ << (level.isObject ? "," : ", ");
  level.empty = false;
  if (level.isObject) newline();
}

void JsonWriter::beginObject() {
  beforeValue();
  out_ << '{';
  levels_.push_back({true});
}

void JsonWriter::endObject() {
  // An empty object closes as {} on one line, and the outermost object is followed by a newline.
  const bool empty = levels_.back().empty;
  levels_.pop_back();
  if (!empty) newline();
  out_ << '}';
  if (levels_.empty()) out_ << '\n';
}

void JsonWriter::beginArray() {
  beforeValue();
  out_ << '[';
  levels_.push_back({false});
}

void JsonWriter::endArray() {
  levels_.pop_back();
  out_ << ']';
}

void JsonWriter::key(std::string_view name) {
  beforeValue();
  writeString(name);
  out_ << ": ";
  afterKey_ = true;
}

void JsonWriter::value(double number) {
  // NaN and the infinities have no JSON form, so they are written as null.
  if (!std::isfinite(number)) {
    null();
    return;
  }
  beforeValue();
  out_ << numberText(number);
}

void JsonWriter::value(std::int64_t number) {
  beforeValue();
  out_ << number;
}

void JsonWriter::value(std::uint64_t number) {
  beforeValue();
  out_ << number;
}

void JsonWriter::value(const std::optional<double>& number) {
  if (number) {
    value(*number);
  } else {
    null();
  }
}

void JsonWriter::pairMember(std::string_view name, double first, double second) {
  key(name);
  beginArray();
  value(first);
  value(second);
  endArray();
}

void JsonWriter::null() {
  beforeValue();
  out_ << "null";
}

void JsonWriter::value(std::string_view text) {
  beforeValue();
  writeString(text);
}

void JsonWriter::writeString(std::string_view text) {
  out_ << '"';
  for (const char c : text) {
    switch (c) {
      case '"': out_ << "\\\""; break;
      case '\\': out_ << "\\\\"; break;
      case '\n': out_ << "\\n"; break;
      case '\t': out_ << "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          out_ << escaped;
        } else {
          out_ << c;
        }
    }
  }
  out_ << '"';
}

}  // namespace gas
