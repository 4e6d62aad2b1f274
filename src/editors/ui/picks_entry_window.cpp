/*
 * Runs the picks-entry dialog, which shows one player's picks for the current week in game rows.
 * The list, the week spinner and the quick-pick and confidence buttons all work on entry_, which
 * holds the shown screen; each action edits that screen or commits it, then repaints through
 * ShowScreen. Every action passes gate_ first, which may check the confidence box being left, and
 * Follow carries out the gate's answers, including deferred checks and the duplicate and range
 * questions. The key and focus events of the confidence boxes reach the gate through eventFilter.
 * Closing commits the shown week, asks about unsaved changes and clears the selected player.
 */
#include "editors/ui/picks_entry_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <optional>
#include <type_traits>

#include "data/menu_rules.h"
#include "data/program_state.h"
#include "data/setting_choices.h"
#include "editors/confidence_points.h"
#include "platform/qt/message_box.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "widgets/ui/byte_box_filter.h"
#include "widgets/ui/fast_line_combo.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

// Window sizes and positions are in twips and are converted to pixels where they are used.
constexpr int kWideWidth = 9075;
constexpr int kNarrowWidth = 8200;
constexpr int kHeight = 6165;
constexpr int kNarrowShift = 1020;  // the narrow layout moves the right part this far left
constexpr int kRowLeft = 1050;
// The rows' left edge in the narrow layout, where the hidden Available column would otherwise be.
constexpr int kNarrowRowLeft = 30;

// The top of game row i: fourteen rows, then the Monday-night row apart under its label.
int RowTop(int i) { return i < kMondaySlot ? 360 + 330 * i : 5310; }

int ChoiceIndex(PickChoice choice) {
  // The numbers are the button-group ids given in CreateControls: Away 0, Home 1, None 2. Unset
  // gives -1, so no option is on.
  switch (choice) {
    case PickChoice::Away:
      return 0;
    case PickChoice::Home:
      return 1;
    case PickChoice::None:
      return 2;
    case PickChoice::Unset:
      break;
  }
  return -1;
}

// Moves a control `twips` to the left.
void MoveLeft(QWidget* control, int twips) {
  // Only x changes, and the twips are converted for the control being moved.
  control->move(control->x() - TwipsToPixelsX(twips, control), control->y());
}

// Qt reports the window losing or taking back the keyboard (another window, another program,
// a drop-down list) as a focus change of the control that has it.
bool WindowChange(Qt::FocusReason reason) {
  // Only these two reasons count; a click or a Tab into another control is a real move inside the
  // window.
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

// Runs an action with the signal's arguments when it takes them, else without.
template <typename Action, typename... Args>
void RunAction(const Action& action, const Args&... args) {
  // Decided at compile time: an action that takes the signal's int gets it, and an action that
  // takes nothing is called without arguments, e.g. a no-argument action on clicked(bool).
  if constexpr (std::is_invocable_v<const Action&, const Args&...>)
    action(args...);
  else
    action();
}

}  // namespace

void OpenPicksEntry(const WindowContext& context, QWidget* owner) {
  ProgramState& state = context.State;
  // A refusal turns off the hourglass and clears the selected player before the message, and no
  // window opens.
  if (const auto refusal = MenuRefusal(GuardedItem::PicksEntry, state)) {
    SetHourglass(false);
    state.SelectedPlayer = 0;
    ShowMessage(ToQString(refusal->Text), ToQString(refusal->Title), MsgIcon::Exclamation,
                MsgButtons::OK);
    return;
  }
  // The dialog runs modally on the stack. The hourglass goes off after construction, which loads
  // the first player, and before exec blocks.
  frmPicks window(state, owner);
  SetHourglass(false);
  window.exec();
}

