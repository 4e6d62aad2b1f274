#pragma once
// The pool standings window: every player's record for the end week and for a range of
// weeks, in the one-week or the season view, ranked by the pool's key.

#include <QDialog>

#include "standings/pool_standings.h"
#include "widgets/ui/fast_line_list.h"
#include "widgets/ui/window_openers.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quarvell {

struct ProgramState;
class SpinButton;

class frmPoolStn : public QDialog {
  Q_OBJECT

 public:
  frmPoolStn(const WindowContext& context, QWidget* parent = nullptr);

  QGroupBox* frStandings = nullptr;
  FastLineList* lstPlayer = nullptr;
  QLabel* lblLeft = nullptr;
  QLabel* lblRight = nullptr;
  QGroupBox* SSFrame1 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* lblStart = nullptr;
  SpinButton* SpinButton2 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* lblEnd = nullptr;
  SpinButton* SpinButton1 = nullptr;
  QGroupBox* SSFrame2 = nullptr;
  QComboBox* Combo1 = nullptr;
  QCheckBox* ckShowAll = nullptr;
  QLabel* lblPool = nullptr;
  QLabel* lblPoolNum = nullptr;
  QLabel* lblActive = nullptr;
  QLabel* lblActiveNum = nullptr;
  QRadioButton* OpOneWeek = nullptr;
  QRadioButton* OpSeason = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdHelp = nullptr;
  QPushButton* cmdOK = nullptr;

 private:
  void CreateControls();
  void ShowListing();
  void WeekStepped(bool moved);

  void lstPlayer_DblClick();
  void Combo1_Click(int index);
  void ckShowAll_Click();
  void OpOneWeek_Click();
  void OpSeason_Click();
  void cmdPrint_Click();

  const WindowContext context_;
  ProgramState& state_;
  PoolStandings standings_;
};

}  // namespace quarvell
