#pragma once
// frmAPrint: where the player analyst's report goes (text file, printer or clipboard).

#include <QDialog>
#include <array>

#include "core/program_state.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace quarvell {

class frmAPrint : public QDialog {
  Q_OBJECT

 public:
  explicit frmAPrint(ProgramState& state, QWidget* parent = nullptr);

  QGroupBox* SSFrame3;
  std::array<QRadioButton*, 3> OpOutput;  // Text File, Printer, Clipboard
  QPushButton* cmdCancel;
  QPushButton* cmdOK;

  void reject() override;  // Escape works as Cancel

 private:
  void cmdOK_Click();
  void cmdCancel_Click();

  ProgramState& state_;
};

}  // namespace quarvell
