#pragma once

#include <string>

namespace gas::web {

// A browser's key press, as KeyboardEvent reports it.
struct BrowserKey {
  std::string code;  // the physical key: "KeyA", "Digit1", "Numpad1", "ArrowLeft"
  std::string key;   // what it types or names: "a", "１", "Enter"
  bool control = false;
};

// The key code and character that the windows' key handlers work with, numbered as on the desktop.
int platformKeyCode(const BrowserKey& key);
// 0 when the key types no character.
int platformCharacter(const BrowserKey& key);

}  // namespace gas::web
