#include "core/retained_drawing.h"

#include <algorithm>
#include <cmath>

namespace gas {

namespace {

// A disc's outline and the smoothing of lines and glyphs may reach a little past their geometry.
constexpr int kEdgeMargin = 1;
// The side of a square of the grid that indexes the record, in pixels: a little over a molecule's bounds.
constexpr int kGridSquare = 32;
// An operation over more squares than this is listed beside the grid rather than in each of its squares.
constexpr long kMostSquaresIndexed = 16;

long squaresOf(const PixelCells& cells);

long long squareKey(int column, int row) {
  constexpr long long kSpan = 1 << 20;
  return (static_cast<long long>(column) + kSpan / 2) * kSpan + (row + kSpan / 2);
}

int squareOf(int pixel) { return pixel >= 0 ? pixel / kGridSquare : -((-pixel + kGridSquare - 1) / kGridSquare); }

long squaresOf(const PixelCells& cells) {
  if (cells.empty()) return 0;
  return static_cast<long>(squareOf(cells.right() - 1) - squareOf(cells.left) + 1) *
         (squareOf(cells.bottom() - 1) - squareOf(cells.top) + 1);
}

// The record is swept for erasing discs that cover nothing any more whenever it has grown by this much.
constexpr std::size_t kSweepGrowth = 64;

PixelCells around(PixelPoint a, PixelPoint b, double reach) {
  const int left = static_cast<int>(std::floor(std::min(a.x, b.x) - reach));
  const int top = static_cast<int>(std::floor(std::min(a.y, b.y) - reach));
  const int right = static_cast<int>(std::ceil(std::max(a.x, b.x) + reach)) + 1;
  const int bottom = static_cast<int>(std::ceil(std::max(a.y, b.y) + reach)) + 1;
  return {left, top, right - left, bottom - top};
}

PixelCells discBounds(const Disc& disc, int radius) {
  const int reach = radius + kEdgeMargin;
  return {disc.x - reach, disc.y - reach, 2 * reach, 2 * reach};
}

}  // namespace

long long RetainedDrawing::discKey(int x, int y, int radius) {
  constexpr long long kSpan = 1 << 20;
  return ((static_cast<long long>(radius) * kSpan + (x + kSpan / 2)) * kSpan) + (y + kSpan / 2);
}

std::size_t RetainedDrawing::size() const { return operations_.size() - forgotten_; }

void RetainedDrawing::replay(Surface& surface) const {
  surface.clear(background_);
  std::vector<Disc> run;
  int runRadius = 0;
  const auto flush = [&] {
    if (!run.empty()) surface.discs(run, runRadius);
    run.clear();
  };
  for (const Operation& op : operations_) {
    if (!op.live) continue;
    if (op.kind == Kind::Disc) {
      if (!run.empty() && op.width != runRadius) flush();
      runRadius = op.width;
      run.push_back({op.bounds.left + op.width + kEdgeMargin, op.bounds.top + op.width + kEdgeMargin, op.colour,
                     op.outline});
      continue;
    }
    flush();
    switch (op.kind) {
      case Kind::Fill: surface.fillCells(op.bounds, op.colour); break;
      case Kind::Outline:
        surface.outlineCells({op.bounds.left + op.width, op.bounds.top + op.width, op.bounds.width - 2 * op.width,
                              op.bounds.height - 2 * op.width},
                             op.colour, op.width);
        break;
      case Kind::Line: surface.line(op.from, op.to, op.colour, op.width); break;
      case Kind::Text: surface.text(op.from, op.text, op.font, op.colour); break;
      case Kind::Disc: break;
    }
  }
  flush();
}

void RetainedDrawing::clear(Colour background) {
  background_ = background;
  operations_.clear();
  discAt_.clear();
  grid_.clear();
  large_.clear();
  forgotten_ = 0;
  sizeAfterSweep_ = 0;
  if (surface_) surface_->clear(background);
}

void RetainedDrawing::fillCells(PixelCells cells, Colour colour) {
  if (surface_) surface_->fillCells(cells, colour);
  if (cells.empty()) return;
  forgetCovered(cells);
  // Background on background changes nothing.
  if (colour == background_ && !inkUnder(cells, operations_.size())) return;
  Operation fill(Kind::Fill, cells);
  fill.colour = colour;
  keep(std::move(fill));
}

void RetainedDrawing::outlineCells(PixelCells cells, Colour colour, int penWidth) {
  if (surface_) surface_->outlineCells(cells, colour, penWidth);
  Operation outline(Kind::Outline, {cells.left - penWidth, cells.top - penWidth, cells.width + 2 * penWidth,
                                    cells.height + 2 * penWidth});
  outline.colour = colour;
  outline.width = penWidth;
  keep(std::move(outline));
}

void RetainedDrawing::line(PixelPoint from, PixelPoint to, Colour colour, int width) {
  if (surface_) surface_->line(from, to, colour, width);
  Operation stroke(Kind::Line, around(from, to, width + kEdgeMargin));
  stroke.colour = colour;
  stroke.width = width;
  stroke.from = from;
  stroke.to = to;
  keep(std::move(stroke));
}

void RetainedDrawing::discs(std::span<const Disc> discs, int radius) {
  if (surface_) surface_->discs(discs, radius);
  for (const Disc& disc : discs) {
    const long long key = discKey(disc.x, disc.y, radius);
    if (const auto same = discAt_.find(key); same != discAt_.end()) forget(same->second);
    const PixelCells bounds = discBounds(disc, radius);
    const bool erasing = disc.fill == background_ && disc.outline == background_;
    if (erasing && !inkUnder(bounds, operations_.size())) continue;
    Operation drawn(Kind::Disc, bounds);
    drawn.colour = disc.fill;
    drawn.outline = disc.outline;
    drawn.width = radius;
    keep(std::move(drawn));
    discAt_[key] = operations_.size() - 1;
  }
}

void RetainedDrawing::text(PixelPoint baseline, std::string_view text, const Font& font, Colour colour) {
  if (surface_) surface_->text(baseline, text, font, colour);
  if (text.empty()) return;
  const double height = textCell(font).height;
  const PixelPoint end{baseline.x + textAdvance(text, font), baseline.y};
  Operation printed(Kind::Text, around(baseline, end, height + kEdgeMargin));
  printed.colour = colour;
  printed.from = baseline;
  printed.text = text;
  printed.font = font;
  keep(std::move(printed));
}

double RetainedDrawing::textAdvance(std::string_view text, const Font& font) const {
  if (measure_) return measure_->textAdvance(text, font);
  return surface_ ? surface_->textAdvance(text, font) : 0.0;
}

TextCell RetainedDrawing::textCell(const Font& font) const {
  if (measure_) return measure_->textCell(font);
  if (surface_) return surface_->textCell(font);
  const double pixels = pixelSizeAt96Dpi(font.points);
  return {pixels, pixels};
}

void RetainedDrawing::index(std::size_t position) {
  const PixelCells& b = operations_[position].bounds;
  if (squaresOf(b) > kMostSquaresIndexed) {
    large_.push_back(position);
    return;
  }
  for (int column = squareOf(b.left); column <= squareOf(b.right() - 1); ++column) {
    for (int row = squareOf(b.top); row <= squareOf(b.bottom() - 1); ++row) grid_[squareKey(column, row)].push_back(position);
  }
}

template <class Visit>
void RetainedDrawing::forEachNear(const PixelCells& cells, Visit visit) const {
  if (cells.empty()) return;
  // Over a large place the record itself is quicker to go through than the grid's squares.
  if (squaresOf(cells) > static_cast<long>(operations_.size())) {
    for (std::size_t position = 0; position < operations_.size(); ++position) {
      if (visit(position)) return;
    }
    return;
  }
  for (const std::size_t position : large_) {
    if (visit(position)) return;
  }
  for (int column = squareOf(cells.left); column <= squareOf(cells.right() - 1); ++column) {
    for (int row = squareOf(cells.top); row <= squareOf(cells.bottom() - 1); ++row) {
      const auto square = grid_.find(squareKey(column, row));
      if (square == grid_.end()) continue;
      for (const std::size_t position : square->second) {
        if (visit(position)) return;
      }
    }
  }
}

void RetainedDrawing::keep(Operation operation) {
  operations_.push_back(std::move(operation));
  index(operations_.size() - 1);
  if (size() > 2 * sizeAfterSweep_ + kSweepGrowth) {
    forgetHiddenBackground();
    sizeAfterSweep_ = size();
  }
  compactWhenSparse();
}

bool RetainedDrawing::paintsBackground(const Operation& op) const {
  if (op.kind == Kind::Fill) return op.colour == background_;
  return op.kind == Kind::Disc && op.colour == background_ && op.outline == background_;
}

void RetainedDrawing::forgetHiddenBackground() {
  for (std::size_t i = 0; i < operations_.size(); ++i) {
    const Operation& op = operations_[i];
    if (op.live && paintsBackground(op) && !inkUnder(op.bounds, i)) forget(i);
  }
}

void RetainedDrawing::forgetCovered(const PixelCells& cells) {
  forEachNear(cells, [&](std::size_t i) {
    if (operations_[i].live && cells.contains(operations_[i].bounds)) forget(i);
    return false;
  });
}

bool RetainedDrawing::inkUnder(const PixelCells& cells, std::size_t end) const {
  bool found = false;
  forEachNear(cells, [&](std::size_t i) {
    const Operation& op = operations_[i];
    found = i < end && op.live && !paintsBackground(op) && op.bounds.intersects(cells);
    return found;
  });
  return found;
}

void RetainedDrawing::forget(std::size_t index) {
  Operation& op = operations_[index];
  if (!op.live) return;
  op.live = false;
  ++forgotten_;
  if (op.kind == Kind::Disc) {
    const long long key = discKey(op.bounds.left + op.width + kEdgeMargin, op.bounds.top + op.width + kEdgeMargin,
                                  op.width);
    if (const auto it = discAt_.find(key); it != discAt_.end() && it->second == index) discAt_.erase(it);
  }
}

void RetainedDrawing::compactWhenSparse() {
  constexpr std::size_t kWorthCompacting = 256;
  if (forgotten_ < kWorthCompacting || forgotten_ < size()) return;
  std::vector<Operation> live;
  live.reserve(size());
  discAt_.clear();
  for (Operation& op : operations_) {
    if (!op.live) continue;
    if (op.kind == Kind::Disc) {
      discAt_[discKey(op.bounds.left + op.width + kEdgeMargin, op.bounds.top + op.width + kEdgeMargin, op.width)] =
          live.size();
    }
    live.push_back(std::move(op));
  }
  operations_ = std::move(live);
  forgotten_ = 0;
  grid_.clear();
  large_.clear();
  for (std::size_t i = 0; i < operations_.size(); ++i) index(i);
}

}  // namespace gas
