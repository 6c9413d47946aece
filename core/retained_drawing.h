#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/surface.h"

namespace gas {

// What a picture box shows, kept as the drawing operations that made it, so that a front end can draw it
// anew at another size or pixel density (full screen, a rotated tablet) and get it as crisp as if it had
// been drawn there. Each operation is passed on to the front end's surface as it is made. What can no longer
// be seen is forgotten: everything before a clear, operations wholly covered by a later fill, a molecule
// erased where it was drawn, and an erasing disc with nothing under it but the background; so the record
// stays small however long a run goes on.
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
  std::size_t size() const;

  void clear(Colour background) override;
  void fillCells(PixelCells cells, Colour colour) override;
  void outlineCells(PixelCells cells, Colour colour, int penWidth) override;
  void line(PixelPoint from, PixelPoint to, Colour colour, int width) override;
  void discs(std::span<const Disc> discs, int radius) override;
  void text(PixelPoint baseline, std::string_view text, const Font& font, Colour colour) override;
  double textAdvance(std::string_view text, const Font& font) const override;
  TextCell textCell(const Font& font) const override;

 private:
  enum class Kind { Fill, Outline, Line, Disc, Text };
  struct Operation {
    Operation(Kind k, PixelCells b) : kind(k), bounds(b) {}
    Kind kind;
    PixelCells bounds;  // every pixel the operation may touch
    Colour colour;      // a disc's fill
    Colour outline;     // a disc's outline
    int width = 0;      // pen or line width; a disc's radius
    PixelPoint from{}, to{};
    std::string text;
    Font font;
    bool live = true;
  };

  void keep(Operation operation);
  // Forgets the live operations whose bounds the cells wholly cover.
  void forgetCovered(const PixelCells& cells);
  // Whether any live operation among the first `end` paints other than the background within the cells.
  // Background painters do not count: whatever they cover shows the background, so a later one adds
  // nothing there.
  bool inkUnder(const PixelCells& cells, std::size_t end) const;
  // Puts the operation at index into the squares its bounds touch.
  void index(std::size_t position);
  // Calls visit(index) for every operation whose square touches the cells; an operation may come more than
  // once, and a forgotten one may come too.
  template <class Visit>
  void forEachNear(const PixelCells& cells, Visit visit) const;
  void forget(std::size_t index);
  // Forgets the background-coloured operations that no longer cover any ink: an erasing disc kept
  // because it bit into a molecule that has been erased since.
  void forgetHiddenBackground();
  bool paintsBackground(const Operation& op) const;
  void compactWhenSparse();
  static long long discKey(int x, int y, int radius);

  Surface* surface_ = nullptr;
  const TextMeasure* measure_ = nullptr;
  Colour background_{255, 255, 255};
  std::vector<Operation> operations_;
  std::size_t forgotten_ = 0;
  std::size_t sizeAfterSweep_ = 0;
  // The live discs by centre and radius: a disc drawn again at the same place covers the old one exactly.
  std::unordered_map<long long, std::size_t> discAt_;
  // The operations by the squares of a coarse grid that their bounds touch, so that what lies under a place
  // is found without going through the whole record. Entries of forgotten operations stay until the record
  // is compacted.
  std::unordered_map<long long, std::vector<std::size_t>> grid_;
  // Operations over many squares (a cleared region, a long line) are listed once, beside the grid.
  std::vector<std::size_t> large_;
};

}  // namespace gas
