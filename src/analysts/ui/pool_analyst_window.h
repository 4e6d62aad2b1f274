#pragma once
// frmOddEnd, the pool analyst: every player's record in one NFL category or for one team over
// weeks 1 to the current week, in the pool's order.

#include <QDialog>
#include <array>

#include "analysts/pool_analyst.h"
#include "widgets/ui/fast_line_list.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quarvell {

struct ProgramState;
class SpinButton;

class frmOddEnd : public QDialog {
  Q_OBJECT

 public:
  explicit frmOddEnd(ProgramState& state, QWidget* parent = nullptr);

  QGroupBox* frStandings = nullptr;
  FastLineList* lstPlayer = nullptr;
  QGroupBox* SSFrame1 = nullptr;
  std::array<QRadioButton*, kPoolCategories> opPick{};
  std::array<QRadioButton*, 2> opWhichGames{};
  QPushButton* cmdPrint = nullptr;
  QComboBox* cboTeam = nullptr;
  QPushButton* cmdTeam = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* lblWeek = nullptr;
  SpinButton* SpinButton1 = nullptr;
  QPushButton* cmdHelp = nullptr;
  QPushButton* cmdOK = nullptr;

  const PoolAnalyst& Analyst() const { return analyst_; }

 private:
  void CreateControls();
  void ShowList();
  int ChosenTeam() const;

  void opPick_Click(int index);
  void opWhichGames_Click(int index);
  void cboTeam_Click();
  void cmdTeam_Click();
  void SpinButton1_Spin(int delta);
  void cmdPrint_Click();

  ProgramState& state_;
  PoolAnalyst analyst_;
  QButtonGroup* categories_ = nullptr;
};

}  // namespace quarvell
