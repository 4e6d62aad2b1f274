#pragma once
// frmAPrint: where the player analyst's report goes (text file, printer or clipboard), the
// dialog's answer.

#include <QDialog>
#include <array>

#include "output/ui/output_dialog_look.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace quarvell {

class frmAPrint : public QDialog {
  Q_OBJECT

 public:
  explicit frmAPrint(QWidget* parent = nullptr);

  QGroupBox* SSFrame3;
  std::array<QRadioButton*, 3> OpOutput;  // Text File, Printer, Clipboard
  QPushButton* cmdCancel;
  QPushButton* cmdOK;

  void reject() override;  // Escape works as Cancel

  OutputDestination Destination() const { return destination_; }

 private:
  void cmdOK_Click();
  void cmdCancel_Click();

  OutputDestination destination_ = OutputDestination::None;
};

}  // namespace quarvell
