/*
 * Queues drawing operations on canvases as numbers and NUL-separated texts, then hands them to the
 * glue's gasDraw in one call.
 */
#include "web/front_end/draw_batch.h"

#include <emscripten/val.h>

namespace gas::web {

void DrawBatch::begin(Op op, int canvas) {
  // A Canvas operation is queued only when the target changes: two fills on canvas 3 queue Canvas,
  // 3, Fill, …, Fill, ….
  if (canvas != canvas_) {
    numbers_.push_back(static_cast<double>(Op::Canvas));
    numbers_.push_back(canvas);
    canvas_ = canvas;
  }
  numbers_.push_back(static_cast<double>(op));
}

void DrawBatch::addText(std::string_view text) {
  texts_.append(text);
  texts_.push_back('\0');
}

void DrawBatch::flush() {
  if (numbers_.empty()) return;
  using emscripten::val;
  val::module_property("gasDraw")(val(emscripten::typed_memory_view(numbers_.size(), numbers_.data())), val(texts_));
  numbers_.clear();
  texts_.clear();
  // Reset so the next batch starts by naming its canvas.
  canvas_ = -1;
}

DrawBatch& drawBatch() {
  static DrawBatch batch;
  return batch;
}

}  // namespace gas::web
