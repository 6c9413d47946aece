/*
 * Renders the window at named states and at stages. The named renders are saved to a screenshot
 * folder, and the seeded ones are compared pixel for pixel with stored reference pictures. A
 * shared drive method steps through the demonstration, the real run and a finished compression
 * with the distribution shown. The reference classes reseed the form before it loads, so its
 * random start repeats.
 */
#include <QDir>
#include <QPixmap>

#include "tests/adiabatic/brisken_fixture.h"
#include "tests/support/reference_pictures.h"

namespace brisken::testing {
namespace {

// Pictures of the window as the user sees it, for a look by eye; a window that cannot be rendered fails.
class BriskenScreenshots : public BriskenWindowTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void drive(const std::string& name) {
    reach(Stage::Demonstration);
    // Each known name stops at its stage; any other name goes on to the compressed state.
    if (name == "Demonstration") return;
    reach(Stage::RealRun);
    if (name == "RealRun") return;
    // After a compression, with the start distribution and the current one with its second curve.
    click(form->btnPause);
    ASSERT_TRUE(runUntilThePistonStops());
    click(form->btnDsp);
    // Waits until the histogram panel has finished the request and is idle again.
    ASSERT_TRUE(runUntil([this] { return form->histogram().state() == gas::HistogramPanel::State::Idle; }));
  }
};

TEST_P(BriskenScreenshots, WindowRendersToAPicture) {
  const std::string name = GetParam();
  drive(name);
  // 60 frames let the picture settle before the grab.
  frames(60);
  const QPixmap picture = showOnDesktop().grab();
  ASSERT_FALSE(picture.isNull());
  // The logical size, independent of the screen's scale factor.
  EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(1016, 760));
  const QDir folder(QStringLiteral(SCREENSHOT_DIR));
  const QString file = folder.filePath(QStringLiteral("brisken_%1.png").arg(QString::fromStdString(name)));
  EXPECT_TRUE(picture.save(file)) << file.toStdString();
}

INSTANTIATE_TEST_SUITE_P(States, BriskenScreenshots, ::testing::Values("Demonstration", "RealRun", "Compressed"),
                         [](const auto& info) { return std::string(info.param); });

// A seeded run looks, pixel for pixel, as it did when its reference pictures were made.
class BriskenReferencePictures : public BriskenScreenshots {
 protected:
  // Reseeding before load fixes the molecules' random start, which the pixel comparison depends
  // on.
  void beforeLoad() override { form->reseed(gas::testing::kReferencePictureSeed); }
};

TEST_P(BriskenReferencePictures, WindowLooksAsItsReferencePicture) {
  const std::string name = GetParam();
  drive(name);
  frames(60);
  EXPECT_TRUE(gas::testing::matchesReferencePicture(showOnDesktop().grab().toImage(),
                                                    QStringLiteral("brisken_%1").arg(QString::fromStdString(name))));
}

INSTANTIATE_TEST_SUITE_P(States, BriskenReferencePictures,
                         ::testing::Values("Demonstration", "RealRun", "Compressed"),
                         [](const auto& info) { return std::string(info.param); });

class BriskenStageReferencePictures : public BriskenWindowTest, public ::testing::WithParamInterface<Stage> {
 protected:
  // Same fixed seed as the named states, so the stage pictures also repeat exactly.
  void beforeLoad() override { form->reseed(gas::testing::kReferencePictureSeed); }
};

TEST_P(BriskenStageReferencePictures, WindowLooksAsItsReferencePicture) {
  reach(GetParam());
  frames(60);
  EXPECT_TRUE(gas::testing::matchesReferencePicture(showOnDesktop().grab().toImage(),
                                                    QStringLiteral("brisken_%1").arg(stageName(GetParam()))));
}

INSTANTIATE_TEST_SUITE_P(States, BriskenStageReferencePictures,
                         ::testing::Values(Stage::Compressing, Stage::AtTheBottom, Stage::Expanding,
                                           Stage::Restarted),
                         [](const auto& info) { return std::string(stageName(info.param)); });

}  // namespace
}  // namespace brisken::testing