frmPicks::frmPicks(ProgramState& state, QWidget* parent)
    : QDialog(parent), state_(state), entry_(state) {
  SetUpFixedDialog(this, windows::frmPicks, QString(), kWideWidth, kHeight);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint);
  // The controls must exist before the load below sets their texts and visibility.
  CreateControls();

  // The load.
  lblFavUnd->setText(SpreadEntryOf(state_.PSEntrys) == SpreadEntry::Favorite
                         ? QStringLiteral(" Favorite Shows Points ")
                         : QStringLiteral(" Underdog Shows Points "));
  // Without a Monday tiebreaker, the Monday label and box stay hidden.
  if (MondayTiebreakOf(state_.SecondaryTB) == MondayTiebreak::None) {
    lblTiebreaker->hide();
    txtMP->hide();
  }
  // The combo gets one line per player in entry_'s list order, each drawn through the callback.
  Combo1->SetLines(
      static_cast<int>(entry_.ListOrder().size()),
      [this](int row) { return ToQString(entry_.ListLine(row)); }, -1);
  const int row = entry_.ListRowOf(state_.SelectedPlayer);
  Combo1->setCurrentIndex(row);
  // The first week is loaded only when the list has players.
  if (!entry_.ListOrder().empty())
    ShowPlayerWeek(entry_.ListOrder()[static_cast<std::size_t>(row)]);
  lblWeek->setText(QString::number(state_.CurrentWeek));
  lblTiebreaker->setText(MondayMeasureOf(state_.MondayPts) == MondayMeasure::TotalPoints
                             ? QStringLiteral("Total Points")
                             : QStringLiteral("Winning Margin"));
  // Confidence pools keep the wide layout. Other pools switch to the narrow layout before
  // centering, so the centering uses the final size.
  if (entry_.Confidence()) {
    CenterForm(this, 100);
  } else {
    UseNarrowLayout();
    CenterForm(this);
  }
}

template <typename Sender, typename Signal, typename Action>
void frmPicks::ConnectAction(Sender* sender, Signal signal, Action action) {
  // The gate runs before every connected action; when it refuses, the action does not run. args
  // are the signal's arguments, passed on only if the action accepts them.
  connect(sender, signal, this, [this, action](auto... args) {
    if (PassGate()) RunAction(action, args...);
  });
}

