#include "core/retained_drawing.h"

#include <algorithm>
#include <bit>

namespace gas {

namespace {

// A disc's outline and the smoothing of lines and glyphs may reach a little past their geometry.
constexpr int kEdgeMargin = 1;
// The record is gone through once it has grown this much past twice what the previous pass kept: a few
// frames of molecules at most.
constexpr std::size_t kGrowthBeforeForgetting = 256;
// A fill over at least this many pixels forgets at once what it covers whole: a gas drawn anew over its
// background at every frame then keeps about one frame, and the pass over the record seldom runs.
constexpr long kCoveringFillPixels = 128 * 128;
// The side of a square of the grid that finds what lies under a place, in pixels: a little over a
// molecule's bounds.
constexpr int kGridSquare = 32;
// An operation over more squares than this is listed beside the grid rather than in each of its squares.
constexpr long kMostSquaresIndexed = 16;

int squareOf(int pixel) { return pixel >= 0 ? pixel / kGridSquare : -((-pixel + kGridSquare - 1) / kGridSquare); }

long squaresOf(const PixelCells& cells) {
  if (cells.empty()) return 0;
  return static_cast<long>(squareOf(cells.right() - 1) - squareOf(cells.left) + 1) *
         (squareOf(cells.bottom() - 1) - squareOf(cells.top) + 1);
}

PixelCells discBounds(const Disc& disc, int radius) {
  const int reach = radius + kEdgeMargin;
  return {disc.x - reach, disc.y - reach, 2 * reach, 2 * reach};
}

// A disc's centre and radius in one number, never 0 (the empty slot of the table below).
std::uint64_t discKey(const PixelCells& bounds, int radius) {
  constexpr int kCoordinateBits = 26;
  constexpr std::int64_t kOffset = std::int64_t{1} << (kCoordinateBits - 1);
  constexpr std::uint64_t kCoordinateMask = (std::uint64_t{1} << kCoordinateBits) - 1;
  const std::uint64_t x = static_cast<std::uint64_t>(bounds.left + kOffset) & kCoordinateMask;
  const std::uint64_t y = static_cast<std::uint64_t>(bounds.top + kOffset) & kCoordinateMask;
  return ((static_cast<std::uint64_t>(radius) << (2 * kCoordinateBits)) | (x << kCoordinateBits) | y) + 1;
}

// The squares of a grid over the record's small operations, each listing the operations whose bounds touch
// it, in the order of the record; the operations over many squares are listed apart.
class SquareIndex {
 public:
  SquareIndex(std::vector<std::uint32_t>& starts, std::vector<std::uint32_t>& entries, std::vector<std::size_t>& large)
      : starts_(starts), entries_(entries), large_(large) {}

  template <class Operations, class Listed>
  void build(const Operations& operations, Listed listed) {
    large_.clear();
    left_ = top_ = 0;
    columns_ = rows_ = 0;
    int right = 0, bottom = 0;
    bool any = false;
    for (std::size_t i = 0; i < operations.size(); ++i) {
      if (!listed(i)) continue;
      const PixelCells& b = operations[i].bounds;
      const long squares = squaresOf(b);  // none when empty
      if (squares > kMostSquaresIndexed) large_.push_back(i);
      if (squares == 0 || squares > kMostSquaresIndexed) continue;
      const int l = squareOf(b.left), t = squareOf(b.top), r = squareOf(b.right() - 1), d = squareOf(b.bottom() - 1);
      if (!any) left_ = l, top_ = t, right = r, bottom = d;
      left_ = std::min(left_, l), top_ = std::min(top_, t), right = std::max(right, r), bottom = std::max(bottom, d);
      any = true;
    }
    if (any) columns_ = right - left_ + 1, rows_ = bottom - top_ + 1;
    starts_.assign(static_cast<std::size_t>(columns_) * rows_ + 1, 0);
    forEachListed(operations, listed, [&](std::size_t square, std::size_t) { ++starts_[square + 1]; });
    for (std::size_t s = 1; s < starts_.size(); ++s) starts_[s] += starts_[s - 1];
    entries_.resize(starts_.back());
    std::vector<std::uint32_t>& next = starts_;  // filled from each square's start, then shifted back
    forEachListed(operations, listed, [&](std::size_t square, std::size_t i) {
      entries_[next[square]++] = static_cast<std::uint32_t>(i);
    });
    for (std::size_t s = starts_.size() - 1; s > 0; --s) starts_[s] = starts_[s - 1];
    starts_[0] = 0;
  }

