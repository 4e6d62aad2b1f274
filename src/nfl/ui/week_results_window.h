#pragma once
// The weekly NFL results window: the games of one week as a two-sided score board, the week
// stepped with the spin button (which moves CurrentWeek), and the week's results sent to a
// text file, the clipboard, the printer or the web page "nfl.htm".

#include <QDialog>
#include <array>

#include "data/game_record.h"
#include "nfl/week_results.h"

class QFrame;
class QLabel;
class QPushButton;

namespace quarvell {

struct ProgramState;
class SpinButton;

class frmNFLResults : public QDialog {
  Q_OBJECT

 public:
  frmNFLResults(ProgramState& state, QWidget* parent = nullptr);

  // One row per game slot; element i is named "lblWonT(i)" and so on.
  std::array<QLabel*, kSlots> lblWonT{};
  std::array<QLabel*, kSlots> lblWon{};
  std::array<QLabel*, kSlots> lblLost{};
  std::array<QLabel*, kSlots> lblLostT{};
  QFrame* Line1 = nullptr;  // the rule between the two score columns
  QLabel* Label1 = nullptr;
  QLabel* lblWeek = nullptr;
  SpinButton* SpinButton1 = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdOK = nullptr;

  // The rows as the labels show them, for the text, clipboard and web writers.
  const quarvell::WeekResultRows& WeekResultRows() const { return rows_; }

 private:
  void CreateControls();
  void ShowWeekResults(int week);
  void SpinButton1_Spin(int delta);
  void cmdPrint_Click();

  ProgramState& state_;
  quarvell::WeekResultRows rows_{};
};

}  // namespace quarvell
