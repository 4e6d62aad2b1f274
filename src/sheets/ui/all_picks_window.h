#pragma once
// frmMatrix: the all-picks report's dialog. It shows the week, the pool's size and how many
// players picked in the week; the user chooses the team abbreviations, which players are
// listed, their order, the destination (text file, printer or web page) and the printed
// copies. OK grades the season, orders the rows, runs one writer, saves the choices and
// closes, also when the writer failed. Cancel saves nothing (a week already stepped stays in
// CurrentWeek).

#include <QDialog>
#include <array>
#include <vector>

#include "data/program_state.h"
#include "sheets/all_picks.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace quarvell {

class CopiesControls;
class SpinButton;

class frmMatrix : public QDialog {
  Q_OBJECT

 public:
  explicit frmMatrix(ProgramState& state, QWidget* parent = nullptr);

  QGroupBox* SSFrame1 = nullptr;  // "THE  ALL- PICKS  REPORT", around everything but the buttons
  QGroupBox* SSFrame2 = nullptr;  // "NFL  ABBREVIATIONS"
  QRadioButton* OpCity = nullptr;
  QRadioButton* OpName = nullptr;
  QGroupBox* frame3 = nullptr;  // "PRINT OPTIONS "
  QRadioButton* OpEntire = nullptr;
  QRadioButton* OpActive = nullptr;
  QGroupBox* SSFrame4 = nullptr;  // "COPIES"
  QCheckBox* CkNum = nullptr;
  QLabel* lblNumCopies = nullptr;
  QScrollBar* hsbNumCopies = nullptr;
  QLabel* lblNum = nullptr;
  QGroupBox* SSFrame3 = nullptr;            // " Send Output To: "
  std::array<QRadioButton*, 3> OpOutput{};  // "Text File", "Printer", "Web Page"
  QGroupBox* SSFrame5 = nullptr;            // "Sort Players By"
  std::array<QRadioButton*, 2> OpSort{};    // the season figure, "Alphabetical Order"
  QLabel* Label1 = nullptr;
  QLabel* lblWeek = nullptr;
  SpinButton* SpinButton1 = nullptr;
  QLabel* lblActiveNum = nullptr;
  QLabel* lblActive = nullptr;
  QLabel* lblPoolNum = nullptr;
  QLabel* lblPool = nullptr;
  QPushButton* cmdCancel = nullptr;
  QPushButton* cmdHelp = nullptr;
  QPushButton* cmdOK = nullptr;

  // The rows the last accepted OK built, in report order.
  const std::vector<AllPicksTally>& Tallies() const { return tallies_; }

 private:
  void CreateControls();
  void Load();
  void ShowActivePlayers();
  void OpOutput_Click(int index);
  void SpinButton1_Spin(int delta);
  void cmdOK_Click();
  void RunWriter(int destination);
  void SaveChoices();

  ProgramState& state_;
  CopiesControls* copies_ = nullptr;
  ActivePlayers active_;
  std::vector<AllPicksTally> tallies_;
};

}  // namespace quarvell
