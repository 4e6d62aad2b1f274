#pragma once
// The who's hot, who's not window: one conference's three division lists over a range of
// weeks of the window's own (start and end week, both CurrentWeek when it opens; its spinners
// never move CurrentWeek), straight up or against the spread; a double-click opens a team's
// season results; Print sends both conferences to a text file, the clipboard, the printer or
// the page "whoshot.htm".

#include <QDialog>
#include <array>

#include "nfl/conference_standings.h"
#include "widgets/ui/window_openers.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quarvell {

class FastLineList;
class SpinButton;

class frmWhosHot : public QDialog {
  Q_OBJECT

 public:
  frmWhosHot(const WindowContext& context, QWidget* parent = nullptr);

  std::array<QGroupBox*, 3> frTeam{};
  std::array<FastLineList*, 3> lstTeam{};
  QRadioButton* OpNFC = nullptr;
  QRadioButton* OpAFC = nullptr;
  std::array<QLabel*, 2> Image1{};  // 0 the AFC emblem, 1 the NFC emblem
  QCheckBox* ckPSpread = nullptr;
  std::array<QLabel*, 2> Label2{};  // "START WEEK", "END WEEK"
  QLabel* lblStWeek = nullptr;
  SpinButton* SpinButton1 = nullptr;
  QLabel* lblEndWeek = nullptr;
  SpinButton* SpinButton2 = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdHelp = nullptr;
  QPushButton* cmdOK = nullptr;

  const ConferenceView& View() const { return view_; }
  int StartWeek() const { return startWeek_; }
  int EndWeek() const { return endWeek_; }

 private:
  void CreateControls();
  void RefreshStandings();

  void ShowConference();
  void SpinButton1_Spin(int delta);
  void SpinButton2_Spin(int delta);
  void lstTeam_DblClick(int list, int line);
  void cmdHelp_Click();
  void cmdPrint_Click();

  const WindowContext context_;
  ProgramState& state_;
  ConferenceView view_;
  int startWeek_ = 1;
  int endWeek_ = 1;
};

}  // namespace quarvell
