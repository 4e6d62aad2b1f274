#pragma once
// The NFL graphs window: the league's wins and losses week by week over the open season, by
// one of four methods for one of three locations, as bars or lines, with the two season
// totals; Print prints the chart.

#include <QDialog>
#include <array>

#include "nfl/nfl_graphs.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quarvell {

struct ProgramState;
class ChartWidget;

class frmGraph : public QDialog {
  Q_OBJECT

 public:
  frmGraph(ProgramState& state, QWidget* parent = nullptr);

  ChartWidget* Graph1 = nullptr;
  QGroupBox* frLocation = nullptr;          // "Location"
  std::array<QRadioButton*, 3> OpLoc{};     // "At Home", "On Road", "All"
  QGroupBox* frMethod = nullptr;            // "Determine NFL Data Using"
  std::array<QRadioButton*, 4> OpMethod{};  // "Favorites", "Underdogs", "NFL vs. Spread",
                                            // "NFL - No Spreads"
  QGroupBox* frType = nullptr;              // "Graph"
  std::array<QRadioButton*, 2> OpType{};    // "BAR", "LINE"
  QLabel* lblWins = nullptr;                // "Total Wins"
  QLineEdit* TxtWins = nullptr;
  QLabel* lblLosses = nullptr;  // "Total Losses"
  QLineEdit* TxtLosses = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdHint = nullptr;
  QPushButton* cmdOK = nullptr;

  const quarvell::WeekSeries& WeekSeries() const { return series_; }
  int TotalWins() const { return totalWins_; }
  int TotalLosses() const { return totalLosses_; }

 private:
  void CreateControls();
  void FeedValues();
  void OpType_Click(int type);
  void OpMethod_Click(int method);
  void OpLoc_Click(int location);
  void Rebuild(GraphMethod method, GraphLocation location);
  int Selected(const QButtonGroup* group) const;
  void cmdHint_Click();

  ProgramState& state_;
  quarvell::WeekSeries series_{};
  int totalWins_ = 0;
  int totalLosses_ = 0;
  QButtonGroup* locations_ = nullptr;
  QButtonGroup* methods_ = nullptr;
  QButtonGroup* types_ = nullptr;
};

}  // namespace quarvell
