#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/surface.h"

namespace gas {

// What a picture box shows, kept as the drawing operations that made it, so that a front end can draw it
// anew at another size or pixel density (full screen, a rotated tablet) and get it as crisp as if it had
// been drawn there. Each operation is passed on to the front end's surface as it is made and appended to
// the record, which costs next to nothing per frame. Whenever the record has grown enough, what can no
// longer be seen is forgotten in one pass: everything before a clear, operations wholly covered by a later
// fill, a molecule drawn again (or erased) at the same place, and anything in the background colour with
// nothing under it but the background; so the record stays small however long a run goes on.
class RetainedDrawing final : public Surface {
 public:
  // Passes every operation on to the surface from now on (none: only kept).
  void attach(Surface* surface) { surface_ = surface; }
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
  PixelCells textInk(PixelPoint baseline, std::string_view text, const Font& font) const override;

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

  void keep(const Operation& operation);
  // Forgets, in one pass, every operation that no longer shows, once the record has grown enough: covered
  // whole by a later one, or painting background over nothing but background.
  void forgetWhenGrown();
  bool paintsBackground(const Operation& op) const;

  Surface* surface_ = nullptr;
  const TextMeasure* measure_ = nullptr;
  Colour background_{255, 255, 255};
  std::vector<Operation> operations_;
  std::vector<PrintedText> texts_;
  std::size_t sizeAfterForgetting_ = 0;
  // Working room of the pass, kept so that it allocates nothing once warmed up.
  std::vector<std::uint8_t> hidden_;
  std::vector<std::uint64_t> discKeys_;
  std::vector<std::size_t> laterFills_;
  std::vector<std::uint32_t> squareStart_, squareInk_;
  std::vector<std::size_t> largeInk_;
};

}  // namespace gas
