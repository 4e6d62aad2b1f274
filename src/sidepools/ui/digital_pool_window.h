#pragma once
// frmDPool, the digital pool display: each team's and each player's last digits through the
// current week, in one of three views, sorted or not, and its report.

#include <QDialog>
#include <array>

#include "sidepools/digital_pool.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quarvell {

struct ProgramState;
class FastLineList;
class SpinButton;

class frmDPool : public QDialog {
  Q_OBJECT

 public:
  explicit frmDPool(ProgramState& state, QWidget* parent = nullptr);

  QGroupBox* SSFrame1 = nullptr;
  QLabel* Label1 = nullptr;
  FastLineList* lstDigit = nullptr;
  std::array<QRadioButton*, 3> OpShow{};
  QCheckBox* ckSort = nullptr;
  QLabel* Label200 = nullptr;
  QLabel* lblWeek = nullptr;
  SpinButton* SpinButton1 = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* cmdOK = nullptr;

  const DigitalPool& Pool() const { return pool_; }

 private:
  void CreateControls();
  DigitalView ChosenView() const;
  void RefreshDigitalView();
  void SpinButton1_Spin(int delta);
  void cmdPrint_Click();

  ProgramState& state_;
  DigitalPool pool_;
};

}  // namespace quarvell
