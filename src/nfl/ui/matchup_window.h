#pragma once
// The matchup window: the away team's records beside the home team's, straight up and against
// the spread, counted over the weeks before the current one. It opens over the main window
// while the this-week window that opened it stays hidden, and shows that window again when it
// closes. The teams' season results open from it; Print sends the comparison to a text file
// or web page named after the two teams, the clipboard or the printer (landscape).

#include <QDialog>
#include <QPointer>

#include "nfl/matchup_lines.h"
#include "widgets/ui/fast_line_list.h"
#include "widgets/ui/window_openers.h"

class QGroupBox;
class QPushButton;

namespace quarvell {

struct ProgramState;

class frmMatchup : public QDialog {
  Q_OBJECT

 public:
  // `thisWeek` is hidden while this window is open (nullptr: none).
  frmMatchup(const WindowContext& context, QWidget* thisWeek, QWidget* parent = nullptr);

  QGroupBox* Frame1 = nullptr;  // captioned with the column heading
  FastLineList* List1 = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdAway = nullptr;
  QPushButton* cmdHome = nullptr;
  QPushButton* cmdOK = nullptr;

  const quarvell::MatchupLines& MatchupLines() const { return lines_; }

  // The unload (every way of closing): SelectedTeam 0 and the this-week window shown again.
  void done(int result) override;

 private:
  void CreateControls();
  void ShowTeam(int team);
  void cmdPrint_Click();

  const WindowContext context_;
  ProgramState& state_;
  QPointer<QWidget> thisWeek_;
  quarvell::MatchupLines lines_;
};

}  // namespace quarvell
