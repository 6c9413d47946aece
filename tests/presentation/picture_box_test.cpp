#include <gtest/gtest.h>

#include "picture_box.h"

namespace gas {
namespace {

TEST(PictureBox, InteriorIsFourPixelsSmallerThanABorderedBox) {
  PictureBox box;
  box.place(3, 4, 822, 547);
  EXPECT_EQ(box.innerWidth(), 818);
  EXPECT_EQ(box.innerHeight(), 543);
  PictureBox plain(nullptr, PictureBox::Border::None);
  plain.place(0, 0, 314, 154);
  EXPECT_EQ(plain.innerWidth(), 314);
}

}  // namespace
}  // namespace gas