void frmPicks::CreateControls() {
  const FormBuilder form(this);
  const Look bold{.Points = 8.25, .Bold = true};
  const Look plain{.Points = 8.25};
  const Look small{.Points = 7.5};

  lblHeader = form.Label("lblHeader", "Available", {60, 60, 900, 255}, bold);
  Line1 = form.Add(new QFrame(this), "Line1", {975, 60, 30, 5640});
  Line1->setFrameShape(QFrame::VLine);
  for (int i = 0; i < kSlots; ++i) {
    // Each label shows i + 1 at its row's height; ShowScreen shows it only in confidence pools,
    // and only while that number is available.
    lblNotUsed[i] =
        form.Label(IndexedName("lblNotUsed", i), QString::number(i + 1), {330, RowTop(i), 450, 300},
                   {.Points = 8.25, .Bold = true, .Align = Qt::AlignCenter});
  }
  lblMonNite = form.Label("lblMonNite", "Monday Nite Game", {kRowLeft, 5010, 3000, 270}, bold);

  for (int i = 0; i < kSlots; ++i) {
    Picture1[i] =
        form.Add(new QFrame(this), IndexedName("Picture1", i), {kRowLeft, RowTop(i), 5670, 300});
    const FormBuilder row = form.In(Picture1[i]);
    Text1[i] = row.TextBox(IndexedName("Text1", i), {30, 0, 480, 300},
                           {.Points = 8.25, .Bold = true, .Align = Qt::AlignCenter});
    OpAway[i] = row.Option(IndexedName("OpAway", i), {}, {570, 0, 2160, 300}, plain);
    OpHome[i] = row.Option(IndexedName("OpHome", i), {}, {2760, 0, 2160, 300}, plain);
    OpNone[i] = row.Option(IndexedName("OpNone", i), "None", {4950, 0, 720, 300}, plain);
    // The group makes the three options of a row exclusive, with ids that match ChoiceIndex.
    rowGroups_[i] = new QButtonGroup(this);
    rowGroups_[i]->addButton(OpAway[i], 0);
    rowGroups_[i]->addButton(OpHome[i], 1);
    rowGroups_[i]->addButton(OpNone[i], 2);

    UseByteBoxFilter(Text1[i], kTwoDigitBox);
    // The window watches the box's keys and focus changes in eventFilter.
    Text1[i]->installEventFilter(this);
    // Every text change goes to entry_, whether the user typed it or the program set it;
    // ShowScreen blocks these signals while it sets texts.
    connect(Text1[i], &QLineEdit::textChanged, this,
            [this, i](const QString& text) { entry_.SetConfText(i, FromQString(text)); });
    // The box knows the user's edits (keys, pastes, cuts) from the program's own texts.
    connect(Text1[i], &QLineEdit::textEdited, this, [this] { gate_.BoxEdited(); });
    // clicked fires only for the user's clicks, so options set from the screen do not come back as
    // choices.
    connect(OpAway[i], &QRadioButton::clicked, this,
            [this, i] { entry_.SetChoice(i, PickChoice::Away); });
    connect(OpHome[i], &QRadioButton::clicked, this,
            [this, i] { entry_.SetChoice(i, PickChoice::Home); });
    connect(OpNone[i], &QRadioButton::clicked, this,
            [this, i] { entry_.SetChoice(i, PickChoice::None); });
  }

  Combo1 = form.Add(new FastLineCombo(this), "Combo1", {6780, 60, 2220, 330}, bold);

  frConfidence = form.Frame("frConfidence", "Confidence Points", {6780, 480, 2220, 1110}, bold);
  const FormBuilder conf = form.In(frConfidence);
  CmdPts = conf.Button("CmdPts", "Ra&ndom", {75, 270, 1020, 345}, small);
  cmdCClear = conf.Button("cmdCClear", "Cl&ear", {1125, 270, 1020, 345}, small);
  cmdCAscend = conf.Button("cmdCAscend", "Ascen&d", {75, 660, 1020, 345}, small);
  cmdCDescend = conf.Button("cmdCDescend", "De&scend", {1125, 660, 1020, 345}, small);

  frQuikPix = form.Frame("frQuikPix", "Quick   Picks", {6780, 1680, 2220, 1500}, bold);
  const FormBuilder quick = form.In(frQuikPix);
  cmdGms = quick.Button("cmdGms", "&Random", {75, 270, 1020, 345}, small);
  cmdClear = quick.Button("cmdClear", "C&lear", {1125, 270, 1020, 345}, small);
  cmdHome = quick.Button("cmdHome", "Ho&me", {75, 660, 1020, 345}, small);
  cmdAway = quick.Button("cmdAway", "&Away", {1125, 660, 1020, 345}, small);
  cmdFav = quick.Button("cmdFav", "&Favorites", {75, 1050, 1020, 345}, small);
  cmdUnd = quick.Button("cmdUnd", "&Underdogs", {1125, 1050, 1020, 345}, small);

  lblFavUnd = form.Label("lblFavUnd", {}, {6780, 3270, 2220, 300},
                         {.Points = 8.25, .Align = Qt::AlignCenter, .Border = Outline::Box});
  lblWeeks = form.Label("lblWeeks", "Week", {6780, 3720, 1140, 300}, bold);
  lblWeek = form.Label("lblWeek", {}, {7920, 3720, 480, 300},
                       {.Points = 9.75, .Bold = true, .Align = Qt::AlignRight | Qt::AlignVCenter});
  SpinButton1 = form.Spin("SpinButton1", {8520, 3660, 255, 420});
  lblTiebreaker = form.Label("lblTiebreaker", {}, {6780, 4200, 1650, 300}, bold);
  txtMP = form.TextBox("txtMP", {8520, 4170, 480, 330},
                       {.Points = 8.25, .Bold = true, .Align = Qt::AlignCenter});
  cmdCancel = form.Button("cmdCancel", "&Cancel", {6780, 4650, 2220, 375});
  cmdHelp = form.Button("cmdHelp", "&Help", {6780, 5100, 2220, 375});
  cmdOK = form.Button("cmdOK", "&OK", {6780, 5550, 2220, 420});

  // The Monday box holds two digits as a score box does: a longer text, typed, pasted or shown,
  // keeps its first two.
  UseByteBoxFilter(txtMP, ScoreBoxRule());
  SelectAllTextOnFocus(txtMP);
  cmdCancel->installEventFilter(this);
  // Mouse tracking lets a move over Cancel reach eventFilter with no button held, so the gate can
  // arm again.
  cmdCancel->setMouseTracking(true);

  // Confidence pools only: the "Available" column and the confidence buttons.
  const bool confidence = entry_.Confidence();
  for (QWidget* w : std::initializer_list<QWidget*>{frConfidence, lblHeader, Line1})
    w->setVisible(confidence);

  // Every action passes the gate first.
  ConnectAction(Combo1, &QComboBox::activated, [this](int row) { Combo1_Click(row); });
  ConnectAction(SpinButton1, &SpinButton::stepped, [this](int delta) { SpinButton1_Spin(delta); });
  // The Monday box's text changes are recorded without passing the gate.
  connect(txtMP, &QLineEdit::textChanged, this, &frmPicks::txtMP_Change);
  const std::pair<QPushButton*, QuickPick> quickButtons[] = {
      {cmdGms, QuickPick::Random}, {cmdClear, QuickPick::Clear},   {cmdHome, QuickPick::Home},
      {cmdAway, QuickPick::Away},  {cmdFav, QuickPick::Favorites}, {cmdUnd, QuickPick::Underdogs}};
  for (const auto& [button, pick] : quickButtons)
    ConnectAction(button, &QPushButton::clicked, [this, pick = pick] { QuickPick_Click(pick); });
  const std::pair<QPushButton*, ConfFill> fillButtons[] = {
      {CmdPts, ConfFill::Random}, {cmdCAscend, ConfFill::Ascend}, {cmdCDescend, ConfFill::Descend}};
  for (const auto& [button, fill] : fillButtons)
    ConnectAction(button, &QPushButton::clicked,
                  [this, fill = fill] { ConfidenceFill_Click(fill); });
  ConnectAction(cmdCClear, &QPushButton::clicked, [this] { cmdCClear_Click(); });
  ConnectAction(cmdHelp, &QPushButton::clicked, [this] { cmdHelp_Click(); });
  ConnectAction(cmdOK, &QPushButton::clicked, [this] { cmdOK_Click(); });
  ConnectAction(cmdCancel, &QPushButton::clicked, [this] { cmdCancel_Click(); });
}

