#include "output/ui/copies_controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>

#include "output/ui/output_dialog_look.h"

namespace quarvell {

CopiesControls::CopiesControls(const QString& count, const QString& caption, QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("CopiesControls"));
  CkNum = new QCheckBox(QStringLiteral("One Per Player"), this);
  CkNum->setObjectName(QStringLiteral("CkNum"));
  lblNumCopies = new QLabel(count, this);
  lblNumCopies->setObjectName(QStringLiteral("lblNumCopies"));
  StyleCountLabel(*lblNumCopies);
  hsbNumCopies = new QScrollBar(Qt::Horizontal, this);
  hsbNumCopies->setObjectName(QStringLiteral("hsbNumCopies"));
  hsbNumCopies->setRange(0, 200);
  hsbNumCopies->setSingleStep(1);
  hsbNumCopies->setPageStep(5);
  // Dragging the thumb shows the count as it goes; the value changes when it is let go.
  hsbNumCopies->setTracking(false);
  hsbNumCopies->setMinimumWidth(160);
  lblNum = new QLabel(caption, this);
  lblNum->setObjectName(QStringLiteral("lblNum"));
  for (QWidget* w : {static_cast<QWidget*>(CkNum), static_cast<QWidget*>(lblNumCopies),
                     static_cast<QWidget*>(hsbNumCopies), static_cast<QWidget*>(lblNum)})
    KeepPlaceWhenHidden(*w);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(CkNum, 0, 0);
  layout->addWidget(lblNumCopies, 0, 1);
  layout->addWidget(hsbNumCopies, 0, 2);
  layout->addWidget(lblNum, 1, 1, 1, 2, Qt::AlignHCenter);

  connect(CkNum, &QCheckBox::clicked, this, [this] { CkNum_Click(); });
  connect(hsbNumCopies, &QScrollBar::sliderMoved, this,
          [this](int value) { hsbNumCopies_Scroll(value); });
  connect(hsbNumCopies, &QScrollBar::valueChanged, this,
          [this](int value) { hsbNumCopies_Change(value); });
}

int CopiesControls::CountShown() const { return lblNumCopies->text().toInt(); }

void CopiesControls::ShowAll(bool visible) {
  CkNum->setVisible(visible);
  lblNumCopies->setVisible(visible);
  hsbNumCopies->setVisible(visible);
  lblNum->setVisible(visible);
}

void CopiesControls::ShowCountControls(bool shown) {
  if (!shown) lblNumCopies->setText(QString());
  lblNumCopies->setVisible(shown);
  hsbNumCopies->setVisible(shown);
  lblNum->setVisible(shown);
  if (shown) {
    hsbNumCopies->setValue(0);
    lblNumCopies->setText(QStringLiteral("0"));
  }
}

void CopiesControls::CkNum_Click() {
  const bool checked = CkNum->isChecked();
  ShowCountControls(!checked);
  emit onePerPlayerClicked(checked);
}

void CopiesControls::hsbNumCopies_Scroll(int value) {
  lblNumCopies->setText(QString::number(value));
  emit countShown(value);
}

void CopiesControls::hsbNumCopies_Change(int value) {
  if (CountShown() > 0) {
    CkNum->setChecked(false);
    emit onePerPlayerCleared();
  }
  hsbNumCopies_Scroll(value);
}

}  // namespace quarvell
