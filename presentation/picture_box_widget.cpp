#include "presentation/picture_box_widget.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "presentation/screen_fit.h"

namespace gas {

namespace {

// The classic sunken frame: shadow and dark shadow above and to the left, highlight and light below and
// to the right.
const QColor kFrameShadow{160, 160, 160};
const QColor kFrameDarkShadow{105, 105, 105};
const QColor kFrameHighlight{255, 255, 255};
const QColor kFrameLight{227, 227, 227};

// Device rows of the picture copied at a time: Qt shares a larger copy out among worker threads, which
// costs more processor time than it saves and wakes them at every frame.
constexpr int kRowsPerCopy = 32;

}  // namespace

PictureBoxWidget::PictureBoxWidget(QWidget* parent, PictureBox::Border border)
    : PictureBoxWidget(std::make_unique<PictureBox>(border), parent) {}

PictureBoxWidget::PictureBoxWidget(PictureBox& shown, QWidget* parent) : PictureBoxWidget(nullptr, shown, parent) {}

PictureBoxWidget::PictureBoxWidget(std::unique_ptr<PictureBox> own, QWidget* parent)
    : PictureBoxWidget(nullptr, *own, parent) {
  own_ = std::move(own);
}

PictureBoxWidget::PictureBoxWidget(std::unique_ptr<PictureBox> own, PictureBox& shown, QWidget* parent)
    : QWidget(parent), own_(std::move(own)), box_(shown) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  surface_.resize(box_.innerWidth(), box_.innerHeight(), devicePixelRatioF());
  surface_.onChanged([this](const QRect& area) { update(shownArea(area)); });
  box_.drawing().attach(&surface_);
}

PictureBoxWidget::~PictureBoxWidget() { box_.drawing().attach(nullptr); }

QRect PictureBoxWidget::interior() const {
  const int b = box_.border() == PictureBox::Border::Sunken ? scaledLength(kPictureBoxBorder, scale_) : 0;
  return QRect(b, b, std::max(0, width() - 2 * b), std::max(0, height() - 2 * b));
}

double PictureBoxWidget::density() const { return scale_ * devicePixelRatioF(); }

void PictureBoxWidget::sizeSurface() {
  if (scale_ == 1.0) {
    surface_.resize(box_.innerWidth(), box_.innerHeight(), density());
  } else {
    // The interior's own device pixels, which the drawing at the scale fills to within a pixel.
    surface_.resizeTo(interior().size() * devicePixelRatioF(), density());
  }
}

QRect PictureBoxWidget::shownArea(const QRect& drawn) const {
  if (scale_ == 1.0) return drawn.translated(interior().topLeft());
  const QRect inner = interior();
  const double kx = static_cast<double>(inner.width()) / std::max(1, box_.innerWidth());
  const double ky = static_cast<double>(inner.height()) / std::max(1, box_.innerHeight());
  return QRectF(inner.left() + drawn.left() * kx, inner.top() + drawn.top() * ky, drawn.width() * kx,
                drawn.height() * ky)
      .toAlignedRect()
      .adjusted(-1, -1, 1, 1);
}

void PictureBoxWidget::place(const ControlRect& at) {
  scale_ = 1.0;
  setGeometry(at.left, at.top, at.width, at.height);
  const QRect inner = interior();
  box_.setInnerSize(inner.width(), inner.height());
  sizeSurface();
  update();
}

void PictureBoxWidget::showAt(const QRect& placed, double scale) {
  scale_ = scale;
  setGeometry(placed);
  sizeSurface();
  box_.drawing().replay(surface_);
  update();
}

void PictureBoxWidget::followDensity() {
  if (surface_.image().devicePixelRatio() == density() || interior().isEmpty()) return;
  sizeSurface();
  box_.drawing().replay(surface_);
}

bool PictureBoxWidget::event(QEvent* event) {
  if (event->type() == QEvent::ScreenChangeInternal) {
    followDensity();
    update();
  }
  return QWidget::event(event);
}

void PictureBoxWidget::paintEvent(QPaintEvent* event) {
  followDensity();
  QPainter p(this);
  const QRect inner = interior();
  if (box_.border() == PictureBox::Border::Sunken) {
    // Two lines, the outer one taking the odd pixel of a scaled border.
    const int w = width(), h = height();
    const int o = (inner.left() + 1) / 2, i = inner.left() - o;
    p.fillRect(0, 0, w, o, kFrameShadow);
    p.fillRect(0, 0, o, h, kFrameShadow);
    p.fillRect(o, o, w - 2 * o, i, kFrameDarkShadow);
    p.fillRect(o, o, i, h - 2 * o, kFrameDarkShadow);
    p.fillRect(0, h - o, w, o, kFrameHighlight);
    p.fillRect(w - o, 0, o, h, kFrameHighlight);
    p.fillRect(o, h - o - i, w - 2 * o, i, kFrameLight);
    p.fillRect(w - o - i, o, i, h - 2 * o, kFrameLight);
  }
  showPicture(p, inner, event->region());
}

void PictureBoxWidget::showPicture(QPainter& p, const QRect& inner, const QRegion& asked) const {
  const QImage& image = surface_.image();
  const double density = image.devicePixelRatio();
  const int wholeDensity = static_cast<int>(density);
  if (scale_ != 1.0) {
    p.drawImage(QRectF(inner), image);
    return;
  }
  if (density < 1 || wholeDensity != density) {
    p.drawImage(inner.topLeft(), image);
    return;
  }
  // Only around what the window asks for (what changed), a band of rows at a time; the painter keeps to
  // the asked region itself.
  const QRect part = asked.boundingRect() & QRect(inner.topLeft(), image.deviceIndependentSize().toSize());
  const int rows = std::max(1, kRowsPerCopy / wholeDensity);
  for (int top = part.top(); top <= part.bottom(); top += rows) {
    const QRect band(part.left(), top, part.width(), std::min(rows, part.bottom() + 1 - top));
    p.drawImage(band.topLeft(), image,
                QRect((band.topLeft() - inner.topLeft()) * wholeDensity, band.size() * wholeDensity));
  }
}

void PictureBoxWidget::mousePressEvent(QMouseEvent* event) {
  pressed_ = true;
  // Back to the pixels of the box's drawing, which the interior shows at the scale.
  const QRect inner = interior();
  const QPointF shown = event->position() - QPointF(inner.topLeft());
  const QPointF at = scale_ == 1.0 || inner.isEmpty()
                        ? shown
                        : QPointF(shown.x() * box_.innerWidth() / inner.width(),
                                  shown.y() * box_.innerHeight() / inner.height());
  emit MouseDown(event->button(), event->modifiers(), box_.userX(at.x()), box_.userY(at.y()));
  emit pressedAt(at.x(), at.y());
}

void PictureBoxWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (pressed_ && rect().contains(event->position().toPoint())) emit Click();
  pressed_ = false;
}

}  // namespace gas
