#include "presentation/speed_dialog_form.h"

#include <QKeyEvent>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "presentation/fonts.h"
#include "presentation/speed_setting.h"

namespace gas {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kClientWidthTwips = 4710;
constexpr int kClientHeightTwips = 2310;

constexpr double kDialogFontPoints = 12;
constexpr double kEndLabelFontPoints = 11.25;
constexpr double kValueFontPoints = 14.25;
const QColor kEndLabelColor{0, 0, 192};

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

QRect fromTwips(int left, int top, int width, int height) {
  return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel};
}

// Reals become whole numbers by rounding to the nearest, halves to the even one.
int roundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

QLabel* endLabel(QWidget* parent, const QString& caption, const QRect& place) {
  auto* label = new QLabel(caption, parent);
  label->setGeometry(place);
  label->setFont(makeFont(kMeiryo, kEndLabelFontPoints));
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, kEndLabelColor);
  label->setPalette(colours);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

frmSpeed::frmSpeed(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("描画スピードの調整"));
  const QRect client = fromTwips(0, 0, kClientWidthTwips, kClientHeightTwips);
  setFixedSize(client.size());

  surface = new PictureBox(this, PictureBox::Border::None);
  surface->setBackColor(palette().color(QPalette::Button));
  surface->place(client.left(), client.top(), client.width(), client.height());

  // Created in their tab order; only the scroll bar takes the keyboard focus.
  hsbSpeed = new QScrollBar(Qt::Horizontal, this);
  hsbSpeed->setGeometry(fromTwips(465, 1905, 3945, 315));
  // The value changes when the thumb is released; while it is dragged, the scroll handler follows it.
  hsbSpeed->setTracking(false);
  hsbSpeed->installEventFilter(this);
  // Qt's scroll bars take no keyboard focus of their own; this one is the dialog's only control for the
  // keyboard and holds the focus from the moment the dialog opens, so the arrow keys move it at once.
  hsbSpeed->setFocusPolicy(Qt::StrongFocus);
  hsbSpeed->setFocus();

  lblSpeedValue = new CaptionLabel(QStringLiteral("1.0"), this);
  lblSpeedValue->setGeometry(fromTwips(2265, 1515, 825, 330));
  lblSpeedValue->setFont(makeFont(kCourierNew, kValueFontPoints, true));
  lblSpeedValue->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  Label1 = endLabel(this, QStringLiteral("速く"), fromTwips(4005, 1515, 675, 345));
  Label2 = endLabel(this, QStringLiteral("遅く"), fromTwips(600, 1515, 450, 345));

  connect(hsbSpeed, &QScrollBar::valueChanged, this, &frmSpeed::hsbSpeed_Change);
  connect(hsbSpeed, &QScrollBar::sliderMoved, this, &frmSpeed::hsbSpeed_Scroll);
  connect(lblSpeedValue, &CaptionLabel::Change, this, &frmSpeed::lblSpeedValue_Change);

  Form_Load();
  openingPosition_ = hsbSpeed->value();
}

void frmSpeed::Form_Load() {
  hsbSpeed->setRange(kLowestPosition, kHighestPosition);
  hsbSpeed->setSingleStep(kSmallChange);
  hsbSpeed->setPageStep(kLargeChange);

  setFont(makeFont(kMeiryo, kDialogFontPoints));
  surface->setFontName(kMeiryo);
  surface->setFontSize(kDialogFontPoints);
  surface->Scale(kScaleLeft, kScaleTop, kScaleRight, kScaleBottom);
  const QString instructions[] = {QStringLiteral("下のスクロールバーによりスピードを"),
                                  QStringLiteral("調整して下さい。"),
                                  QStringLiteral("この調節は，再実行後に有効になります。")};
  double line = 1;
  for (const QString& text : instructions) {
    surface->setCurrentX(kInstructionX);
    surface->setCurrentY(line++);
    surface->Print(text);
  }
}

QString frmSpeed::numberText(double value) { return QString::number(value, 'g', kSignificantDigits); }

void frmSpeed::hsbSpeed_Change() {
  // While the thumb is dragged the value lags behind it; the thumb's position is what is shown.
  const int position = hsbSpeed->sliderPosition();
  const double factor = std::pow(10.0, (position - hsbSpeed->minimum()) * kExponentStep + kLowestExponent);
  writingCaption_ = true;
  lblSpeedValue->setCaption(numberText(roundHalfEven(factor * kCaptionScale) * kCaptionUnit));
  writingCaption_ = false;
}

void frmSpeed::hsbSpeed_Scroll() { hsbSpeed_Change(); }

void frmSpeed::lblSpeedValue_Change() {
  if (writingCaption_) return;
  int position = hsbSpeed->value();
  const std::optional<double> shown = SpeedSetting::leadingNumber(lblSpeedValue->text());
  // A factor beyond the ends of the bar puts the thumb at that end; a caption that is no positive
  // number leaves it where it is.
  if (shown && *shown > 0) {
    const double exact = (std::log10(*shown) - kLowestExponent) / kExponentStep + hsbSpeed->minimum();
    position = roundHalfEven(std::clamp<double>(exact, hsbSpeed->minimum(), hsbSpeed->maximum()));
  }
  // Either way the caption ends up as the two-decimal form of the thumb's position, even when the
  // position does not change and the bar therefore reports nothing.
  if (position == hsbSpeed->value()) {
    hsbSpeed_Change();
  } else {
    hsbSpeed->setValue(position);
  }
  openingPosition_ = position;
}

void frmSpeed::Form_QueryUnload() {
  // Were the untouched dialog to give back its rounded value, each opening would move a factor such as 2.5
  // to 2.51, and further on every later opening.
  if (hsbSpeed->sliderPosition() == openingPosition_) return;
  if (const std::optional<double> shown = SpeedSetting::leadingNumber(lblSpeedValue->text())) {
    resultText_ = numberText(*shown);
  }
}

// Qt's horizontal scroll bar steps towards its maximum on the left arrow key; here the left arrow goes
// towards "遅く" at the left end and the right arrow towards "速く".
bool frmSpeed::eventFilter(QObject* watched, QEvent* event) {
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

void frmSpeed::done(int result) {
  Form_QueryUnload();
  QDialog::done(result);
}

}  // namespace gas
