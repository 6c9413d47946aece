#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

namespace gas {

// Writes one JSON document to a stream: an object's members one per line, arrays on one line.
// Doubles keep every digit they need to read back exactly; a non-finite double becomes null.
class JsonWriter {
 public:
  explicit JsonWriter(std::ostream& out) : out_(out) {}

  void beginObject();
  void endObject();
  void beginArray();
  void endArray();
  void key(std::string_view name);

  void value(double number);
  void value(std::int64_t number);
  void value(std::uint64_t number);
  void value(int number) { value(static_cast<std::int64_t>(number)); }
  void value(std::string_view text);
  void value(const std::optional<double>& number);  // null when there is none
  void null();

  // A member whose value is a two-element array.
  void pairMember(std::string_view name, double first, double second);

  template <typename T>
  void member(std::string_view name, const T& v) {
    key(name);
    value(v);
  }

 private:
  struct Level {
    bool isObject;
    bool empty = true;
  };
  void beforeValue();
  void writeString(std::string_view text);
  void newline();

  std::ostream& out_;
  std::vector<Level> levels_;
  bool afterKey_ = false;
};

}  // namespace gas
