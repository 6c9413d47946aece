#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <memory>
#include <optional>

#include "core/font.h"
#include "core/main_window.h"
#include "free_expansion/lunsett_rules.h"
#include "presentation/main_window_widget.h"
#include "presentation/picture_box_widget.h"
#include "presentation/speed_dialog_widget.h"
#include "tests/support/programs.h"
#include "tests/support/recording_platform.h"

namespace gas {
namespace {

using testing::RecordingPlatform;

// A window with a control of every kind the scale touches: buttons in a row, a label with a font of its own,
// an option button inside a frame, and a picture box in a user scale of its own.
class ScaledCore : public MainWindow {
 public:
  explicit ScaledCore(Platform platform)
      : MainWindow("Form1", gas::variant(Program::Lunsett), lunsett::kWindowRules, std::move(platform)) {
    txtN.place({10, 10, 60, 30});
    hsbN.place({80, 15, 150, 20});
    btnStart.place({10, 50, 80, 30});
    btnEnd.place({90, 50, 80, 30});
    cmdSpeed.place({170, 50, 120, 30});
    label.place({10, 700, 400, 40});
    label.setCaption("標題");
    label.setFont(Font{.face = kMeiryo, .points = 14.25});
    frame.place({600, 20, 300, 100});
    option.place({20, 40, 200, 30});
    option.setCaption("選択");
    picture.placeBox({40, 130, 204, 104});
    picture.box().Scale(0, 100, 200, 0);
    picture.onMouseDown = [this](double x, double y) { pressed = {x, y}; };
  }

  void load() override {}
  bool realRunGoingOn() const override { return false; }
  void onStartClicked() override {}

  Control& label = addControl("lblTitle", ControlKind::Label);
  Control& frame = addControl("fraChoice", ControlKind::Frame);
  Control& option = addControl("optOne", ControlKind::OptionButton, &frame);
  PictureBoxControl& picture = addPictureBox("picBox");
  struct Press {
    double x, y;
  };
  std::optional<Press> pressed;
};

class ClosingHost final : public ProgramHost {
 public:
  void endProgram() override { ++ends; }
  int ends = 0;
};

class WindowScale : public ::testing::Test {
 protected:
  WindowScale() : core(platformWithHost()), widget(core) {}

  Platform platformWithHost() {
    Platform p = platform.platform();
    p.host = &host;
    return p;
  }

  QWidget* shown(const Control& control) const { return widget.widgetFor(control); }

  // Each control's edges within half a pixel of its design's edges times the scale, shifted by origin for
  // those on the window, and its font at the scaled size, never larger.
  void expectEveryControlScaled(double scale, QPoint origin) {
    for (const auto& control : core.controls()) {
      const QWidget* w = shown(*control);
      const ControlRect& r = control->rect();
      const QPoint shift = control->parent() ? QPoint() : origin;
      const QRect g = w->geometry().translated(-shift);
      EXPECT_NEAR(g.left(), r.left * scale, 0.5) << control->name();
      EXPECT_NEAR(g.top(), r.top * scale, 0.5) << control->name();
      EXPECT_NEAR(g.left() + g.width(), (r.left + r.width) * scale, 0.5) << control->name();
      EXPECT_NEAR(g.top() + g.height(), (r.top + r.height) * scale, 0.5) << control->name();
      const int designed = pixelSizeAt96Dpi(control->font().points);
      EXPECT_LE(w->font().pixelSize(), designed * scale + 1e-9) << control->name();
      EXPECT_GT(w->font().pixelSize(), designed * scale - 1) << control->name();
    }
  }