  // Calls visit(index) for every listed operation whose square touches the cells (one may come more than
  // once), until visit returns true; returns whether it did.
  template <class Visit>
  bool anyNear(const PixelCells& cells, Visit visit) const {
    for (const std::size_t i : large_) {
      if (visit(i)) return true;
    }
    if (cells.empty()) return false;
    const int fromColumn = std::max(squareOf(cells.left), left_) - left_;
    const int toColumn = std::min(squareOf(cells.right() - 1), left_ + columns_ - 1) - left_;
    const int fromRow = std::max(squareOf(cells.top), top_) - top_;
    const int toRow = std::min(squareOf(cells.bottom() - 1), top_ + rows_ - 1) - top_;
    for (int row = fromRow; row <= toRow; ++row) {
      for (int column = fromColumn; column <= toColumn; ++column) {
        const std::size_t square = static_cast<std::size_t>(row) * columns_ + column;
        for (std::uint32_t e = starts_[square]; e < starts_[square + 1]; ++e) {
          if (visit(entries_[e])) return true;
        }
      }
    }
    return false;
  }

 private:
  template <class Operations, class Listed, class Count>
  void forEachListed(const Operations& operations, Listed listed, Count count) const {
    for (std::size_t i = 0; i < operations.size(); ++i) {
      const PixelCells& b = operations[i].bounds;
      if (!listed(i) || b.empty() || squaresOf(b) > kMostSquaresIndexed) continue;
      for (int row = squareOf(b.top); row <= squareOf(b.bottom() - 1); ++row) {
        for (int column = squareOf(b.left); column <= squareOf(b.right() - 1); ++column) {
          count(static_cast<std::size_t>(row - top_) * columns_ + (column - left_), i);
        }
      }
    }
  }

  std::vector<std::uint32_t>& starts_;
  std::vector<std::uint32_t>& entries_;
  std::vector<std::size_t>& large_;
  int left_ = 0, top_ = 0, columns_ = 0, rows_ = 0;
};

}  // namespace

void RetainedDrawing::replay(Surface& surface) const {
  surface.clear(background_);
  std::vector<Disc> run;
  int runRadius = 0;
  const auto flushRun = [&] {
    if (!run.empty()) surface.discs(run, runRadius);
    run.clear();
  };
  for (const Operation& op : operations_) {
    if (op.kind == Kind::Disc) {
      if (!run.empty() && op.width != runRadius) flushRun();
      runRadius = op.width;
      run.push_back({op.bounds.left + op.width + kEdgeMargin, op.bounds.top + op.width + kEdgeMargin, op.colour,
                     op.outline});
      continue;
    }
    flushRun();
    switch (op.kind) {
      case Kind::Fill: surface.fillCells(op.bounds, op.colour); break;
      case Kind::Outline:
        surface.outlineCells({op.bounds.left + op.width, op.bounds.top + op.width, op.bounds.width - 2 * op.width,
                              op.bounds.height - 2 * op.width},
                             op.colour, op.width);
        break;
      case Kind::Line: surface.line(op.from, op.to, op.colour, op.width); break;
      case Kind::Text: {
        const PrintedText& printed = texts_[op.text];
        surface.text(op.from, printed.text, printed.font, op.colour);
        break;
      }
      case Kind::Disc: break;
    }
  }
  flushRun();
}

void RetainedDrawing::clear(Colour background) {
  background_ = background;
  operations_.clear();
  texts_.clear();
  sizeAfterForgetting_ = 0;
  if (surface_) surface_->clear(background);
}

void RetainedDrawing::fillCells(PixelCells cells, Colour colour) {
  if (surface_) surface_->fillCells(cells, colour);
  if (cells.empty()) return;
  keep({.kind = Kind::Fill, .bounds = cells, .colour = colour});
}

void RetainedDrawing::outlineCells(PixelCells cells, Colour colour, int penWidth) {
  if (surface_) surface_->outlineCells(cells, colour, penWidth);
  keep({.kind = Kind::Outline,
        .bounds = {cells.left - penWidth, cells.top - penWidth, cells.width + 2 * penWidth, cells.height + 2 * penWidth},
        .colour = colour,
        .width = penWidth});
}

void RetainedDrawing::line(PixelPoint from, PixelPoint to, Colour colour, int width) {
  if (surface_) surface_->line(from, to, colour, width);
  keep({.kind = Kind::Line,
        .bounds = cellsAround(from, to, width + kEdgeMargin),
        .colour = colour,
        .width = width,
        .from = from,
        .to = to});
}

void RetainedDrawing::discs(std::span<const Disc> discs, int radius) {
  if (surface_) surface_->discs(discs, radius);
  for (const Disc& disc : discs) {
    keep({.kind = Kind::Disc, .bounds = discBounds(disc, radius), .colour = disc.fill, .outline = disc.outline,
          .width = radius});
  }
}

void RetainedDrawing::text(PixelPoint baseline, std::string_view text, const Font& font, Colour colour) {
  if (surface_) surface_->text(baseline, text, font, colour);
  if (text.empty()) return;
  const PixelCells ink = textInk(baseline, text, font);
  texts_.push_back({std::string(text), font});
  keep({.kind = Kind::Text,
        .bounds = {ink.left - kEdgeMargin, ink.top - kEdgeMargin, ink.width + 2 * kEdgeMargin,
                   ink.height + 2 * kEdgeMargin},
        .colour = colour,
        .from = baseline,
        .text = texts_.size() - 1});
}

double RetainedDrawing::textAdvance(std::string_view text, const Font& font) const {
  if (measure_) return measure_->textAdvance(text, font);
  return surface_ ? surface_->textAdvance(text, font) : 0.0;
}

PixelCells RetainedDrawing::textInk(PixelPoint baseline, std::string_view text, const Font& font) const {
  if (measure_) return measure_->textInk(baseline, text, font);
  if (surface_) return surface_->textInk(baseline, text, font);
  return TextMeasure::textInk(baseline, text, font);
}

TextCell RetainedDrawing::textCell(const Font& font) const {
  if (measure_) return measure_->textCell(font);
  if (surface_) return surface_->textCell(font);
  const double pixels = pixelSizeAt96Dpi(font.points);
  return {pixels, pixels};
}

void RetainedDrawing::keep(const Operation& operation) {
  const PixelCells& b = operation.bounds;
  if (operation.kind == Kind::Fill && static_cast<long>(b.width) * b.height >= kCoveringFillPixels) {
    std::erase_if(operations_, [&b](const Operation& earlier) { return b.contains(earlier.bounds); });
    sizeAfterForgetting_ = std::min(sizeAfterForgetting_, operations_.size());
  }
  operations_.push_back(operation);
  forgetWhenGrown();
}

void RetainedDrawing::forgetWhenGrown() {
  if (operations_.size() <= 2 * sizeAfterForgetting_ + kGrowthBeforeForgetting) return;
  const std::size_t n = operations_.size();
  hidden_.assign(n, 0);

  // A disc drawn again at the same place, in whatever colours, covers the earlier one exactly: from the
  // last to the first, every disc whose place a later one took is hidden.
  std::size_t discCount = 0;
  for (const Operation& op : operations_) discCount += op.kind == Kind::Disc;
  const std::size_t slots = std::bit_ceil(2 * discCount + 2);
  const int shift = 64 - std::countr_zero(slots);
  discKeys_.assign(slots, 0);
  for (std::size_t i = n; i-- > 0;) {
    const Operation& op = operations_[i];
    if (op.kind != Kind::Disc) continue;
    const std::uint64_t key = discKey(op.bounds, op.width);
    std::size_t slot = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift);
    while (discKeys_[slot] != 0 && discKeys_[slot] != key) slot = (slot + 1) & (slots - 1);
    if (discKeys_[slot] == key) hidden_[i] = 1;
    discKeys_[slot] = key;
  }

