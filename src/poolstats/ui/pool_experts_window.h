#pragma once
// The pool experts window: for each game of the current week its expert (the player with the
// best record on the earlier games of the game's two teams), the expert's record, pick and
// verdict, and the game's result; beside them the experts' and the whole pool's records for
// the week. The week spinner moves CurrentWeek between 4 and 21; Print sends the view to the
// text file "Experts.txt", the clipboard, the printer or the web page "experts.htm".

#include <QDialog>
#include <array>

#include "data/game_record.h"
#include "poolstats/pool_experts.h"

class QFrame;
class QLabel;
class QPushButton;

namespace quarvell {

struct ProgramState;
class SpinButton;

class frmExpert : public QDialog {
  Q_OBJECT

 public:
  frmExpert(ProgramState& state, QWidget* parent = nullptr);

  using Row = std::array<QLabel*, kSlots>;

  QLabel* lblGameHeader = nullptr;
  QLabel* lblPlayerHeader = nullptr;
  QLabel* lblRecordHeader = nullptr;
  QLabel* lblPickHeader = nullptr;
  QLabel* lblWonResult = nullptr;
  QLabel* lblGameResult = nullptr;
  Row lblGame{};
  Row lblPlayer{};
  Row lblRecord{};
  Row lblPick{};
  Row lblWon{};
  Row lblWinner{};
  Row lblWonScore{};
  Row lblLoser{};
  Row lblLossScore{};

  QLabel* lblPExperts = nullptr;
  QLabel* lblPWLT = nullptr;
  QLabel* lblExpertWLT = nullptr;
  QLabel* lblPPct = nullptr;
  QLabel* lblExpertPct = nullptr;
  QLabel* lblPool = nullptr;
  QLabel* lblWLT = nullptr;
  QLabel* lblPoolWLT = nullptr;
  QLabel* lblPct = nullptr;
  QLabel* lblPoolPct = nullptr;
  std::array<QLabel*, 3> lblCurrentWeek{};  // under the table, in each right panel
  QLabel* lblRecordWeek = nullptr;
  std::array<QLabel*, 2> Label1{};  // the engraved title: its light face and its shadow
  std::array<QFrame*, 4> Line{};    // the table's frame, its column rule, the panels' divider

  QLabel* Label2 = nullptr;
  QLabel* lblWeek = nullptr;
  SpinButton* SpinButton1 = nullptr;
  QPushButton* cmdHelp = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdOK = nullptr;

  const PoolExperts& Experts() const { return experts_; }

 private:
  void CreateControls();
  void PlaceTitle();
  void ShowExperts();
  void SpinButton1_SpinDown();
  void SpinButton1_SpinUp();
  void cmdPrint_Click();

  ProgramState& state_;
  PoolExperts experts_;
};

}  // namespace quarvell
