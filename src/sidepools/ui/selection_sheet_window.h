#pragma once
// frmSBPrint, "The Sports Box": prints the blank selection sheet of a week, with or without
// the digits 0 to 9 beside the grid. Its week spinner moves CurrentWeek.

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace quarvell {

struct ProgramState;
class SpinButton;

class frmSBPrint : public QDialog {
  Q_OBJECT

 public:
  frmSBPrint(ProgramState& state, QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;
  QCheckBox* ckDigits = nullptr;
  QLabel* Label48 = nullptr;
  QLabel* lblWeek = nullptr;
  SpinButton* SpinButton1 = nullptr;
  QPushButton* cmdCancel = nullptr;
  QPushButton* cmdPrint = nullptr;

 private:
  void cmdPrint_Click();

  ProgramState& state_;
  bool printDigits_ = false;
};

}  // namespace quarvell