// Pools that do not rank by confidence points: narrower, the rows over the hidden column.
void frmPicks::UseNarrowLayout() {
  // The height stays the same; only the width shrinks.
  setFixedSize(TwipsToPixelsX(kNarrowWidth, this), TwipsToPixelsY(kHeight, this));
  // Rows move to a fixed left edge, while the other controls below move left by the shift.
  for (QFrame* row : Picture1) row->move(TwipsToPixelsX(kNarrowRowLeft, row), row->y());
  for (QWidget* w : std::initializer_list<QWidget*>{cmdCancel, frQuikPix, Combo1, cmdOK, cmdHelp,
                                                    SpinButton1, lblWeek, lblMonNite, lblWeeks,
                                                    lblTiebreaker, txtMP, lblFavUnd})
    MoveLeft(w, kNarrowShift);
}

void frmPicks::ShowScreen() {
  // Repaints every row from entry_'s screen.
  const PicksScreen& screen = entry_.Screen();
  const bool confidence = entry_.Confidence();
  for (int i = 0; i < kSlots; ++i) {
    const PickRowScreen& row = screen.Rows[static_cast<std::size_t>(i)];
    Picture1[i]->setVisible(row.Visible);
    // Confidence boxes show only in confidence pools.
    Text1[i]->setVisible(confidence);
    OpAway[i]->setText(ToQString(row.AwayCaption));
    OpHome[i]->setText(ToQString(row.HomeCaption));
    ShowGroupChoice(rowGroups_[i], ChoiceIndex(row.Choice));  // Unset: no option on
    if (confidence) {
      // The blocker keeps textChanged silent, so the text just read from the screen is not sent
      // back through SetConfText.
      const QSignalBlocker block(Text1[i]);
      Text1[i]->setText(ToQString(row.ConfText));
    }
    lblNotUsed[i]->setVisible(confidence && screen.Available[static_cast<std::size_t>(i)]);
  }
}

