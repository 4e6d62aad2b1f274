#pragma once
// The player graphs window: one player, chosen from the drop-down list, charted week by week
// against the pool by wins, confidence points or winning percentage, as bars or lines, with
// the season figures in four boxes; Print prints the chart, BMP writes it to
// "PlayerGraph.bmp" in the program folder.

#include <QDialog>
#include <array>

#include "poolstats/player_graphs.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quarvell {

struct ProgramState;
class ChartWidget;
class FastLineCombo;

class frmPGraph : public QDialog {
  Q_OBJECT

 public:
  frmPGraph(ProgramState& state, QWidget* parent = nullptr);

  ChartWidget* Graph1 = nullptr;
  QGroupBox* SSFrame2 = nullptr;            // "Graph Using"
  std::array<QRadioButton*, 3> OpMethod{};  // "Wins", "Confidence Points", "Win Pct."
  FastLineCombo* Combo1 = nullptr;          // the players, sorted by name
  QGroupBox* SSFrame1 = nullptr;            // "Graph Type"
  std::array<QRadioButton*, 2> OpType{};    // "BAR", "LINE"
  // "Player Avg.", "Pool Avg.", "Player Tot.", "Tot. Pool Avg" over their boxes.
  std::array<QLabel*, 4> Label1{};
  QLineEdit* txtPlTot = nullptr;
  QLineEdit* TxtPlAvg = nullptr;
  QLineEdit* txtPoolTot = nullptr;
  QLineEdit* TxtPoolAvg = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdBMP = nullptr;
  QPushButton* cmdOK = nullptr;

  const PlayerGraphs& Graphs() const { return graphs_; }

 private:
  void CreateControls();
  void Combo1_Click(int row);
  void OpType_Click(int type);
  void cmdBMP_Click();
  int SelectedType() const;

  ProgramState& state_;
  PlayerGraphs graphs_;
  QButtonGroup* methods_ = nullptr;
  QButtonGroup* types_ = nullptr;
};

}  // namespace quarvell