  RecordingPlatform platform;
  ClosingHost host;
  ScaledCore core;
  MainWindowWidget widget;
};

TEST_F(WindowScale, EachControlSitsAtItsScaledPlaceWithItsScaledFont) {
  for (const double scale : {0.75, 690.0 / 760, 1.0, 1080.0 / 760}) {
    widget.showAtScale(scale);
    expectEveryControlScaled(scale, {});
    EXPECT_EQ(widget.scaledClientSize(), QSize(std::lround(1016 * scale), std::lround(760 * scale))) << scale;
  }
}

TEST_F(WindowScale, PicturesAreDrawnAnewAtTheScaledResolution) {
  // Pixels 0 to 100 of the 200 across.
  core.picture.box().Box(0, 100, 100, 0, Colour{0, 0, 0}, true);
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
  const double scale = 1080.0 / 760;
  widget.showAtScale(scale);
  const auto* picture = qobject_cast<PictureBoxWidget*>(shown(core.picture));
  const QImage& image = picture->image();
  const double density = widget.devicePixelRatioF();
  EXPECT_DOUBLE_EQ(image.devicePixelRatio(), scale * density);
  EXPECT_NEAR(image.width(), 200 * scale * density, 2);
  EXPECT_NEAR(image.height(), 100 * scale * density, 2);
  // Redrawn, not an enlarged bitmap: the filled half's edge is sharp, black against white with nothing between.
  for (int x = 0; x < image.width(); ++x) {
    const QRgb pixel = image.pixel(x, image.height() / 2);
    ASSERT_TRUE(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255)) << x;
  }
  EXPECT_EQ(image.pixel(static_cast<int>(99 * scale * density), 5), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(static_cast<int>(102 * scale * density), 5), qRgb(255, 255, 255));
}

TEST_F(WindowScale, AClickOnAScaledPictureReachesTheProgramInTheBoxsUserScale) {
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
  struct Target {
    double x, y;
  };
  for (const double scale : {0.75, 1.0, 1080.0 / 760}) {
    widget.showAtScale(scale);
    for (const Target user : {Target{50, 75}, Target{190, 5}, Target{1, 99}}) {
      core.pressed.reset();
      // The user scale runs from 0 to 200 across and from 100 at the top down to 0 over 100 pixels, inside a
      // border of two pixels.
      const QPoint at(static_cast<int>(std::lround((2 + user.x) * scale)),
                      static_cast<int>(std::lround((2 + 100 - user.y) * scale)));
      QTest::mouseClick(shown(core.picture), Qt::LeftButton, Qt::NoModifier, at);
      ASSERT_TRUE(core.pressed) << scale;
      // Within the pixel the click landed on.
      EXPECT_NEAR(core.pressed->x, user.x, 1.0 / scale) << scale;
      EXPECT_NEAR(core.pressed->y, user.y, 1.0 / scale) << scale;
    }
  }
}

TEST_F(WindowScale, F11FillsTheScreenAndEscLeavesItBeforeTheProgramSeesEither) {
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
  const QSize screen = widget.screen()->geometry().size();
  QTest::keyClick(&widget, Qt::Key_F11);
  ASSERT_TRUE(QTest::qWaitFor([&] { return widget.size() == screen; })) << "full screen";
  const double scale = std::min(screen.width() / 1016.0, screen.height() / 760.0);
  const QPoint origin((screen.width() - std::lround(1016 * scale)) / 2, (screen.height() - std::lround(760 * scale)) / 2);
  expectEveryControlScaled(scale, origin);

  // The speed dialog opens at the window's scale.
  qobject_cast<QPushButton*>(shown(core.cmdSpeed))->click();
  ASSERT_NE(widget.speedDialog(), nullptr);
  EXPECT_NEAR(widget.speedDialog()->width(), core.speedDialog().clientWidth() * scale, 1);
  EXPECT_NEAR(widget.speedDialog()->height(), core.speedDialog().clientHeight() * scale, 1);
  widget.speedDialog()->close();

  // Esc leaves full screen without ending the program, as Esc does outside it.
  QTest::keyClick(&widget, Qt::Key_Escape);
  EXPECT_FALSE(widget.fullScreen());
  EXPECT_EQ(host.ends, 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return widget.size() == QSize(1016, 760); })) << "its own size again";
  expectEveryControlScaled(1.0, {});
  QTest::keyClick(&widget, Qt::Key_Escape);
  EXPECT_EQ(host.ends, 1);
}

// A window made without asking to fit the screen keeps its own size on any screen, as the tests' windows do
// on the offscreen platform's small screen; asking for it fits the window into the available area.
TEST_F(WindowScale, OnlyAWindowAskedToFitTheScreenIsScaledToIt) {
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
  EXPECT_EQ(widget.size(), QSize(1016, 760));
  widget.fitToScreen();
  // The platform's frame around the window takes its share of the screen.
  const QSize frame = widget.frameGeometry().size() - widget.size();
  const QSize available = widget.screen()->availableGeometry().size() - frame;
  const double scale = std::min({1.0, available.width() / 1016.0, available.height() / 760.0});
  EXPECT_EQ(widget.size(), QSize(std::lround(1016 * scale), std::lround(760 * scale)));
  expectEveryControlScaled(scale, {});
}

}  // namespace
}  // namespace gas
