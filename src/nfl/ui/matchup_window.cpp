/*
 * Runs the matchup dialog for the away and home teams held in ProgramState. While it is open it
 * hides the this-week window; on opening it refreshes the matchup statistics when they are marked
 * stale, then builds the list lines once into lines_. The print and team buttons read those lines
 * and the two team numbers. Closing by any route passes through done, which shows the hidden
 * window again and resets SelectedTeam.
 */
#include "nfl/ui/matchup_window.h"

#include <QGroupBox>
#include <QPushButton>

#include "data/program_state.h"
#include "nfl/matchup_records.h"
#include "nfl/matchup_report.h"
#include "nfl/ui/standings_lists.h"
#include "output/ui/report_writers.h"
#include "platform/qt/qt_text.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {

frmMatchup::frmMatchup(const WindowContext& context, QWidget* thisWeek, QWidget* parent)
    : QDialog(parent), context_(context), state_(context.State), thisWeek_(thisWeek) {
  SetUpFixedDialog(this, windows::frmMatchup,
                   QStringLiteral("     AWAY TEAM IS ON LEFT   HOME  TEAM IS ON RIGHT"), 8040,
                   5760);
  CreateControls();
  // thisWeek_ may be null; the same check guards showing it again in done.
  if (thisWeek_) thisWeek_->hide();
  CenterForm(this);
  if (state_.MatchupStale)
    RebuildMatchupStats(state_.MatchupStats, state_.SeasonGames, state_.CurrentWeek,
                        state_.MatchupStale);
  // lines_ is built only once, here, so the list and every printout show the statistics as they
  // were when the dialog opened.
  lines_ = BuildMatchupLines(state_.MatchupStats, state_.MatchupAway, state_.MatchupHome,
                             state_.TeamLocation);
  // The list asks for line i on demand, and the callback indexes lines_, a member that lives as
  // long as the dialog.
  List1->SetLines(kMatchupLines,
                  [this](int i) { return ToQString(lines_[static_cast<std::size_t>(i)]); });
}

void frmMatchup::CreateControls() {
  const FormBuilder form(this);
  Frame1 = form.Frame("Frame1", QString::fromLatin1(kMatchupHeader), {120, 60, 7800, 4980},
                      {.Family = "Courier New", .Points = 9.75, .Bold = true});
  List1 = form.In(Frame1).LineList("List1", {90, 300, 7620, 4560},
                                   {.Family = "Courier New",
                                    .Points = 9.75,
                                    .Color = Qt::white,
                                    .Background = QColor(0, 0, 128)});
  List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  AlignCaptionOverList(Frame1, List1);  // the caption heads the list's columns

  cmdPrint = form.PrintButton("cmdPrint", {120, 5145, 510, 510}, QStringLiteral("&Print"));
  cmdAway = form.Button("cmdAway", "Away Team", {1080, 5190, 1620, 420});
  cmdHome = form.Button("cmdHome", "Home Team", {2880, 5190, 1620, 420});
  cmdOK = form.Button("cmdOK", "&OK", {6540, 5190, 1380, 420});

  connect(cmdPrint, &QPushButton::clicked, this, &frmMatchup::cmdPrint_Click);
  connect(cmdAway, &QPushButton::clicked, this, [this] { ShowTeam(state_.MatchupAway); });
  connect(cmdHome, &QPushButton::clicked, this, [this] { ShowTeam(state_.MatchupHome); });
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmMatchup::ShowTeam(int team) {
  // SelectedTeam is zero-based: team 7 is stored as 6 before the results window opens.
  state_.SelectedTeam = team - 1;
  context_.Open(windows::frmTResults, this);
}

void frmMatchup::cmdPrint_Click() {
  const MatchupReport report =
      MakeMatchupReport(lines_, state_, state_.MatchupAway, state_.MatchupHome);
  ReportOutputs outputs;
  // Each output callback captures report by reference, so it is valid only while OutputReport runs
  // inside this method.
  outputs.TextFile = [&] {
    return TextFileOutput{MatchupTextFileName(report), MatchupTextLines(report), kMatchupTitle};
  };
  outputs.Clipboard = [&] {
    return ClipboardOutput{MatchupClipboardText(report), MatchupClipboardMessage(report),
                           kMatchupTitle};
  };
  outputs.Printer = [&] {
    // Landscape before the first copy, for this job only.
    state_.Printer.SetOrientation(PrinterOrientation::Landscape);
    // Every copy prints the same report; the copy number passed in is ignored.
    return PrinterOutput{[&report](Printer& printer, int) { PrintMatchupCopy(printer, report); }};
  };
  outputs.JobName = "NFL Matchups";
  outputs.WebPage = [&] {
    return WebPageOutput{MatchupWebPage(report), MatchupWebFileName(report), kMatchupTitle,
                         MatchupWebMessage(report)};
  };
  OutputReport(state_, this, outputs);
}

// accept, reject and closing the window all end here, so the this-week window, when one was given,
// reappears however the dialog closes.
void frmMatchup::done(int result) {
  state_.SelectedTeam = 0;
  if (thisWeek_) thisWeek_->show();
  QDialog::done(result);
}

}  // namespace quarvell
