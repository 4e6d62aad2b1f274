#pragma once
// The conference standings window: one conference's three division lists over the season to
// date or the last three weeks, straight up or against the spread; the week spinner moves
// CurrentWeek; a double-click opens a team's season results; Print sends both conferences to
// a text file, the clipboard, the printer or the page "nflconf.htm".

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

class frmConference : public QDialog {
  Q_OBJECT

 public:
  frmConference(const WindowContext& context, QWidget* parent = nullptr);

  std::array<QGroupBox*, 3> frTeam{};
  std::array<FastLineList*, 3> lstTeam{};
  QRadioButton* OpNFC = nullptr;
  QRadioButton* OpAFC = nullptr;
  std::array<QLabel*, 2> Image1{};  // 0 the AFC emblem, 1 the NFC emblem
  QCheckBox* ckLast3 = nullptr;
  QCheckBox* ckPSpread = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* lblWeek = nullptr;
  SpinButton* SpinButton1 = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdHint = nullptr;
  QPushButton* cmdOK = nullptr;

  // What the lists show and the reports print: the rows of the last rebuild.
  const ConferenceView& View() const { return view_; }
  int RangeStart() const { return rangeStart_; }

 private:
  void CreateControls();
  void RefreshStandings();
  void SetRangeStart();

  void ShowConference();
  void ckLast3_Click();
  void SpinButton1_Spin(int delta);
  void lstTeam_DblClick(int list, int line);
  void cmdHint_Click();
  void cmdPrint_Click();

  const WindowContext context_;
  ProgramState& state_;
  ConferenceView view_;
  int rangeStart_ = 0;
};

}  // namespace quarvell
