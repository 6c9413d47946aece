/*
 * Turns a Qt key press into the numeric key code and the typed character that the window's key
 * preview works with. platformKeyCode tries a fixed table first, then gives digits, letters and
 * the first twelve function keys codes of their own, and passes any other Qt key through.
 * platformCharacter gives control codes for Ctrl+letter, Enter, Escape and Backspace, otherwise
 * the first printable character of the event's text.
 */
#include "presentation/key_codes.h"

#include <QKeyEvent>

namespace gas {

namespace {

constexpr int kCharBackspace = 8;

struct KeyNumber {
  int qtKey;
  int code;
};

constexpr KeyNumber kKeyNumbers[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},     {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},    {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27}, {Qt::Key_Space, 32},  {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},    {Qt::Key_Home, 36},   {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},       {Qt::Key_Right, 39},  {Qt::Key_Down, 40},   {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
};

constexpr int kNumpadZeroCode = 96;
constexpr int kFunctionKeyOneCode = 112;
constexpr int kFunctionKeys = 12;

}  // namespace

int platformKeyCode(const QKeyEvent& event) {
  const int key = event.key();
  for (const KeyNumber& k : kKeyNumbers)
    if (k.qtKey == key) return k.code;
  if (key >= Qt::Key_0 && key <= Qt::Key_9)
    return event.modifiers().testFlag(Qt::KeypadModifier) ? kNumpadZeroCode + (key - Qt::Key_0) : key;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
  if (key >= Qt::Key_F1 && key < Qt::Key_F1 + kFunctionKeys) return kFunctionKeyOneCode + (key - Qt::Key_F1);
  // A key of 0 becomes Qt::Key_unknown, so 0 stays free to mean a discarded key.
  return key == 0 ? Qt::Key_unknown : key;
}

int platformCharacter(const QKeyEvent& event) {
  const int key = event.key();
  if (event.modifiers().testFlag(Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
    return key - Qt::Key_A + 1;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kCharEnter;
    case Qt::Key_Escape:
      return kCharEscape;
    case Qt::Key_Backspace:
      return kCharBackspace;
    default:
      break;
  }
  const QString text = event.text();
  if (text.isEmpty() || !text[0].isPrint()) return 0;
  return text[0].unicode();
}

}  // namespace gas
