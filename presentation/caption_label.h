#pragma once

#include <QLabel>
#include <QString>

namespace gas {

// A label that announces every setting of its caption, so that a form can follow what is shown in it.
class CaptionLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

  void setCaption(const QString& caption);

 signals:
  void Change();
};

}  // namespace gas
