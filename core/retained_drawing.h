#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/surface.h"

namespace gas {

// What a picture box shows, kept as the drawing operations that made it, so that a front end can draw it
// anew at another size or pixel density (full screen, a rotated tablet) and get it as crisp as if it had
// been drawn there. Each operation is appended to the record, which costs next to nothing per frame, and
// passed on to the front end's surface either as it is made or when the front end is about to show the
// surface: then only what changes the picture is drawn (a molecule drawn and erased again between two
// showings is never drawn at all). Whenever the record has grown enough, what can no
// longer be seen is forgotten in one pass: everything before a clear, operations wholly covered by a later
// fill, a molecule drawn again (or erased) at the same place, and anything in the background colour with
// nothing under it but the background; so the record stays small however long a run goes on.
class RetainedDrawing final : public Surface {
 public:
  enum class Delivery {
    Immediately,  // every operation drawn as it is made
    WhenFlushed,  // drawn at the next flush(), leaving out what a later operation hides
  };
  // Passes the operations on to the surface from now on (none: only kept); the surface is taken to show
  // what the record holds so far.
  void attach(Surface* surface, Delivery delivery = Delivery::Immediately);
  // Told when an operation starts waiting for flush(): the front end will want to show the surface soon.
  void onWaiting(std::function<void()> waiting) { waiting_ = std::move(waiting); }
  // Draws on the attached surface what changed since the last flush, in order, leaving out every operation
  // that a later one covers whole and anything in the background colour over nothing but background.
  void flush();
  // How texts are measured, whether or not a surface is attached yet; none: by the attached surface.
  void measureWith(const TextMeasure* measure) { measure_ = measure; }
  Surface* attached() const { return surface_; }

  // Draws everything kept on the surface, from its clear on.
  void replay(Surface& surface) const;
  // How many operations are kept.
  std::size_t size() const { return operations_.size(); }

  void clear(Colour background) override;
  void fillCells(PixelCells cells, Colour colour) override;
  void outlineCells(PixelCells cells, Colour colour, int penWidth) override;
  void line(PixelPoint from, PixelPoint to, Colour colour, int width) override;
  void discs(std::span<const Disc> discs, int radius) override;
  void text(PixelPoint baseline, std::string_view text, const Font& font, Colour colour) override;
  double textAdvance(std::string_view text, const Font& font) const override;
  TextCell textCell(const Font& font) const override;

 private:
  enum class Kind : std::uint8_t { Fill, Outline, Line, Disc, Text };
  struct Operation {
    Kind kind = Kind::Fill;
    PixelCells bounds{};   // every pixel the operation may touch
    Colour colour{};       // a disc's fill
    Colour outline{};      // a disc's outline
    int width = 0;       // pen or line width; a disc's radius
    PixelPoint from{};   // a line's start, a text's baseline
    PixelPoint to{};     // a line's end
    std::size_t text = 0;  // a text's place among texts_
  };
  struct PrintedText {
    std::string text;
    Font font;
  };

  bool drawsImmediately() const;
  bool drawsWhenFlushed() const;
  void keep(const Operation& operation);
  // Draws the operations from index `from` on, leaving out those marked skipped.
  void drawOperations(Surface& surface, std::size_t from, const std::vector<std::uint8_t>* skipped) const;
  // Forgets, in one pass, every operation that no longer shows, once the record has grown enough.
  void forgetWhenGrown();
  // Marks the operations from index `from` on that cannot be seen: covered whole by a later one, or
  // painting background over nothing but background among the unmarked operations before them (all of
  // those before `from` count).
  void markUnseen(std::size_t from, std::vector<std::uint8_t>& marks);
  bool paintsBackground(const Operation& op) const;

  Surface* surface_ = nullptr;
  Delivery delivery_ = Delivery::Immediately;
  std::function<void()> waiting_;
  // The operations before this one are on the surface; with a clear waiting, none are.
  std::size_t delivered_ = 0;
  bool clearWaiting_ = false;
  const TextMeasure* measure_ = nullptr;
  Colour background_{255, 255, 255};
  std::vector<Operation> operations_;
  std::vector<PrintedText> texts_;
  std::size_t sizeAfterForgetting_ = 0;
  // Working room of the pass, kept so that it allocates nothing once warmed up.
  std::vector<std::uint8_t> hidden_, skipped_;
  struct DiscSlot {
    std::uint64_t key = 0;  // none
    std::uint32_t nextDrawn = 0;  // the earliest disc drawn there among those gone through
  };
  std::vector<DiscSlot> discKeys_;
  std::vector<std::uint32_t> nextDrawnAtPlace_;  // the next disc drawn at each disc's place
  std::vector<std::size_t> laterFills_;
  std::vector<std::uint32_t> squareStart_, squareInk_;
  std::vector<std::size_t> largeInk_;
  mutable std::vector<Disc> discRun_;
};

}  // namespace gas
