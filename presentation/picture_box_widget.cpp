#include "presentation/picture_box_widget.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace gas {

namespace {

// The classic sunken frame: shadow and dark shadow above and to the left, highlight and light below and
// to the right.
const QColor kFrameShadow{160, 160, 160};
const QColor kFrameDarkShadow{105, 105, 105};
const QColor kFrameHighlight{255, 255, 255};
const QColor kFrameLight{227, 227, 227};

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
  surface_.onChanged([this](const QRect& area) { update(area.translated(interior().topLeft())); });
  box_.drawing().attach(&surface_);
}

PictureBoxWidget::~PictureBoxWidget() { box_.drawing().attach(nullptr); }

QRect PictureBoxWidget::interior() const {
  const int b = box_.border() == PictureBox::Border::Sunken ? kPictureBoxBorder : 0;
  return QRect(b, b, std::max(0, width() - 2 * b), std::max(0, height() - 2 * b));
}

void PictureBoxWidget::place(const ControlRect& at) {
  setGeometry(at.left, at.top, at.width, at.height);
  const QRect inner = interior();
  surface_.resize(inner.width(), inner.height(), devicePixelRatioF());
  box_.setInnerSize(inner.width(), inner.height());
  update();
}

void PictureBoxWidget::showAt(const ControlRect& at) {
  setGeometry(at.left, at.top, at.width, at.height);
  const QRect inner = interior();
  surface_.resize(inner.width(), inner.height(), devicePixelRatioF());
  box_.drawing().replay(surface_);
  update();
}

void PictureBoxWidget::followDensity() {
  const QRect inner = interior();
  if (surface_.image().devicePixelRatio() == devicePixelRatioF() || inner.isEmpty()) return;
  surface_.resize(inner.width(), inner.height(), devicePixelRatioF());
  box_.drawing().replay(surface_);
}

bool PictureBoxWidget::event(QEvent* event) {
  if (event->type() == QEvent::ScreenChangeInternal) {
    followDensity();
    update();
  }
  return QWidget::event(event);
}

void PictureBoxWidget::paintEvent(QPaintEvent*) {
  followDensity();
  QPainter p(this);
  if (box_.border() == PictureBox::Border::Sunken) {
    const int w = width(), h = height();
    p.fillRect(0, 0, w, 1, kFrameShadow);
    p.fillRect(0, 0, 1, h, kFrameShadow);
    p.fillRect(1, 1, w - 2, 1, kFrameDarkShadow);
    p.fillRect(1, 1, 1, h - 2, kFrameDarkShadow);
    p.fillRect(0, h - 1, w, 1, kFrameHighlight);
    p.fillRect(w - 1, 0, 1, h, kFrameHighlight);
    p.fillRect(1, h - 2, w - 2, 1, kFrameLight);
    p.fillRect(w - 2, 1, 1, h - 2, kFrameLight);
  }
  p.drawImage(interior().topLeft(), surface_.image());
}

void PictureBoxWidget::mousePressEvent(QMouseEvent* event) {
  pressed_ = true;
  const QPointF at = event->position() - QPointF(interior().topLeft());
  emit MouseDown(event->button(), event->modifiers(), box_.userX(at.x()), box_.userY(at.y()));
  emit pressedAt(at.x(), at.y());
}

void PictureBoxWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (pressed_ && rect().contains(event->position().toPoint())) emit Click();
  pressed_ = false;
}

}  // namespace gas
