/*
 * Exercises the form model, in which a Form creates named Controls through addControl and tells an
 * attached FormView of control changes and focus requests. SetUp attaches a RecordingView, so each
 * test can compare the order of logged notifications with what it expects. The tests cover several
 * behaviours: dropping changes that change nothing, blocking clicks by visibility and enabled
 * state, and visibility and option grouping by frame. They also cover user edits against caption
 * changes made by the program, scroll-bar clamping, caret positions counted in characters, which
 * controls may take focus, and coordinate scaling in a picture box.
 */
#include "core/form.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace gas {
namespace {

// A front end that writes down what it was told.
class RecordingView final : public FormView {
 public:
  // Logs each change as the control's name and the kind of change, in the order the form reports
  // them.
  void controlChanged(Control& control, ControlChange what) override { changes.emplace_back(control.name(), what); }
  void focusRequested(Control& control) override { focusRequests.push_back(control.name()); }
  std::vector<std::pair<std::string, ControlChange>> changes;
  std::vector<std::string> focusRequests;
};

class FormTest : public ::testing::Test {
 protected:
  // Attaching before any control is added lets every change made in a test body reach the view.
  void SetUp() override { form.attach(&view); }
  Form form{"Form1", 1016, 760};
  RecordingView view;
};

TEST_F(FormTest, TheFrontEndIsToldOfEveryChangeOnceAndOfNoneThatChangesNothing) {
  Control& button = form.addControl("btnStart", ControlKind::Button);
  button.setCaption("開 始");
  // Setting the same caption again, or hiding a control that is already hidden, must not send a
  // second notification.
  button.setCaption("開 始");
  button.hide();
  button.hide();
  button.setEnabled(false);
  const std::vector<std::pair<std::string, ControlChange>> expected{
      {"btnStart", ControlChange::Caption}, {"btnStart", ControlChange::Visible}, {"btnStart", ControlChange::Enabled}};
  EXPECT_EQ(view.changes, expected);
}

TEST_F(FormTest, AHiddenOrDisabledControlTakesNoClick) {
  Control& button = form.addControl("btnBreak", ControlKind::Button);
  int clicks = 0;
  button.onClick = [&clicks] { ++clicks; };
  button.click();
  button.hide();
  button.click();
  button.show();
  button.setEnabled(false);
  button.click();
  EXPECT_EQ(clicks, 1);
}

TEST_F(FormTest, AControlInAHiddenFrameIsNotShown) {
  Control& frame = form.addControl("Auto", ControlKind::Frame);
  Control& option = form.addControl("optOn", ControlKind::OptionButton, &frame);
  EXPECT_TRUE(option.shown());
  frame.hide();
  // visible() is the control's own flag, while shown() also takes its frame's visibility into
  // account.
  EXPECT_TRUE(option.visible());
  EXPECT_FALSE(option.shown());
}

TEST_F(FormTest, OptionButtonsInOneFrameChooseOneOfThem) {
  Control& frame = form.addControl("Auto", ControlKind::Frame);
  Control& on = form.addControl("optOn", ControlKind::OptionButton, &frame);
  Control& off = form.addControl("optOff", ControlKind::OptionButton, &frame);
  Control& elsewhere = form.addControl("optOther", ControlKind::OptionButton);
  off.setChecked(true);
  // This control has no frame, so it sits in a different group from on and off.
  elsewhere.setChecked(true);
  on.click();
  EXPECT_TRUE(on.checked());
  EXPECT_FALSE(off.checked());
  EXPECT_TRUE(elsewhere.checked()) << "another frame's choice stands";
}

TEST_F(FormTest, ATextBoxReportsTheUsersEditsAndTheWindowsOwnChangesAlike) {
  Control& box = form.addControl("txtN", ControlKind::TextBox);
  std::vector<std::string> seen;
  box.onChange = [&] { seen.push_back(box.caption()); };
  box.edit("15");
  // setCaption fires onChange just as a user edit does, but only setCaption notifies the view. The
  // second edit to "150" matches the text already there, so it fires nothing.
  box.setCaption("150");
  box.edit("150");
  EXPECT_EQ(seen, (std::vector<std::string>{"15", "150"}));
  EXPECT_EQ(view.changes, (std::vector<std::pair<std::string, ControlChange>>{{"txtN", ControlChange::Caption}}))
      << "the user's own edit is already shown";
}

TEST_F(FormTest, AScrollBarKeepsWithinItsRange) {
  Control& bar = form.addControl("hsbN", ControlKind::ScrollBar);
  bar.setRange({.minimum = 5, .maximum = 200, .smallChange = 1, .largeChange = 10});
  // Values past either end clamp to the range: 300 becomes 200 and -4 becomes 5.
  bar.scroll(300);
  EXPECT_EQ(bar.value(), 200);
  bar.scroll(-4);
  EXPECT_EQ(bar.value(), 5);
}

TEST_F(FormTest, TheCaretCountsCharactersAndStaysInTheText) {
  Control& box = form.addControl("txtN", ControlKind::TextBox);
  box.setCaption("１５０");
  // Each fullwidth digit takes three UTF-8 bytes, yet the caret counts characters; 7 lies past the
  // end and is clamped to 3.
  box.setCaret(3);
  EXPECT_EQ(box.caret(), 3) << "three characters, nine bytes";
  box.setCaret(7);
  EXPECT_EQ(box.caret(), 3);
}

TEST_F(FormTest, OnlyButtonsTextBoxesScrollBarsAndOptionsTakeTheFocus) {
  Control& label = form.addControl("lblN", ControlKind::Label);
  Control& button = form.addControl("btnStart", ControlKind::Button);
  // A label cannot take focus, so the focused control stays null and the view gets no request.
  label.setFocus();
  EXPECT_EQ(form.focused(), nullptr);
  button.setFocus();
  EXPECT_TRUE(button.hasFocus());
  EXPECT_EQ(view.focusRequests, std::vector<std::string>{"btnStart"});
  // focusMoved reports a focus change made by the front end itself; passing null clears the focus.
  form.focusMoved(nullptr);
  EXPECT_FALSE(button.hasFocus());
}

TEST_F(FormTest, APictureBoxReportsPressesInItsUserScale) {
  PictureBoxControl& box = form.addPictureBox("picB");
  // The outer box is 4 pixels larger than the inner area in each dimension: 104 by 54 gives 100 by
  // 50.
  box.placeBox({0, 0, 104, 54});
  EXPECT_EQ(box.box().innerWidth(), 100);
  EXPECT_EQ(box.box().innerHeight(), 50);
  // The inner width maps to 0..1, and the height runs from 10 at the top down to 0 at the bottom.
  // A press at pixel (25, 40) therefore gives x = 25 / 100 = 0.25 and y = 10 - 40 / 50 * 10 = 2.
  box.box().Scale(0, 10, 1, 0);
  double x = -1, y = -1;
  box.onMouseDown = [&](double ux, double uy) { x = ux, y = uy; };
  box.mouseDown(25, 40);
  EXPECT_DOUBLE_EQ(x, 0.25);
  EXPECT_DOUBLE_EQ(y, 2);
}

}  // namespace
}  // namespace gas
