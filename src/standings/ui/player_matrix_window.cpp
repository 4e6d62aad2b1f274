/*
 * A dialog that shows the player matrix for the current week and lets the user open picks entry
 * from it. The constructor creates the controls, fills the week and pool labels and builds the
 * grid once. ShowMatrix is the only rebuild path: the two check boxes, a week step that changes
 * the week, and the return from picks entry all call it. It rebuilds matrix_ from the current
 * week's games and refreshes the header labels, the list and the played count. state_ refers to
 * the shared ProgramState, so a week changed here or in picks entry is the same week everywhere.
 */
#include "standings/ui/player_matrix_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "data/menu_rules.h"
#include "data/program_state.h"
#include "data/setting_choices.h"
#include "output/ui/report_writers.h"
#include "platform/qt/message_box.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "standings/player_matrix_report.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

// Dialog size, in the same units as the control rectangles below.
constexpr int kWidth = 9240;
constexpr int kHeight = 5910;

const char* const kHintText =
    "By double-clicking anywhere in a Players row\r\n"
    "you will be able edit his selections.\r\n"
    "\r\n"
    "NOTE: While this screen offers a simplified All-Picks Report, you can get a much better "
    "one by selecting REPORTS from the Main Menu.";

}  // namespace

frmPMatrix::frmPMatrix(const WindowContext& context, QWidget* parent)
    : QDialog(parent),
      context_(context),
      state_(context.State),
      matrix_(context.State.PoolPlayers, context.State.TeamCityAbr) {
  SetUpFixedDialog(this, windows::frmPMatrix, QStringLiteral("Player Matrix"), kWidth, kHeight);
  CreateControls();
  CenterForm(this);
  lblWeek->setText(QString::number(state_.CurrentWeek));
  lblPoolNum->setText(QString::number(state_.PoolSize()));
  // Qt's setChecked does not emit clicked, so this does not trigger ShowMatrix.
  ckShowAll->setChecked(true);  // no rebuild: the grid is built once, below
  ShowMatrix();
  SetHourglass(false);
}

