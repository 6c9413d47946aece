#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gas::web {

// The drawing of every canvas on the page, queued as numbers and texts and handed to the browser's drawing
// glue in one call when the frame or the user's action is over: crossing into JavaScript once per frame,
// not once per molecule.
class DrawBatch {
 public:
  // The operations as the glue reads them (web/front_end/front_end.js); each is followed by its numbers.
  enum class Op {
    Canvas,   // id: the following operations draw on this canvas
    Resize,   // width, height, scale: the canvas's logical size and its device pixels per logical pixel
    Clear,    // colour
    Fill,     // left, top, width, height, colour
    Outline,  // left, top, width, height, colour, pen width
    Line,     // x1, y1, x2, y2, colour, width
    Mask,     // radius, scale, span count, spans (x, y, length, outline): a disc's device pixels
    Discs,    // radius, scale, count, discs (x, y, fill, outline)
    Text,     // x, y, colour: the next two texts are the font and the text
  };

  void begin(Op op, int canvas);
  void add(double number) { numbers_.push_back(number); }
  void addText(std::string_view text);

  // Whether the glue already has the disc mask of this radius at this scale; marks it as sent.
  bool takeMaskToSend(int radius, int scale) { return sentMasks_.insert({radius, scale}).second; }

  // Hands everything queued to the glue, in one call.
  void flush();

 private:
  std::vector<double> numbers_;
  std::string texts_;  // separated by NUL characters
  int canvas_ = -1;
  std::set<std::pair<int, int>> sentMasks_;
};

// The page's one batch.
DrawBatch& drawBatch();

}  // namespace gas::web
