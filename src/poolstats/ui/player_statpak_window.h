#pragma once
// The player statpak window: one player, chosen from the list of players, week by week for
// weeks 1 to the current week with the averages beside the table; the week stepped with the
// spin button (which moves CurrentWeek); the statpak sent to a text file, the clipboard, the
// printer or the web page "statpak.htm".

#include <QDialog>

#include "poolstats/player_statpak.h"
#include "widgets/ui/fast_line_list.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace quarvell {

struct ProgramState;
class SpinButton;

class frmStats : public QDialog {
  Q_OBJECT

 public:
  frmStats(ProgramState& state, QWidget* parent = nullptr);

  QGroupBox* frStandings = nullptr;
  FastLineList* lstPlayer = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* lblWins = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* lblLosses = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* lblPct = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* lblTb = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* lblWRank = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* lblSRank = nullptr;
  QLabel* lblConf = nullptr;
  QLabel* lblCon = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdHelp = nullptr;
  QComboBox* Combo1 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* lblRank = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* lblWeek = nullptr;
  SpinButton* SpinButton1 = nullptr;
  QPushButton* cmdOK = nullptr;

  const PlayerStatPak& StatPak() const { return statPak_; }

  // The unload runs on every way of closing: OK, Escape or the window manager.
  void done(int result) override;

 private:
  void CreateControls();
  void ShowStatPak();
  void SelectListItem(int position);

  void Combo1_Click();
  void SpinButton1_Spin(int delta);
  void cmdPrint_Click();

  ProgramState& state_;
  PlayerStatPak statPak_;
};

}  // namespace quarvell
