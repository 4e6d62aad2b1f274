#pragma once
// The background dialog: picks the main window's colour scheme and saves it as the start-up
// scheme.

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quarvell {

struct ProgramState;

class frmBgColor : public QDialog {
  Q_OBJECT

 public:
  frmBgColor(ProgramState& state, QWidget* parent = nullptr);

  QGroupBox* Frame1 = nullptr;
  std::array<QRadioButton*, 12> OpColor{};  // schemes 1..12
  QLabel* lblDisplay = nullptr;
  QPushButton* cmdCancel = nullptr;
  QPushButton* cmdHint = nullptr;
  QPushButton* cmdSave = nullptr;

 private:
  void Load();
  void OpColor_Click(int index);
  void cmdHint_Click();
  void cmdSave_Click();

  ProgramState& state_;
};

}  // namespace quarvell
