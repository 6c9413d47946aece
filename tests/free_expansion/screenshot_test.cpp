#include <QDir>
#include <QPixmap>

#include "tests/free_expansion/lunsett_fixture.h"
#include "tests/support/reference_pictures.h"

namespace lunsett::testing {
namespace {

// Pictures of the window as the user sees it, for a look by eye; a window that cannot be rendered fails.
class LunsettScreenshots : public LunsettWindowTest, public ::testing::WithParamInterface<Stage> {};

TEST_P(LunsettScreenshots, WindowRendersToAPicture) {
  reach(GetParam());
  frames(60);
  const QPixmap picture = showOnDesktop().grab();
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(1016, 760));
  const QDir folder(QStringLiteral(SCREENSHOT_DIR));
  const QString file = folder.filePath(QStringLiteral("lunsett_%1.png").arg(stageName(GetParam())));
  EXPECT_TRUE(picture.save(file)) << file.toStdString();
}

INSTANTIATE_TEST_SUITE_P(States, LunsettScreenshots,
                         ::testing::Values(Stage::Demonstration, Stage::Started, Stage::WallBroken),
                         [](const auto& info) { return std::string(stageName(info.param)); });

// A seeded run looks, pixel for pixel, as it did when its reference pictures were made.
class LunsettReferencePictures : public LunsettWindowTest, public ::testing::WithParamInterface<Stage> {
 protected:
  void beforeLoad() override { form->reseed(gas::testing::kReferencePictureSeed); }
};

TEST_P(LunsettReferencePictures, WindowLooksAsItsReferencePicture) {
  reach(GetParam());
  frames(60);
  EXPECT_TRUE(gas::testing::matchesReferencePicture(showOnDesktop().grab().toImage(),
                                                    QStringLiteral("lunsett_%1").arg(stageName(GetParam()))));
}

INSTANTIATE_TEST_SUITE_P(States, LunsettReferencePictures,
                         ::testing::Values(Stage::Demonstration, Stage::Started, Stage::WallBroken, Stage::Paused,
                                           Stage::Reversed, Stage::Restarted),
                         [](const auto& info) { return std::string(stageName(info.param)); });

}  // namespace
}  // namespace lunsett::testing
