#pragma once
// frmEzEntry: prints blank score sheets of two consecutive weeks, CurrentWeek and the week
// after, on one page. Its spinner moves CurrentWeek within 1..20; the change stays whichever
// button closes the window.

#include <QDialog>
#include <array>

#include "data/program_state.h"

class QLabel;
class QPushButton;

namespace quarvell {

class SpinButton;

class frmEzEntry : public QDialog {
  Q_OBJECT

 public:
  explicit frmEzEntry(ProgramState& state, QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;  // " The EzEntry NFL Sheet "
  std::array<QLabel*, 2> Label2{};
  QLabel* Label48 = nullptr;  // "Weeks"
  QLabel* lblWeek = nullptr;  // the first week
  QLabel* Label3 = nullptr;   // "&"
  QLabel* lblWeek2 = nullptr;
  SpinButton* SpinButton1 = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdCancel = nullptr;

 private:
  void CreateControls();
  void SpinButton1_Spin(int delta);
  void cmdPrint_Click();

  ProgramState& state_;
};

}  // namespace quarvell