void frmPicks::ShowPlayerWeek(int player) {
  // The screen is built for the current week and the given player.
  entry_.BuildPlayerWeek(state_.CurrentWeek, player);
  // The new screen's values were not typed: none of them is checked when its box is left.
  gate_.ScreenChanged();
  ShowScreen();
  // The Monday box is filled only here, with a week: a fill clears its edit mark, which the
  // quick picks and the confidence checks leave as the user left it.
  const QSignalBlocker block(txtMP);
  // setText clears the box's modified mark, and the blocker keeps txtMP_Change from firing during
  // the fill.
  txtMP->setText(ToQString(entry_.Screen().MondayText));
  // The commit compares what the box shows with the text of the stored guess.
  entry_.SetMondayText(FromQString(txtMP->text()));
}

void frmPicks::Combo1_Click(int row) {
  // A row of -1 is ignored.
  if (row < 0) return;
  // The shown week is committed first, together with the Monday box's modified mark, before the
  // newly chosen player is loaded.
  entry_.CommitPlayerWeek(state_.CurrentWeek, txtMP->isModified());
  ShowPlayerWeek(entry_.ListOrder()[static_cast<std::size_t>(row)]);
}

void frmPicks::SpinButton1_Spin(int delta) {
  // The commit runs under the old week number, before StepCurrentWeek changes it; only a step that
  // succeeds reloads the same player for the new week.
  entry_.CommitPlayerWeek(state_.CurrentWeek, txtMP->isModified());
  if (StepCurrentWeek(state_, lblWeek, delta)) ShowPlayerWeek(entry_.ShownPlayer());
}

void frmPicks::QuickPick_Click(QuickPick button) {
  // SeasonGames is indexed by week - 1, so CurrentWeek must be at least 1 here.
  const auto& week = state_.SeasonGames[static_cast<std::size_t>(state_.CurrentWeek - 1)];
  // Only a quick pick that altered the screen marks the picks changed; the screen repaints either
  // way.
  if (ApplyQuickPick(button, entry_.MutableScreen(), week)) entry_.MarkChanged();
  ShowScreen();
}

void frmPicks::ConfidenceFill_Click(ConfFill fill) {
  FillConfidence(fill, entry_.MutableScreen(), entry_.Limit());
  // A fill marks the picks changed in every case, unlike the quick picks and Clear.
  entry_.MarkChanged();
  ShowScreen();
}

void frmPicks::cmdCClear_Click() {
  if (ClearConfidence(entry_.MutableScreen())) entry_.MarkChanged();
  ShowScreen();
}

void frmPicks::cmdHelp_Click() {
  ShowMessage(
      QStringLiteral("Before entering player selections, you should configure your pool options "
                     "depending on the type of pool you are running.\r\n\r\n"
                     "The screen display will differ depending on whether you are using "
                     "confidence points or not."),
      QStringLiteral("Entering Player Selections"), MsgIcon::Information, MsgButtons::OK);
}

void frmPicks::txtMP_Change() { entry_.SetMondayText(FromQString(txtMP->text())); }

// Save's result goes through ReportSave, whose bool decides whether OK may close.
bool frmPicks::SavePicks() { return ReportSave(entry_.Save(state_)); }

void frmPicks::cmdOK_Click() {
  entry_.CommitPlayerWeek(state_.CurrentWeek, txtMP->isModified());
  if (!SavePicks()) return;
  // saved_ is set before close, so closeEvent skips the gate and the save question.
  saved_ = true;
  close();
}

void frmPicks::cmdCancel_Click() {
  // Cancel commits the shown week too, so the save question covers its edits.
  entry_.CommitPlayerWeek(state_.CurrentWeek, txtMP->isModified());
  close();
}