  // Whatever a later fill wholly covers: such a fill touches the square of the covered operation's corner.
  SquareIndex index(squareStart_, squareInk_, largeInk_);
  const bool anyFill = std::any_of(operations_.begin(), operations_.end(), [](const Operation& op) {
    return op.kind == Kind::Fill;
  });
  if (anyFill) index.build(operations_, [this](std::size_t i) { return operations_[i].kind == Kind::Fill; });
  for (std::size_t i = 0; anyFill && i < n; ++i) {
    if (hidden_[i]) continue;
    const PixelCells& b = operations_[i].bounds;
    hidden_[i] = index.anyNear({b.left, b.top, 1, 1}, [&](std::size_t f) {
      return f > i && operations_[f].bounds.contains(b);
    });
  }

  // Anything in the background colour with no ink under it among the operations before it that still show:
  // it paints background on background. Other background painters do not count as ink: whatever they
  // cover shows the background.
  index.build(operations_, [this](std::size_t i) { return !hidden_[i] && !paintsBackground(operations_[i]); });
  for (std::size_t i = 0; i < n; ++i) {
    if (hidden_[i] || !paintsBackground(operations_[i])) continue;
    const PixelCells& b = operations_[i].bounds;
    hidden_[i] = !index.anyNear(b, [&](std::size_t ink) { return ink < i && operations_[ink].bounds.intersects(b); });
  }

  std::size_t kept = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (!hidden_[i]) operations_[kept++] = operations_[i];
  }
  operations_.resize(kept);
  sizeAfterForgetting_ = kept;
}

bool RetainedDrawing::paintsBackground(const Operation& op) const {
  if (op.kind == Kind::Fill) return op.colour == background_;
  return op.kind == Kind::Disc && op.colour == background_ && op.outline == background_;
}

}  // namespace gas
