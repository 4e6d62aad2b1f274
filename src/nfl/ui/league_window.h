#pragma once
// The league standings window: the six division lists, NFC on the left and AFC on the right,
// over all games, home games or road games, straight up or against the spread, over the
// season to date or the last three weeks; the week spinner moves CurrentWeek; a double-click
// opens a team's season results; Print sends the six lists to a text file, the clipboard,
// the printer or the page "league.htm".

#include <QDialog>
#include <array>

#include "nfl/league_standings.h"
#include "widgets/ui/window_openers.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quarvell {

class FastLineList;
class SpinButton;

class frmLeague : public QDialog {
  Q_OBJECT

 public:
  frmLeague(const WindowContext& context, QWidget* parent = nullptr);

  std::array<QGroupBox*, 6> frTeam{};  // 0..2 NFC East, Central, West; 3..5 the AFC's
  std::array<FastLineList*, 6> lstTeam{};
  QRadioButton* OpOverall = nullptr;
  QRadioButton* OpHome = nullptr;
  QRadioButton* OpRoad = nullptr;
  QCheckBox* ckLast3 = nullptr;
  QCheckBox* ckPSpread = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* lblWeek = nullptr;
  SpinButton* SpinButton1 = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdHint = nullptr;
  QPushButton* cmdOK = nullptr;

  const LeagueView& View() const { return view_; }
  int RangeStart() const { return rangeStart_; }

 private:
  void CreateControls();
  void RefreshStandings();
  void SetRangeStart();
  GameSite ChosenGames() const;

  void ckLast3_Click();
  void SpinButton1_Spin(int delta);
  void lstTeam_DblClick(int list, int line);
  void cmdHint_Click();
  void cmdPrint_Click();

  const WindowContext context_;
  ProgramState& state_;
  LeagueView view_;
  int rangeStart_ = 0;
};

}  // namespace quarvell