void frmPicks::reject() {
  // Escape reaches reject; a refusing gate leaves the window open.
  if (PassGate()) cmdCancel_Click();
}

// Cancel and Escape take the shown week in and then close; the close box comes here at once.
// Both end in the save question.
void frmPicks::closeEvent(QCloseEvent* event) {
  // A close that does not follow a save must pass the gate first.
  if (!saved_ && !PassGate()) {
    event->ignore();
    return;
  }
  // After a save, or with no changes, the window closes without asking; otherwise AskToSaveChanges
  // may run SavePicks and reports whether to close.
  const bool mayClose =
      saved_ || !entry_.PicksChanged() ||
      AskToSaveChanges(
          MakeCloseQuestion("Cancel Player Picks", "The Player Selections have been changed."),
          [this] { return SavePicks(); });
  if (!mayClose) {
    event->ignore();  // the question's Cancel: the window stays with its player
    return;
  }
  // The selected player is cleared on every close that goes ahead, saved or not.
  state_.SelectedPlayer = 0;
  event->accept();
  // QDialog::reject ends exec; frmPicks::reject is skipped so the gate is not asked again.
  QDialog::reject();
}

bool frmPicks::eventFilter(QObject* watched, QEvent* event) {
  if (watched == cmdCancel) {
    // The Cancel guard: a press on Cancel disarms the check of the box being left, a move
    // over it or a release arms it again.
    if (event->type() == QEvent::MouseButtonPress) gate_.CancelPressed();
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonRelease)
      gate_.PointerOnCancel();
    // Returning false lets Cancel still receive every mouse event.
    return false;
  }
  for (int i = 0; i < kSlots; ++i) {
    if (watched != Text1[i]) continue;
    switch (event->type()) {
      case QEvent::KeyPress:
        // Only key presses can be consumed; focus events are passed on after the gate hears of
        // them.
        return Text1_KeyPress(i, static_cast<QKeyEvent*>(event));
      case QEvent::FocusIn:
        Text1_FocusIn(i, static_cast<QFocusEvent*>(event)->reason());
        break;
      case QEvent::FocusOut:
        Text1_FocusOut(i, static_cast<QFocusEvent*>(event)->reason());
        break;
      default:
        break;
    }
    return false;
  }
  // Other watched objects go to the base class's filter.
  return QDialog::eventFilter(watched, event);
}

bool frmPicks::Text1_KeyPress(int row, QKeyEvent* key) {
  // Keys held with Control, Alt or Meta pass through untouched, so access keys still work.
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  char typed = 0;
  if (key->key() == Qt::Key_Backspace) {
    typed = '\b';
  } else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    typed = '\r';
  } else if (key->text().size() == 1 && key->text()[0].isPrint()) {
    // A printable character outside ASCII reaches ConfidenceKey as '?'.
    typed = key->text()[0].unicode() < 0x80 ? static_cast<char>(key->text()[0].unicode()) : '?';
  } else {
    return false;  // moving keys and Tab do what they do
  }
  QLineEdit* box = Text1[row];
  // ConfidenceKey gets the box's text, the number of selected characters, whether the gate is
  // armed and the typed character, and decides what becomes of the key.
  const ConfKeyOutcome outcome = ConfidenceKey(
      FromQString(box->text()), static_cast<int>(box->selectedText().size()), gate_.Armed(), typed);
  switch (outcome.Action) {
    case ConfKeyOutcome::Discard:
      return true;
    case ConfKeyOutcome::Normal:
      return false;  // the box takes the key as an edit of its own
    case ConfKeyOutcome::Replace:
      // Typed over the whole text, so that the box counts it as the user's edit.
      box->selectAll();
      box->insert(ToQString(outcome.Text));
      return true;
  }
  return false;
}

void frmPicks::Text1_FocusIn(int row, Qt::FocusReason reason) {
  // When the window takes the keyboard back onto a box the gate still remembers, nothing more
  // happens.
  if (WindowChange(reason) && gate_.ComesBack(row)) return;
  QLineEdit* box = Text1[row];
  // The zero timer selects the text after the focus event has finished.
  QTimer::singleShot(0, box, [box] { SelectAllText(box); });
  Follow(gate_.BoxFocused());
}

