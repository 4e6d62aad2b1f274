#pragma once
// The pool statpak window: the whole pool's results week by week for weeks 1 to the current
// week, with the per-player averages of the current week beside the table; the week stepped
// with the spin button (which moves CurrentWeek); the table sent to a text file, the
// clipboard, the printer or the web page "poolstat.htm".

#include <QDialog>
#include <array>

#include "poolstats/pool_statpak.h"
#include "widgets/ui/fast_line_list.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace quarvell {

struct ProgramState;
class SpinButton;

class frmPoolStat : public QDialog {
  Q_OBJECT

 public:
  frmPoolStat(ProgramState& state, QWidget* parent = nullptr);

  QGroupBox* frStandings = nullptr;
  FastLineList* lstPlayer = nullptr;
  QLabel* lblPoolWeek = nullptr;
  std::array<QLabel*, 2> Label6{};  // "Player", "Averages"
  QLabel* Label1 = nullptr;
  QLabel* lblWins = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* lblLosses = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* lblPct = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* lblTb = nullptr;
  QLabel* lblConf = nullptr;
  QLabel* lblCon = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdHelp = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* lblWeek = nullptr;
  SpinButton* SpinButton1 = nullptr;
  QPushButton* cmdOK = nullptr;

  const PoolStatPak& StatPak() const { return statPak_; }

 private:
  void CreateControls();
  void ShowPoolStat();
  void SpinButton1_Spin(int delta);
  void cmdPrint_Click();

  ProgramState& state_;
  PoolStatPak statPak_;
};

}  // namespace quarvell
