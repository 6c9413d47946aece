/*
 * Sets the label's text, then emits Change so listeners can read it.
 */
#include "presentation/caption_label.h"

namespace gas {

void CaptionLabel::setCaption(const QString& caption) {
  setText(caption);
  emit Change();
}

}  // namespace gas
