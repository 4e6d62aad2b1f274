/*
 * Shrinks a label's font a quarter point at a time, never below 6 points, until its text fits the
 * label's width less 4 pixels.
 */
#include "sheets/ui/fit_text.h"

#include <QFontMetrics>
#include <QLabel>

namespace quarvell {

void FitText(QLabel* label) {
  QFont font = label->font();
  while (font.pointSizeF() > 6 &&
         QFontMetrics(font).horizontalAdvance(label->text()) > label->width() - 4) {
    font.setPointSizeF(font.pointSizeF() - 0.25);
  }
  label->setFont(font);
}

}  // namespace quarvell
