#pragma once
// frmPAnalyze, the player analyst: one player's record over a range of weeks broken down by
// category, in nine summary labels and four lists of team and division lines.

#include <QDialog>
#include <array>

#include "analysts/player_analyst.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace quarvell {

struct ProgramState;
class SpinButton;

class frmPAnalyze : public QDialog {
  Q_OBJECT

 public:
  explicit frmPAnalyze(ProgramState& state, QWidget* parent = nullptr);

  QGroupBox* SSFrame1 = nullptr;
  QGroupBox* FrTeamOA = nullptr;
  QComboBox* cboTeamOA = nullptr;
  QGroupBox* FrDivOA = nullptr;
  QComboBox* cboDivOA = nullptr;
  QGroupBox* SSFrame5 = nullptr;
  QGroupBox* FrTeamON = nullptr;
  QComboBox* cboTeamON = nullptr;
  QGroupBox* FrDivON = nullptr;
  QComboBox* cboDivON = nullptr;
  QComboBox* CboPlayer = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* lblWonLoss = nullptr;
  // The caption labels A, B, C, F, G, D, E, H, J and the summary labels beside them, in the
  // order of the summary records (Overall, AFC home and road, NFC home and road, AFC
  // favourites and underdogs, NFC favourites and underdogs); their object names are the
  // window's ("A", "lblOverall", ...).
  std::array<QLabel*, kSummaryRecords> Captions{};
  std::array<QLabel*, kSummaryRecords> SummaryLabels{};
  QFrame* Line1 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* lblStart = nullptr;
  SpinButton* SpinButton2 = nullptr;
  QLabel* Label1_5 = nullptr;  // "Label1(5)"
  QLabel* lblEnd = nullptr;
  SpinButton* SpinButton1 = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdHelp = nullptr;
  QPushButton* cmdOK = nullptr;

  const PlayerAnalyst& Analyst() const { return analyst_; }

 private:
  void CreateControls();
  void Recompute();
  void ShowView();

  void CboPlayer_Click();
  void SpinButton1_Spin(int delta);
  void SpinButton2_Spin(int delta);
  void cmdPrint_Click();

  ProgramState& state_;
  PlayerAnalyst analyst_;
  int startWeek_ = 1;  // the start week shown, 1..21
};

}  // namespace quarvell
