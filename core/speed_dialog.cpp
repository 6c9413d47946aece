#include "core/speed_dialog.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "core/speed_factor.h"
#include "core/system_colours.h"
#include "engine/rounding.h"

namespace gas {

namespace {

constexpr ControlRect kClient = twips(0, 0, 4710, 2310);
constexpr ControlRect kSpeedBar = twips(465, 1905, 3945, 315);
constexpr ControlRect kValue = twips(2265, 1515, 825, 330);
constexpr ControlRect kFaster = twips(4005, 1515, 675, 345);
constexpr ControlRect kSlower = twips(600, 1515, 450, 345);

constexpr double kDialogFontPoints = 12;
constexpr double kEndLabelFontPoints = 11.25;
constexpr double kValueFontPoints = 14.25;
constexpr Colour kEndLabelColour{0, 0, 192};

// The instructions' user scale, and their lines in it.
constexpr double kScaleLeft = -1, kScaleTop = 0.5, kScaleRight = 30, kScaleBottom = 6;
constexpr double kInstructionX = 0;
constexpr std::array<std::string_view, 3> kInstructions{
    "下のスクロールバーによりスピードを",
    "調整して下さい。",
    "この調節は，再実行後に有効になります。",
};

// The scroll bar covers the exponents -1 to +1 of the factor in steps of 0.01.
constexpr ScrollRange kSpeedRange{.minimum = 0, .maximum = 200, .smallChange = 1, .largeChange = 10};
constexpr double kLowestExponent = -1;
constexpr double kHighestExponent = 1;
constexpr double kExponentStep = (kHighestExponent - kLowestExponent) / (kSpeedRange.maximum - kSpeedRange.minimum);

// The caption shows hundredths.
constexpr double kCaptionScale = 100;
constexpr double kCaptionUnit = 0.01;

Control& endLabel(Form& form, const char* name, std::string_view caption, const ControlRect& at) {
  Control& label = form.addControl(name, ControlKind::Label);
  label.setCaption(caption);
  label.place(at);
  label.setFont({kMeiryo, kEndLabelFontPoints, false, false});
  label.setLook(ControlLook().inColour(kEndLabelColour).fromTop());
  return label;
}

}  // namespace

SpeedDialog::SpeedDialog(const TextMeasure* measure)
    : Form("frmSpeed", kClient.width, kClient.height, measure),
      surface(addPictureBox("surface", PictureBox::Border::None)),
      hsbSpeed(addControl("hsbSpeed", ControlKind::ScrollBar)),
      lblSpeedValue(addControl("lblSpeedValue", ControlKind::Label)),
      Label1(endLabel(*this, "Label1", "速く", kFaster)),
      Label2(endLabel(*this, "Label2", "遅く", kSlower)) {
  setFont({kMeiryo, kDialogFontPoints, false, false});
  surface.box().setBackColor(buttonFaceColour());
  surface.placeBox(kClient);

  hsbSpeed.place(kSpeedBar);
  hsbSpeed.setRange(kSpeedRange);
  hsbSpeed.onChange = [this] { showFactorAt(hsbSpeed.value()); };

  lblSpeedValue.setCaption("1.0");
  lblSpeedValue.place(kValue);
  lblSpeedValue.setFont({kCourierNew, kValueFontPoints, true, false});
  lblSpeedValue.setLook(ControlLook().fromTop());
  setTabOrder({&hsbSpeed});

  drawInstructions();
  thumb_ = openingPosition_ = hsbSpeed.value();
}

void SpeedDialog::drawInstructions() {
  PictureBox& box = surface.box();
  box.setFont({kMeiryo, kDialogFontPoints, false, false});
  box.Scale(kScaleLeft, kScaleTop, kScaleRight, kScaleBottom);
  double line = 1;
  for (const std::string_view text : kInstructions) {
    box.setCurrentX(kInstructionX);
    box.setCurrentY(line++);
    box.Print(text);
  }
}

void SpeedDialog::open(double currentFactor) {
  open_ = true;
  setShownFactor(numberText(currentFactor));
  hsbSpeed.setFocus();
}

void SpeedDialog::showFactorAt(int position) {
  thumb_ = position;
  const double factor = std::pow(10.0, (position - kSpeedRange.minimum) * kExponentStep + kLowestExponent);
  lblSpeedValue.setCaption(numberText(nearest(factor * kCaptionScale) * kCaptionUnit));
}

void SpeedDialog::thumbDragged(int position) { showFactorAt(position); }

void SpeedDialog::setShownFactor(const std::string& caption) {
  lblSpeedValue.setCaption(caption);
  int position = hsbSpeed.value();
  const std::optional<double> shown = leadingDecimal(caption);
  // A factor beyond the ends of the bar puts the thumb at that end; a caption that is no positive number
  // leaves it where it is.
  if (shown && *shown > 0) {
    const double exact = (std::log10(*shown) - kLowestExponent) / kExponentStep + kSpeedRange.minimum;
    position = nearest(std::clamp<double>(exact, kSpeedRange.minimum, kSpeedRange.maximum));
  }
  // Either way the caption ends up as the two-decimal form of the thumb's position, even when the position
  // does not change and the bar therefore reports nothing.
  if (position == hsbSpeed.value()) {
    showFactorAt(position);
  } else {
    hsbSpeed.setValue(position);
  }
  openingPosition_ = position;
}

std::optional<double> SpeedDialog::close() {
  if (!open_) return std::nullopt;
  open_ = false;
  // Were the untouched dialog to give back its rounded value, each opening would move a factor such as 2.5
  // to 2.51, and further on every later opening.
  if (thumb_ == openingPosition_) return std::nullopt;
  const std::optional<double> shown = leadingDecimal(lblSpeedValue.caption());
  if (!shown) return std::nullopt;
  return leadingDecimal(numberText(*shown));
}

}  // namespace gas
