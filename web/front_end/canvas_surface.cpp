/*
 * Queues a canvas's drawing in the page's shared draw batch: each operation opens with begin, an
 * op code and this canvas's id, then carries its numbers and texts, and the glue draws it when the
 * batch is flushed. The constructor registers the canvas with the glue under a fresh id and the
 * destructor flushes before forgetting it. Discs are stamped from a mask of device-pixel spans
 * that sendMask builds here and sends only when the batch asks for one.
 */
#include "web/front_end/canvas_surface.h"

#include "web/front_end/canvas_text_measure.h"
#include "web/front_end/css_font.h"
#include "web/front_end/draw_batch.h"

namespace gas::web {

namespace {

using emscripten::val;
using Op = DrawBatch::Op;

int nextCanvasId() {
  // Ids count up from 0 and are never handed out again.
  static int next = 0;
  return next++;
}

}  // namespace

CanvasSurface::CanvasSurface(val canvas) : id_(nextCanvasId()) { val::module_property("gasAddCanvas")(id_, canvas); }

CanvasSurface::~CanvasSurface() {
  // Flushing first lets operations queued for this canvas reach the glue while its id is still
  // registered.
  drawBatch().flush();
  val::module_property("gasForgetCanvas")(id_);
}

void CanvasSurface::resize(int width, int height, int scale) {
  // The scale is kept because the mask and disc operations queued later send it with their own
  // numbers.
  scale_ = scale;
  DrawBatch& batch = drawBatch();
  batch.begin(Op::Resize, id_);
  batch.add(width);
  batch.add(height);
  batch.add(scale);
}

void CanvasSurface::clear(Colour background) {
  drawBatch().begin(Op::Clear, id_);
  drawBatch().add(packedColour(background));
}

void CanvasSurface::fillCells(PixelCells cells, Colour colour) {
  DrawBatch& batch = drawBatch();
  batch.begin(Op::Fill, id_);
  for (const int n : {cells.left, cells.top, cells.width, cells.height}) batch.add(n);
  batch.add(packedColour(colour));
}

void CanvasSurface::outlineCells(PixelCells cells, Colour colour, int penWidth) {
  DrawBatch& batch = drawBatch();
  batch.begin(Op::Outline, id_);
  for (const int n : {cells.left, cells.top, cells.width, cells.height}) batch.add(n);
  batch.add(packedColour(colour));
  batch.add(penWidth);
}

void CanvasSurface::line(PixelPoint from, PixelPoint to, Colour colour, int width) {
  DrawBatch& batch = drawBatch();
  batch.begin(Op::Line, id_);
  for (const double n : {from.x, from.y, to.x, to.y}) batch.add(n);
  batch.add(packedColour(colour));
  batch.add(width);
}

// The device pixels of a disc 2 radius logical pixels across, from its square's corner: those whose centres
// lie within the circle, the outermost logical pixel of them in the outline's colour.
void CanvasSurface::sendMask(int radius) const {
  DrawBatch& batch = drawBatch();
  // Nothing is built or sent unless the batch asks for a mask at this radius and scale.
  if (!batch.takeMaskToSend(radius, scale_)) return;
  struct Span {
    int x, y, length;
    bool outline;
  };
  std::vector<Span> spans;
  const int side = 2 * radius * scale_;
  const double outer = double(radius) * scale_;
  // For radius 3 at scale 2: side is 12, outer 6, inner 4; the corner pixel's centre lies 5.5 and
  // 5.5 from the middle, d2 = 60.5 > 36, so it is outside, while a centre with d2 between 16 and
  // 36 belongs to the outline ring.
  const double inner = double(radius - 1) * scale_;
  for (int y = 0; y < side; ++y) {
    const double dy = y + 0.5 - outer;
    int x = 0;
    while (x < side) {
      const auto kindAt = [&](int at) {
        const double dx = at + 0.5 - outer;
        const double d2 = dx * dx + dy * dy;
        // 0 is outside the disc, 2 the ring of the outermost logical pixel, 1 the interior.
        return d2 > outer * outer ? 0 : d2 > inner * inner ? 2 : 1;
      };
      const int kind = kindAt(x);
      int end = x + 1;
      while (end < side && kindAt(end) == kind) ++end;
      if (kind != 0) spans.push_back({x, y, end - x, kind == 2});
      x = end;
    }
  }
  batch.begin(Op::Mask, id_);
  batch.add(radius);
  batch.add(scale_);
  // The span count goes before the spans so the glue knows how many groups of four numbers follow.
  batch.add(double(spans.size()));
  for (const Span& s : spans) {
    batch.add(s.x);
    batch.add(s.y);
    batch.add(s.length);
    batch.add(s.outline ? 1 : 0);
  }
}

void CanvasSurface::discs(std::span<const Disc> discs, int radius) {
  // An empty list queues nothing, not even a mask.
  if (discs.empty()) return;
  // The mask is queued before the Discs operation so the glue holds it when it stamps them.
  sendMask(radius);
  DrawBatch& batch = drawBatch();
  batch.begin(Op::Discs, id_);
  batch.add(radius);
  batch.add(scale_);
  batch.add(double(discs.size()));
  for (const Disc& d : discs) {
    batch.add(d.x);
    batch.add(d.y);
    batch.add(packedColour(d.fill));
    batch.add(packedColour(d.outline));
  }
}

void CanvasSurface::text(PixelPoint baseline, std::string_view text, const Font& font, Colour colour) {
  DrawBatch& batch = drawBatch();
  batch.begin(Op::Text, id_);
  batch.add(baseline.x);
  batch.add(baseline.y);
  batch.add(packedColour(colour));
  batch.addText(cssFont(font));
  batch.addText(text);
}

// Measured by the page's one shared measure, independent of this canvas.
double CanvasSurface::textAdvance(std::string_view text, const Font& font) const {
  return canvasTextMeasure().textAdvance(text, font);
}

TextCell CanvasSurface::textCell(const Font& font) const { return canvasTextMeasure().textCell(font); }

}  // namespace gas::web
