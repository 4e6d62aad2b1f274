/*
 * Holds the builders that give the destination dialogs a common frame and common controls. Each
 * builder creates its widgets as children of the dialog passed in, so Qt's parent ownership
 * deletes them with it. Each returns raw pointers in a small struct for the dialog to copy into
 * its members and lay out.
 */
#include "output/ui/output_dialog_look.h"

#include <QButtonGroup>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

#include "widgets/ui/form_builder.h"

namespace quarvell {

void MakeBorderlessDialog(QDialog& dialog) {
  // FramelessWindowHint drops the title bar and close box; the style sheet's outset border stands
  // in for the frame.
  dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  // Modal also when shown with show(), not only through exec().
  dialog.setModal(true);
  dialog.setStyleSheet(QStringLiteral("QDialog { border: 2px outset #a0a0a0; }"));
}

void StyleCountLabel(QLabel& label) {
  ApplyLook(&label, {.Points = 9.75,
                     .Bold = true,
                     .Align = Qt::AlignRight | Qt::AlignVCenter,
                     .Color = Qt::black,
                     .Background = Qt::white,
                     .Border = Outline::Sunken});
  // Wide enough for four digits plus 8 pixels, so counts up to 200 fit without the label growing.
  label.setMinimumWidth(label.fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8);
}

void KeepPlaceWhenHidden(QWidget& widget) {
  QSizePolicy policy = widget.sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget.setSizePolicy(policy);
}

OutputOptions MakeOutputOptions(QWidget& dialog, const QStringList& captions) {
  OutputOptions o;
  o.SSFrame3 = new QGroupBox(QStringLiteral("Send Output To:"), &dialog);
  o.SSFrame3->setObjectName(QStringLiteral("SSFrame3"));
  // The group maps each option to its index in the captions and makes the options exclusive across
  // it.
  o.Group = new QButtonGroup(&dialog);
  auto* row = new QHBoxLayout(o.SSFrame3);
  for (int i = 0; i < captions.size(); ++i) {
    auto* option = new QRadioButton(captions[i], o.SSFrame3);
    // Names run OpOutput(0), OpOutput(1), ..., matching each option's index in Group and in the
    // vector.
    option->setObjectName(QStringLiteral("OpOutput(%1)").arg(i));
    o.Group->addButton(option, i);
    row->addWidget(option);
    o.OpOutput.push_back(option);
  }
  return o;
}

DialogButtons MakeDialogButtons(QWidget& dialog) {
  DialogButtons b;
  b.cmdCancel = new QPushButton(QStringLiteral("&Cancel"), &dialog);
  b.cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  b.cmdOK = new QPushButton(QStringLiteral("&OK"), &dialog);
  b.cmdOK->setObjectName(QStringLiteral("cmdOK"));
  // Neither button becomes the default when it takes focus.
  b.cmdOK->setAutoDefault(false);
  b.cmdCancel->setAutoDefault(false);
  // No parent here; the caller's layout that adds it becomes its owner.
  b.Layout = new QHBoxLayout;
  b.Layout->addStretch();
  b.Layout->addWidget(b.cmdCancel);
  b.Layout->addWidget(b.cmdOK);
  return b;
}

}  // namespace quarvell
