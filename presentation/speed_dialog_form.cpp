#include "presentation/speed_dialog_form.h"

#include <QKeyEvent>
#include <algorithm>
#include <cmath>

#include "engine/rounding.h"
#include "presentation/fonts.h"
#include "presentation/qt_text.h"
#include "presentation/speed_setting.h"
#include "presentation/window_kit.h"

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
constexpr Colour kEndLabelColor{0, 0, 192};

// The instructions' user scale, and their lines in it.
constexpr double kScaleLeft = -1, kScaleTop = 0.5, kScaleRight = 30, kScaleBottom = 6;
constexpr double kInstructionX = 0;

// The scroll bar covers the exponents -1 to +1 of the factor in steps of 0.01.
constexpr int kLowestPosition = 0;
constexpr int kHighestPosition = 200;
constexpr int kSmallChange = 1;
constexpr int kLargeChange = 10;
constexpr double kLowestExponent = -1;
constexpr double kHighestExponent = 1;
constexpr double kExponentStep = (kHighestExponent - kLowestExponent) / (kHighestPosition - kLowestPosition);

// The caption shows hundredths.
constexpr double kCaptionScale = 100;
constexpr double kCaptionUnit = 0.01;

constexpr int kSignificantDigits = 15;

QLabel* endLabel(QWidget* parent, std::string_view caption, const ControlRect& at) {
  QLabel* label = makeLabel(parent, caption, at, meiryo(kEndLabelFontPoints));
  setTextColour(label, kEndLabelColor);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

SpeedDialog::SpeedDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSpeed"));
  setWindowTitle(QStringLiteral("描画スピードの調整"));
  setFixedSize(kClient.width, kClient.height);

  surface = new PictureBoxWidget(this, PictureBox::Border::None);
  surface->box().setBackColor(buttonFaceColour());
  place(surface, kClient);

  // Created in their tab order; only the scroll bar takes the keyboard focus.
  hsbSpeed = new QScrollBar(Qt::Horizontal, this);
  place(hsbSpeed, kSpeedBar);
  // The value changes when the thumb is released; while it is dragged, the scroll handler follows it.
  hsbSpeed->setTracking(false);
  hsbSpeed->installEventFilter(this);
  // Qt's scroll bars take no keyboard focus of their own; this one is the dialog's only control for the
  // keyboard and holds the focus from the moment the dialog opens, so the arrow keys move it at once.
  hsbSpeed->setFocusPolicy(Qt::StrongFocus);
  hsbSpeed->setFocus();

  lblSpeedValue = new CaptionLabel(QStringLiteral("1.0"), this);
  place(lblSpeedValue, kValue);
  lblSpeedValue->setFont(makeFont(kCourierNew, kValueFontPoints, true));
  lblSpeedValue->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  Label1 = endLabel(this, "速く", kFaster);
  Label2 = endLabel(this, "遅く", kSlower);

  connect(hsbSpeed, &QScrollBar::valueChanged, this, &SpeedDialog::onSpeedBarChanged);
  connect(hsbSpeed, &QScrollBar::sliderMoved, this, &SpeedDialog::onSpeedBarDragged);
  connect(lblSpeedValue, &CaptionLabel::Change, this, &SpeedDialog::onValueCaptionChanged);

  buildContents();
  openingPosition_ = hsbSpeed->value();
}

void SpeedDialog::buildContents() {
  hsbSpeed->setRange(kLowestPosition, kHighestPosition);
  hsbSpeed->setSingleStep(kSmallChange);
  hsbSpeed->setPageStep(kLargeChange);

  setFont(makeFont(kMeiryo, kDialogFontPoints));
  surface->box().setFont({kMeiryo, kDialogFontPoints, false, false});
  surface->box().Scale(kScaleLeft, kScaleTop, kScaleRight, kScaleBottom);
  const QString instructions[] = {QStringLiteral("下のスクロールバーによりスピードを"),
                                  QStringLiteral("調整して下さい。"),
                                  QStringLiteral("この調節は，再実行後に有効になります。")};
  double line = 1;
  for (const QString& text : instructions) {
    surface->box().setCurrentX(kInstructionX);
    surface->box().setCurrentY(line++);
    surface->box().Print(coreText(text));
  }
}

QString SpeedDialog::numberText(double value) { return QString::number(value, 'g', kSignificantDigits); }

void SpeedDialog::onSpeedBarChanged() {
  // While the thumb is dragged the value lags behind it; the thumb's position is what is shown.
  const int position = hsbSpeed->sliderPosition();
  const double factor = std::pow(10.0, (position - hsbSpeed->minimum()) * kExponentStep + kLowestExponent);
  writingCaption_ = true;
  lblSpeedValue->setCaption(numberText(nearest(factor * kCaptionScale) * kCaptionUnit));
  writingCaption_ = false;
}

void SpeedDialog::onSpeedBarDragged() { onSpeedBarChanged(); }

void SpeedDialog::onValueCaptionChanged() {
  if (writingCaption_) return;
  int position = hsbSpeed->value();
  const std::optional<double> shown = SpeedSetting::leadingNumber(lblSpeedValue->text());
  // A factor beyond the ends of the bar puts the thumb at that end; a caption that is no positive
  // number leaves it where it is.
  if (shown && *shown > 0) {
    const double exact = (std::log10(*shown) - kLowestExponent) / kExponentStep + hsbSpeed->minimum();
    position = nearest(std::clamp<double>(exact, hsbSpeed->minimum(), hsbSpeed->maximum()));
  }
  // Either way the caption ends up as the two-decimal form of the thumb's position, even when the
  // position does not change and the bar therefore reports nothing.
  if (position == hsbSpeed->value()) {
    onSpeedBarChanged();
  } else {
    hsbSpeed->setValue(position);
  }
  openingPosition_ = position;
}

void SpeedDialog::onClosing() {
  // Were the untouched dialog to give back its rounded value, each opening would move a factor such as 2.5
  // to 2.51, and further on every later opening.
  if (hsbSpeed->sliderPosition() == openingPosition_) return;
  if (const std::optional<double> shown = SpeedSetting::leadingNumber(lblSpeedValue->text())) {
    resultText_ = numberText(*shown);
  }
}

// Qt's horizontal scroll bar steps towards its maximum on the left arrow key; here the left arrow goes
// towards "遅く" at the left end and the right arrow towards "速く".
bool SpeedDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == hsbSpeed && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
      hsbSpeed->triggerAction(key == Qt::Key_Left ? QAbstractSlider::SliderSingleStepSub
                                                  : QAbstractSlider::SliderSingleStepAdd);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void SpeedDialog::done(int result) {
  onClosing();
  QDialog::done(result);
}

}  // namespace gas
