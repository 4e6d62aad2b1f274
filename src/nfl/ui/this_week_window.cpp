/*
 * Shows one week's games as radio options, one per game slot, for choosing the matchup to view.
 * The options show the games of shownWeek_, the zero-based week taken from CurrentWeek. Choosing
 * an option records the game's away and home teams in the program state and sets gameChosen_. View
 * Matchup opens the matchup window without blocking, but only after a choice. Stepping the week
 * moves CurrentWeek, marks MatchupStale, clears the choice and relists. exec runs the dialog
 * modally in a loop that ends on finished.
 */
#include "nfl/ui/this_week_window.h"

#include <QButtonGroup>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "data/program_state.h"
#include "data/week_step.h"
#include "nfl/this_week.h"
#include "nfl/ui/matchup_window.h"
#include "platform/qt/message_box.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

constexpr int kHelpContext = 7;
// Rows are 405 twips apart from 330 down: row 7, the Monday row, is at 330 + 405 * 7 = 3165 twips.
constexpr int kRowTop = 330;
constexpr int kRowStep = 405;
constexpr int kLeftColumn = 150;
constexpr int kRightColumn = 3255;
constexpr int kOptionWidth = 3030;

}  // namespace

frmThisWeek::frmThisWeek(const WindowContext& context, QWidget* parent)
    : QDialog(parent), context_(context), state_(context.State) {
  SetUpFixedDialog(this, windows::frmThisWeek, QStringLiteral("This Weeks Matchups"), 6600, 4500);
  CreateControls();
  gameChosen_ = false;
  // The same flag is set again on every week change in SpinButton1_Spin.
  state_.MatchupStale = true;
  CenterForm(this);
  // shownWeek_ is zero-based while CurrentWeek counts from 1; ListWeek adds the 1 back when it
  // asks for captions.
  shownWeek_ = state_.CurrentWeek - 1;
  lblWeek->setText(ToQString(WeekText(state_.CurrentWeek, WeekTextForm::Plain)));
  ListWeek();
  SetHourglass(false);
}

void frmThisWeek::CreateControls() {
  const FormBuilder form(this);
  Frame1 = form.Frame("Frame1", "This  Weeks  Matchups", {120, 60, 6360, 3660},
                      {.Points = 9.75, .Bold = true});
  const FormBuilder inFrame = form.In(Frame1);
  games_ = new QButtonGroup(this);
  const Look optionLook{.Points = 8.25, .Bold = true};
  for (int s = 0; s < kSlots; ++s) {
    // Two columns, even slots left and odd right; the Monday game alone on the last row.
    const int row = s / 2;
    const int left = s % 2 == 0 ? kLeftColumn : kRightColumn;
    OpGame[static_cast<std::size_t>(s)] =
        inFrame.Option(IndexedName("OpGame", s), {},
                       {left, kRowTop + kRowStep * row, kOptionWidth, 300}, optionLook);
    // The button id is the slot number, so idClicked hands OpGame_Click the slot that indexes the
    // week's games.
    games_->addButton(OpGame[static_cast<std::size_t>(s)], s);
  }
  lblMonday = inFrame.Label(
      "lblMonday", "Mondays Game", {kRightColumn + 240, kRowTop + kRowStep * 7, 2400, 300},
      {.Points = 8.25, .Bold = true, .Italic = true, .Color = QColor(128, 0, 0)});

  Label1 = form.Label("Label1", "Week", {150, 3900, 630, 300},
                      {.Points = 9.75, .Bold = true, .Align = Qt::AlignRight | Qt::AlignVCenter});
  lblWeek = form.Label("lblWeek", {}, {870, 3900, 450, 300},
                       {.Points = 9.75,
                        .Bold = true,
                        .Align = Qt::AlignRight | Qt::AlignVCenter,
                        .Color = Qt::black,
                        .Background = Qt::white,
                        .Border = Outline::Sunken});
  SpinButton1 = form.Spin("SpinButton1", {1380, 3855, 255, 375});
  cmdCancel = form.Button("cmdCancel", "Exit", {1980, 3855, 1260, 420});
  cmdHelp = form.Button("cmdHelp", "Help", {3360, 3855, 1260, 420});
  cmdView = form.Button("cmdView", "View  Matchup", {4740, 3855, 1740, 420});

  connect(games_, &QButtonGroup::idClicked, this, &frmThisWeek::OpGame_Click);
  connect(SpinButton1, &SpinButton::stepped, this, &frmThisWeek::SpinButton1_Spin);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdHelp, &QPushButton::clicked, this, [this] { ShowHelpTopic(kHelpContext, this); });
  connect(cmdView, &QPushButton::clicked, this, &frmThisWeek::cmdView_Click);
}

// The options of the shown week: a slot with a game shows its caption, one without is hidden.
void frmThisWeek::ListWeek() {
  const auto captions = ThisWeekCaptions(state_.SeasonGames, state_.TeamLocation, shownWeek_ + 1);
  for (int s = 0; s < kSlots; ++s) {
    QRadioButton* option = OpGame[static_cast<std::size_t>(s)];
    const auto& caption = captions[static_cast<std::size_t>(s)];
    if (caption) option->setText(ToQString(*caption));
    // A hidden option cannot be clicked, so OpGame_Click only sees slots that have a caption in
    // the shown week.
    option->setVisible(caption.has_value());
  }
}

void frmThisWeek::ClearChoice() {
  // An exclusive group does not let its checked button be unchecked, so exclusivity is off while
  // every option is cleared.
  games_->setExclusive(false);
  for (QRadioButton* option : OpGame) option->setChecked(false);
  games_->setExclusive(true);
  gameChosen_ = false;
}

void frmThisWeek::SpinButton1_Spin(int delta) {
  // When the step is refused, the week, the choice and the options stay as they were.
  if (!StepCurrentWeek(state_, lblWeek, delta)) return;
  state_.MatchupStale = true;
  ClearChoice();
  shownWeek_ = state_.CurrentWeek - 1;
  ListWeek();
}

void frmThisWeek::OpGame_Click(int slot) {
  gameChosen_ = true;
  const GameRecord& game =
      state_.SeasonGames[static_cast<std::size_t>(shownWeek_)][static_cast<std::size_t>(slot)];
  state_.MatchupAway = game.AwayTeam;
  state_.MatchupHome = game.HomeTeam;
}

// The matchup window opens without waiting for it; it hides this window while it is open and
// shows it again when it closes.
void frmThisWeek::cmdView_Click() {
  if (!gameChosen_) {
    ShowMessage(QStringLiteral("You first need to select a game matchup."),
                QStringLiteral("The QUARVELL"), MsgIcon::Exclamation);
    return;
  }
  auto* matchup = new frmMatchup(context_, this, parentWidget());
  // The matchup window deletes itself when closed, and matchup_ is a QPointer, so Matchup() then
  // returns null.
  matchup->setAttribute(Qt::WA_DeleteOnClose);
  matchup->setWindowModality(Qt::ApplicationModal);
  matchup_ = matchup;
  matchup->show();
}

int frmThisWeek::exec() {
  setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
  show();
  // The loop ends on finished, whatever hides or shows the window meanwhile; result() is the code
  // passed to done.
  loop.exec(QEventLoop::DialogExec);
  return result();
}

}  // namespace quarvell