void frmPMatrix::CreateControls() {
  const FormBuilder form(this);
  const Look grid{.Family = "Courier New", .Points = 8.25};
  // The header labels start where the list's text does, so their columns stand over it.
  lblAway = form.Label("lblAway", {}, {105, 60, 9060, 225}, grid);
  lblPts = form.Label("lblPts", {}, {105, 285, 9060, 225}, grid);
  lblHome = form.Label("lblHome", {}, {105, 510, 9060, 225}, grid);
  // The list sits under the three header labels and shares their font, so the grid's columns line
  // up with them.
  lstPlayer = form.LineList("lstPlayer", {60, 765, 9120, 3900}, grid);

  ckConPts = form.Check("ckConPts", "View Confidence Points", {120, 4785, 2460, 300});
  ckShowAll = form.Check("ckShowAll", "Show All Players", {120, 5205, 2460, 300});

  const Look countLook{.Align = Qt::AlignCenter,
                       .Color = Qt::black,
                       .Background = Qt::white,
                       .Border = Outline::Box};
  lblPool = form.Label("lblPool", "Pool Size", {2640, 4800, 1740, 285});
  lblPoolNum = form.Label("lblPoolNum", {}, {4440, 4785, 690, 285}, countLook);
  lblActive = form.Label("lblActive", "Played This Week", {2640, 5220, 1740, 285});
  lblActiveNum = form.Label("lblActiveNum", {}, {4440, 5205, 690, 285}, countLook);

  Label48 = form.Label("Label48", "Week", {5310, 4800, 600, 285}, {.Points = 9.75, .Bold = true});
  lblWeek = form.Label("lblWeek", {}, {5850, 4785, 450, 300},
                       {.Points = 9.75, .Bold = true, .Align = Qt::AlignRight | Qt::AlignVCenter});
  SpinButton1 = form.Spin("SpinButton1", {6330, 4740, 255, 375});
  cmdHint = form.Button("cmdHint", "&Hint", {5310, 5190, 1275, 390});

  cmdPrint = form.PrintButton("cmdPrint", {6720, 4770, 570, 570});
  cmdOK = form.Button("cmdOK", "&OK", {7500, 4935, 1620, 420});

  // The double-click's index is ignored; the handler reads the list's current row.
  connect(lstPlayer, &QAbstractItemView::doubleClicked, this, [this] { lstPlayer_DblClick(); });
  connect(ckConPts, &QCheckBox::clicked, this, &frmPMatrix::ShowMatrix);
  connect(ckShowAll, &QCheckBox::clicked, this, &frmPMatrix::ShowMatrix);
  connect(SpinButton1, &SpinButton::stepped, this, &frmPMatrix::SpinButton1_Spin);
  connect(cmdHint, &QPushButton::clicked, this, &frmPMatrix::cmdHint_Click);
  connect(cmdPrint, &QPushButton::clicked, this, &frmPMatrix::cmdPrint_Click);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmPMatrix::ShowMatrix() {
  // CurrentWeek counts from 1 while SeasonGames is indexed from 0, so week 1 reads element 0.
  // CurrentWeek must lie between 1 and the number of weeks in SeasonGames.
  const int week = state_.CurrentWeek - 1;
  // Both check boxes are read on every build, so toggling either one rebuilds with both settings.
  matrix_.Build(state_.SeasonGames[static_cast<std::size_t>(week)], week,
                GradingModeFor(state_.PointSpreads) == GradingMode::AgainstSpread,
                ckShowAll->isChecked(), ckConPts->isChecked());
  const MatrixLabels labels = matrix_.Labels();
  lblAway->setText(ToQString(labels.Away));
  lblPts->setText(ToQString(labels.Pts));
  lblHome->setText(ToQString(labels.Home));
  // Each line is made when it is shown.
  lstPlayer->SetLines(matrix_.LineCount(),
                      [this](int line) { return ToQString(matrix_.LineAt(line)); });
  // The played count comes from the matrix just built, so it follows the shown week.
  lblActiveNum->setText(QString::number(matrix_.PlayedCount()));
}

// Picks entry on the player whose picks row was clicked; other lines do nothing.
void frmPMatrix::lstPlayer_DblClick() {
  // A negative result means the clicked line is not a player's picks row.
  const int player = matrix_.PicksRowPlayer(lstPlayer->currentRow());
  if (player < 0) return;
  // When picks entry is barred, the refusal is shown and nothing opens.
  if (const auto box = MenuRefusal(GuardedItem::PicksEntry, state_)) {
    ShowMessage(ToQString(box->Text), ToQString(box->Title), MsgIcon::Exclamation, MsgButtons::OK);
    return;
  }
  // If the picks window cannot be opened, nothing happens and the selected player is left
  // unchanged.
  if (!context_.CanOpen(windows::frmPicks)) return;
  // The player is handed over through the shared state before the picks window opens.
  state_.SelectedPlayer = player;
  context_.Open(windows::frmPicks, this);
  // Picks and the week may have changed there.
  lblWeek->setText(QString::number(state_.CurrentWeek));
  ShowMatrix();
}

void frmPMatrix::SpinButton1_Spin(int delta) {
  // The grid is rebuilt only when StepCurrentWeek reports that the week changed.
  if (StepCurrentWeek(state_, lblWeek, delta)) ShowMatrix();
}

void frmPMatrix::cmdHint_Click() {
  ShowMessage(QString::fromLatin1(kHintText), QStringLiteral("Some Helpful Hints"),
              MsgIcon::Information, MsgButtons::OK);
}

void frmPMatrix::cmdPrint_Click() {
  // The report gets both the week number and the week label's text as shown.
  const MatrixReport report =
      MakeMatrixReport(matrix_, state_.CurrentWeek, FromQString(lblWeek->text()));
  ReportOutputs outputs;
  // Each maker captures `report` by reference. They stay valid because OutputReport runs before
  // `report` goes out of scope, and each output is made only if OutputReport calls its maker.
  outputs.TextFile = [&] {
    return TextFileOutput{MatrixTextFileName(report), MatrixTextFileLines(report),
                          kMatrixTextFileTitle};
  };
  outputs.Clipboard = [&] {
    return ClipboardOutput{MatrixClipboardText(report), kMatrixClipboardMessage,
                           kMatrixClipboardTitle};
  };
  outputs.Printer = [&] {
    // The int argument is not used, so every copy prints the same.
    return PrinterOutput{[&report](Printer& printer, int) { PrintMatrixCopy(printer, report); }};
  };
  outputs.JobName = "Player Matrix";
  outputs.WebPage = [&] {
    return WebPageOutput{MatrixWebPage(report), {}, kMatrixWebMessageTitle, {}};
  };
  OutputReport(state_, this, outputs);
}

}  // namespace quarvell
