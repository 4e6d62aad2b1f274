/*
 * Builds the widgets and look shared by the output-destination dialogs and returns them as plain
 * structs of pointers. Each dialog then keeps its own members and connects its own handlers. Every
 * widget and the button group get the dialog as their Qt parent, so the dialog owns them. The
 * returned layouts have no parent until the caller adds them to its own layout. ShowCountControls
 * switches the count label, scroll bar and caption together and resets the count when it shows
 * them.
 */
#include "core/ui/output_dialog_look.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace quarvell {

void MakeBorderlessDialog(QDialog& dialog) {
  dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  dialog.setModal(true);
  // The frameless window has no system frame, so the style sheet draws the border.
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
  // The width of "0000" plus 8 pixels leaves room for the largest count, "200", inside the sunken
  // frame.
  label.setMinimumWidth(label.fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8);
}

// Without this, hiding the copies controls would collapse their space and move the buttons below.
void KeepPlaceWhenHidden(QWidget& widget) {
  QSizePolicy policy = widget.sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget.setSizePolicy(policy);
}

OutputOptions MakeOutputOptions(QWidget& dialog, const QStringList& captions) {
  OutputOptions o;
  o.SSFrame3 = new QGroupBox(QStringLiteral("Send Output To:"), &dialog);
  o.SSFrame3->setObjectName(QStringLiteral("SSFrame3"));
  // The group gives each option the id of its caption index, so ids match the OpOutput positions.
  o.group = new QButtonGroup(&dialog);
  auto* row = new QHBoxLayout(o.SSFrame3);
  for (int i = 0; i < captions.size(); ++i) {
    auto* option = new QRadioButton(captions[i], o.SSFrame3);
    // The names follow the pattern "OpOutput(0)", "OpOutput(1)" and so on.
    option->setObjectName(QStringLiteral("OpOutput(%1)").arg(i));
    o.group->addButton(option, i);
    row->addWidget(option);
    o.OpOutput.push_back(option);
  }
  return o;
}

CopiesControls MakeCopiesControls(QWidget& dialog, const QString& count, const QString& caption) {
  CopiesControls c;
  c.CkNum = new QCheckBox(QStringLiteral("One Per Player"), &dialog);
  c.CkNum->setObjectName(QStringLiteral("CkNum"));
  c.lblNumCopies = new QLabel(count, &dialog);
  c.lblNumCopies->setObjectName(QStringLiteral("lblNumCopies"));
  StyleCountLabel(*c.lblNumCopies);
  c.hsbNumCopies = new QScrollBar(Qt::Horizontal, &dialog);
  c.hsbNumCopies->setObjectName(QStringLiteral("hsbNumCopies"));
  // An arrow click moves the count by 1 and a click in the track moves it by 5, always within
  // 0..200.
  c.hsbNumCopies->setRange(0, 200);
  c.hsbNumCopies->setSingleStep(1);
  c.hsbNumCopies->setPageStep(5);
  // Dragging the thumb shows the count as it goes; the value changes when it is let go.
  c.hsbNumCopies->setTracking(false);
  c.hsbNumCopies->setMinimumWidth(160);
  c.lblNum = new QLabel(caption, &dialog);
  c.lblNum->setObjectName(QStringLiteral("lblNum"));
  // The casts give the initializer list a single element type, so all four widgets go through one
  // loop.
  for (QWidget* w : {static_cast<QWidget*>(c.CkNum), static_cast<QWidget*>(c.lblNumCopies),
                     static_cast<QWidget*>(c.hsbNumCopies), static_cast<QWidget*>(c.lblNum)})
    KeepPlaceWhenHidden(*w);

  // Row 0 holds the check box, count and bar. The caption spans columns 1 and 2 of row 1, centred
  // under the count and bar.
  c.layout = new QGridLayout;
  c.layout->addWidget(c.CkNum, 0, 0);
  c.layout->addWidget(c.lblNumCopies, 0, 1);
  c.layout->addWidget(c.hsbNumCopies, 0, 2);
  c.layout->addWidget(c.lblNum, 1, 1, 1, 2, Qt::AlignHCenter);
  return c;
}

void ShowCountControls(QLabel& lblNumCopies, QScrollBar& hsbNumCopies, QLabel& lblNum, bool shown) {
  // The label is emptied before hiding, so a later read of the count gives 0.
  if (!shown) lblNumCopies.setText(QString());
  lblNumCopies.setVisible(shown);
  hsbNumCopies.setVisible(shown);
  lblNum.setVisible(shown);
  if (shown) {
    // If the bar was not already at 0, setValue emits valueChanged. Setting the label to "0"
    // afterwards leaves it showing 0 whatever that handler wrote.
    hsbNumCopies.setValue(0);
    lblNumCopies.setText(QStringLiteral("0"));
  }
}

DialogButtons MakeDialogButtons(QWidget& dialog) {
  DialogButtons b;
  b.cmdCancel = new QPushButton(QStringLiteral("&Cancel"), &dialog);
  b.cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  b.cmdOK = new QPushButton(QStringLiteral("&OK"), &dialog);
  b.cmdOK->setObjectName(QStringLiteral("cmdOK"));
  // Neither button becomes the default when it has focus, so Enter alone does not press OK or
  // Cancel.
  b.cmdOK->setAutoDefault(false);
  b.cmdCancel->setAutoDefault(false);
  b.layout = new QHBoxLayout;
  // The stretch pushes both buttons to the right edge, with Cancel before OK.
  b.layout->addStretch();
  b.layout->addWidget(b.cmdCancel);
  b.layout->addWidget(b.cmdOK);
  return b;
}

}  // namespace quarvell
