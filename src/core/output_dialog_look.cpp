/*
 * Gives the output dialogs their shared look: a frameless modal dialog with a stylesheet border, a
 * white sunken count label, and size policies that keep a hidden widget's space.
 */
#include "core/output_dialog_look.h"

#include <QFont>

namespace quarvell {

void MakeBorderlessDialog(QDialog& dialog) {
  dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  dialog.setModal(true);
  dialog.setStyleSheet(QStringLiteral("QDialog { border: 2px outset #a0a0a0; }"));
}

void StyleCountLabel(QLabel& label) {
  label.setAutoFillBackground(true);
  QPalette palette = label.palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  label.setPalette(palette);
  label.setFrameShape(QFrame::Panel);
  label.setFrameShadow(QFrame::Sunken);
  label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont font = label.font();
  font.setPointSizeF(9.75);
  font.setBold(true);
  label.setFont(font);
  // The minimum width fits four digits in the label's bold font, plus 8 pixels.
  label.setMinimumWidth(label.fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8);
}

void KeepPlaceWhenHidden(QWidget& widget) {
  QSizePolicy policy = widget.sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget.setSizePolicy(policy);
}

}  // namespace quarvell