void frmPicks::Text1_FocusOut(int row, Qt::FocusReason reason) {
  // Leaving for another window or a popup only notes the row; no check runs.
  if (WindowChange(reason)) {
    gate_.BoxLeftForAnotherWindow(row);
    return;
  }
  QWidget* next = QApplication::focusWidget();
  // Qt gives Cancel the keyboard before Cancel sees the press that took it.
  if (reason == Qt::MouseFocusReason && next == cmdCancel) gate_.CancelPressed();
  // An access key presses its button without taking the keyboard: the box keeps it, and the
  // action checks the box as it starts.
  const bool actionFollows =
      reason == Qt::MouseFocusReason && (qobject_cast<QPushButton*>(next) || next == Combo1);
  // Whether the box is empty and whether an action follows let the gate decide which check, if
  // any, runs now.
  Follow(gate_.BoxLeft(row, Text1[row]->text().isEmpty(),
                       actionFollows ? Leaving::ToAction : Leaving::Elsewhere));
}

bool frmPicks::PassGate() {
  std::optional<int> focused;
  // Finds which confidence box, if any, has the keyboard.
  for (int i = 0; i < kSlots; ++i)
    if (Text1[i] == focusWidget()) focused = i;
  // With no box focused, the box counts as empty.
  if (Follow(gate_.ActionStarts(focused, !focused || Text1[*focused]->text().isEmpty())))
    return true;
  // A refused player change: the list shows the player still shown.
  Combo1->setCurrentIndex(entry_.ListRowOf(entry_.ShownPlayer()));
  return false;
}

bool frmPicks::Follow(GateAnswer answer) {
  switch (answer.Step) {
    case GateAnswer::GoOn:
      return true;
    case GateAnswer::Stop:
      return false;
    case GateAnswer::CheckWhenSettled:
      // The check waits until pending events are handled, while the action goes on at once.
      QTimer::singleShot(0, this, [this] { Follow(gate_.FocusSettled()); });
      return true;
    case GateAnswer::Check:
      // A hidden window answers false without asking; the gate's reply to the answer is followed
      // in turn.
      return Follow(gate_.BoxAnswered(isVisible() && AskAboutBox(answer.Row)));
  }
  return true;
}

bool frmPicks::AskAboutBox(int row) {
  PicksScreen& screen = entry_.MutableScreen();
  const ConfCheck check = CheckConfidenceBox(screen, row);
  // Correcting gives the box the keyboard back and empties it; clear emits textChanged, so entry_
  // records the empty text.
  auto correct = [this, row] {
    Text1[row]->setFocus(Qt::OtherFocusReason);
    Text1[row]->clear();
  };
  // One question per duplicate: the first Yes corrects the box and ends the check, and a No moves
  // on to the next duplicate.
  for (std::size_t k = 0; k < check.Duplicates.size(); ++k) {
    if (ShowMessage(QString::fromLatin1(kDuplicateText), QString::fromLatin1(kDuplicateTitle),
                    MsgIcon::Critical, MsgButtons::YesNo) == MsgResult::Yes) {
      correct();
      return true;
    }
  }
  // This is reached only when there are no duplicates or each duplicate question was answered No;
  // a Yes here corrects the box, and either answer returns true.
  if (check.OutOfRange) {
    const ConfRange range{screen.MinConfValue, screen.MaxConfValue};
    if (ShowMessage(ToQString(OutOfRangeText(range)), QString::fromLatin1(kRangeTitle),
                    MsgIcon::Information, MsgButtons::YesNo) == MsgResult::Yes)
      correct();
    return true;
  }
  // The value is kept: it is marked used, and the repaint hides its Available label.
  MarkValueUsed(screen, check.Value);
  ShowScreen();
  // True only when duplicates were found and each question about them was answered No.
  return !check.Duplicates.empty();
}

}  // namespace quarvell
