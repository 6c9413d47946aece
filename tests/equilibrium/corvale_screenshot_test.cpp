#include <QDir>
#include <QPixmap>

#include "tests/equilibrium/corvale_fixture.h"
#include "tests/support/reference_pictures.h"

namespace corvale::testing {
namespace {

// Pictures of the window as the user sees it, for a look by eye; a window that cannot be rendered fails.
void save(QWidget& form, const char* name) {
  const QPixmap picture = form.grab();
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(1016, 760));
  const QString file = QDir(QStringLiteral(SCREENSHOT_DIR)).filePath(QStringLiteral("corvale_%1.png").arg(name));
  EXPECT_TRUE(picture.save(file)) << file.toStdString();
}

TEST_F(CorvaleWindowTest, WindowRendersToPicturesThroughARun) {
  frames(3);
  save(showOnDesktop(), "prepared");
  click(form->btnStart);
  frames(3);
  save(showOnDesktop(), "initial_distribution");
  simulate(400);
  click(form->btnDsp);
  finishDisplay();
  save(showOnDesktop(), "current_distribution");
}

// A seeded run looks, pixel for pixel, as it did when its reference pictures were made.
class CorvaleReferencePictures : public CorvaleWindowTest {
 protected:
  void beforeLoad() override { form->reseed(gas::testing::kReferencePictureSeed); }
  void expectAsReference(const char* name) {
    EXPECT_TRUE(gas::testing::matchesReferencePicture(showOnDesktop().grab().toImage(),
                                                      QStringLiteral("corvale_%1").arg(QLatin1String(name))));
  }
};

TEST_F(CorvaleReferencePictures, WindowLooksAsItsReferencePicturesThroughARun) {
  frames(3);
  expectAsReference("prepared");
  click(form->btnStart);
  frames(3);
  expectAsReference("initial_distribution");
  simulate(400);
  click(form->btnDsp);
  finishDisplay();
  expectAsReference("current_distribution");
  click(form->btnPause);
  frames(30);
  expectAsReference("paused");
  click(form->btnEnd);
  frames(3);
  expectAsReference("restarted");
}

}  // namespace
}  // namespace corvale::testing
