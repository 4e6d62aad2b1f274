/*
 * A Sports Box window: a grid of owner boxes, ten per row, with the digits 0 to 9 along the top
 * and the left. Beside it are a player list, the chosen game's teams and scores, and the box
 * winner. Every change goes through box_, and ShowBox then redraws the grid, the digits, the game,
 * the winner and the week from it. The player list is redrawn by ShowList. Fill options deal the
 * players into the boxes, and players can also be dragged from the list onto a box or onto the
 * bin. The drag is driven by an event filter on the list's viewport, with Label4 as a strip that
 * follows the pointer. OK saves the owners and settings and closes. Cancel or Escape asks first
 * when box_ has a question about unsaved changes.
 */
#include "sidepools/ui/sports_box_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>

#include "data/program_state.h"
#include "output/report_printing.h"
#include "output/ui/copies_window.h"
#include "platform/qt/input_box.h"
#include "platform/qt/message_box.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "platform/random_source.h"
#include "sidepools/sports_box_printout.h"
#include "widgets/ui/fast_line_list.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/load_problem_boxes.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

constexpr int kHelpContext = 8;
// Boxes are 315 twips square on a 345 step, which leaves a 30-twip gap between neighbours.
constexpr int kBoxSize = 315;
constexpr int kBoxStep = 345;
constexpr int kGridLeft = 1005;
constexpr int kGridTop = 1260;
// Indexed one letter at a time to label the columns. The away letters use a literal of the same
// length.
constexpr const char* kHomeLetters = "HOMETEAM";

// A football, drawn for the two decorations beside the spinners.
QPixmap FootballPicture(int size) {
  // The football is an ellipse 90% wide and 54% high, turned 30 degrees, with a white seam and
  // five short crossing laces.
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(size / 2.0, size / 2.0);
  p.rotate(-30);
  p.setPen(QPen(QColor(60, 30, 10), 1));
  p.setBrush(QColor(140, 70, 25));
  p.drawEllipse(QRectF(-size * 0.45, -size * 0.27, size * 0.9, size * 0.54));
  p.setPen(QPen(Qt::white, std::max(1.0, size / 20.0)));
  p.drawLine(QPointF(-size * 0.18, 0), QPointF(size * 0.18, 0));
  for (int i = -2; i <= 2; ++i)
    p.drawLine(QPointF(i * size * 0.07, -size * 0.07), QPointF(i * size * 0.07, size * 0.07));
  return picture;
}

// A waste bin: drop a player here to remove him from the list.
QPixmap WasteBinPicture(int size) {
  // The bin is drawn as a tapered body, a lid and a handle, with three vertical ridges, scaled to
  // size.
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = size;
  p.setPen(QPen(QColor(40, 40, 40), std::max(1.0, w / 24)));
  p.setBrush(QColor(170, 175, 180));
  QPainterPath body;
  body.moveTo(w * 0.22, w * 0.30);
  body.lineTo(w * 0.78, w * 0.30);
  body.lineTo(w * 0.70, w * 0.92);
  body.lineTo(w * 0.30, w * 0.92);
  body.closeSubpath();
  p.drawPath(body);
  p.drawRect(QRectF(w * 0.15, w * 0.18, w * 0.70, w * 0.10));
  p.drawRect(QRectF(w * 0.40, w * 0.10, w * 0.20, w * 0.08));
  for (double x : {0.38, 0.50, 0.62})
    p.drawLine(QPointF(w * x, w * 0.38), QPointF(w * x, w * 0.84));
  return picture;
}

}  // namespace

frmOffBar::frmOffBar(const WindowContext& context, QWidget* parent)
    : QDialog(parent),
      context_(context),
      state_(context.State),
      box_(context.State.SeasonGames, context.State.TeamLocation) {
  SetUpFixedDialog(this, windows::frmOffBar, QStringLiteral("Dur Everiv Ozidez Azu"), 9060, 6345);
  CreateControls();
  CenterForm(this, 250);
  LoadBox();
  // The keyboard starts on the player list, where a stray key changes nothing: an arrow on a
  // spinner steps the game or the week, on the fill options it deals the boxes.
  lstPlayer->setFocus();
  SetHourglass(false);
}

void frmOffBar::CreateControls() {
  const FormBuilder form(this);
  SSFrame1 = form.Frame("SSFrame1", "Ror Irezud Urez Sports Box", {210, 30, 5445, 5295});
  const FormBuilder grid = form.In(SSFrame1);
  const Look boxLook{.Family = "MS Sans Serif",
                     .Points = 8.25,
                     .Align = Qt::AlignCenter,
                     .Color = Qt::black,
                     .Background = Qt::white,
                     .Border = Outline::Box};
  // Box b sits in column b % 10 and row b / 10. For example, box 23 is at left 1005 + 3 × 345 =
  // 2040 and top 1260 + 2 × 345 = 1950.
  for (int b = 0; b < kBoxes; ++b) {
    lblBox[b] = grid.Label(
        IndexedName("lblBox", b), {},
        {kGridLeft + kBoxStep * (b % 10), kGridTop + kBoxStep * (b / 10), kBoxSize, kBoxSize},
        boxLook);
    // The filter catches double-clicks on a box to show its owner.
    lblBox[b]->installEventFilter(this);
  }
  const Look digitLook{.Family = "MS Sans Serif",
                       .Points = 13.5,
                       .Bold = true,
                       .Align = Qt::AlignCenter,
                       .Color = Qt::black};
  const Look letterLook{.Family = "Arial",
                        .Points = 9.75,
                        .Bold = true,
                        .Align = Qt::AlignCenter,
                        .Color = QColor(192, 0, 0)};
  for (int i = 0; i < 10; ++i) {
    lblTop[i] = grid.Label(IndexedName("lblTop", i), {},
                           {kGridLeft + kBoxStep * i, 900, kBoxSize, 345}, digitLook);
    lblLeft[i] = grid.Label(IndexedName("lblLeft", i), {},
                            {600, kGridTop + kBoxStep * i, 345, kBoxSize}, digitLook);
    // The digit labels are filtered for double-clicks, which let the user type a digit.
    lblTop[i]->installEventFilter(this);
    lblLeft[i]->installEventFilter(this);
  }
  // HOME TEAM over columns 0-3 and 5-8, AWAY TEAM beside rows 0-3 and 5-8.
  for (int i = 0; i < 8; ++i) {
    // Column 4 is skipped. For example, i = 4 (the T of TEAM) goes to slot 5, and i = 7 goes to
    // slot 8.
    const int slot = i < 4 ? i : i + 1;
    const QString letter{QChar(kHomeLetters[i])};
    lblHome[i] = grid.Label(IndexedName("lblHome", i), letter,
                            {kGridLeft + kBoxStep * slot, 630, kBoxSize, 270}, letterLook);
    lblAway[i] = grid.Label(IndexedName("lblAway", i), QString(QChar("AWAYTEAM"[i])),
                            {300, kGridTop + kBoxStep * slot, 270, kBoxSize}, letterLook);
  }
  const Look small{.Family = "MS Sans Serif", .Points = 8.25, .Bold = true, .Color = Qt::black};
  const Look valueLook{.Family = "MS Sans Serif",
                       .Points = 9.75,
                       .Bold = true,
                       .Align = Qt::AlignCenter,
                       .Color = Qt::black,
                       .Background = Qt::white,
                       .Border = Outline::Sunken};
  lblGame1 = grid.Label(IndexedName("lblGame", 1), "USE GAME", {780, 4920, 1110, 255}, small);
  lblGameNo = grid.Label("lblGameNo", {}, {1950, 4890, 240, 300}, valueLook);
  SpinButton2 = grid.Spin("SpinButton2", {2190, 4830, 255, 375});
  Label2 = grid.Label("Label2", "WEEK", {3150, 4920, 690, 255}, small);
  lblWeek = grid.Label("lblWeek", {}, {3900, 4890, 240, 300}, valueLook);
  SpinButton1 = grid.Spin("SpinButton1", {4140, 4830, 255, 375});
  Image1 = grid.Label("Image1", {}, {90, 4770, 480, 480});
  Image2 = grid.Label("Image2", {}, {4800, 4710, 480, 480});
  // The images are sized from the labels' pixel widths, which exist only once the labels are
  // placed.
  for (QLabel* image : {Image1, Image2}) image->setPixmap(FootballPicture(image->width()));

  opOPB = form.Option("opOPB", "One Per Box", {240, 5400, 2880, 255});
  opOPBox = form.Option("opOPBox", "One Per Box + Randomize", {240, 5700, 2880, 255});
  opGrid = form.Option("opGrid", "Totally Randomized Grid", {240, 6000, 2880, 255});
  opDigits = form.Option("opDigits", "Randomize NFL Digits", {3210, 5400, 2445, 255});
  OpEqual = form.Option("OpEqual", "Equal Number", {3210, 5700, 2445, 255});
  OpREqual = form.Option("OpREqual", "Equal + Randomize", {3210, 6000, 2445, 255});
  // The group makes the six fill options exclusive. An exclusive group will not let its checked
  // button be unchecked, which is why TurnOffOptions and RunFill drop exclusivity around
  // setChecked(false).
  options_ = new QButtonGroup(this);
  for (QRadioButton* o : {opOPB, opOPBox, opGrid, opDigits, OpEqual, OpREqual})
    options_->addButton(o);

  lstPlayer = form.LineList("lstPlayer", {5880, 120, 2955, 1980},
                            {.Family = "Courier New", .Points = 9.75});
  // Mouse events of a list go to its viewport, not to the list itself, so the drag is watched
  // there.
  lstPlayer->viewport()->installEventFilter(this);
  cmdSave = form.Button("cmdSave", "Save Players to File", {6060, 2250, 2595, 390});
  SSFrame2 = form.Frame("SSFrame2", "Box Winner", {5880, 2790, 2955, 855});
  lblWinner = form.In(SSFrame2).Label("lblWinner", {}, {120, 330, 2715, 345},
                                      {.Family = "Courier New",
                                       .Points = 9.75,
                                       .Align = Qt::AlignCenter,
                                       .Color = Qt::black,
                                       .Background = Qt::white,
                                       .Border = Outline::Box});
  const Look team{.Family = "MS Sans Serif", .Points = 8.25, .Bold = true, .Color = Qt::black};
  Look score = team;
  score.Align = Qt::AlignRight | Qt::AlignVCenter;
  lblAwayTeam = form.Label("lblAwayTeam", {}, {5910, 3840, 1620, 285}, team);
  lblAwaySc = form.Label("lblAwaySc", {}, {7590, 3810, 480, 285}, score);
  Label1 = form.Label("Label1", "Away", {8130, 3810, 690, 285}, team);
  lblHomeTeam = form.Label("lblHomeTeam", {}, {5910, 4290, 1620, 285}, team);
  lblHomeSc = form.Label("lblHomeSc", {}, {7590, 4230, 480, 285}, score);
  Label3 = form.Label("Label3", "Home", {8100, 4260, 720, 285}, team);
  Picture1 = form.Label("Picture1", {}, {8280, 4770, 480, 480}, {.Border = Outline::Sunken});
  Picture1->setPixmap(WasteBinPicture(Picture1->width()));
  Picture1->setToolTip(QStringLiteral("Drop a player here to remove him from the list"));
  cmdImport = form.Button("cmdImport", "&Import", {5880, 4890, 1035, 390});
  cmdAdd = form.Button("cmdAdd", "&Add", {7020, 4890, 1035, 390});
  cmdReset = form.Button("cmdReset", "&Reset", {5880, 5370, 1035, 390});
  cmdClear = form.Button("cmdClear", "&Clear", {7020, 5370, 1035, 390});
  cmdHelp = form.Button("cmdHelp", "&Help", {8160, 5340, 765, 390});
  cmdCancel = form.Button("cmdCancel", "&Cancel", {5880, 5850, 1035, 390});
  cmdPrint = form.Button("cmdPrint", "&Print", {7020, 5850, 1035, 390});
  cmdOK = form.Button("cmdOK", "&OK", {8160, 5850, 765, 390});
  // Label4 is the strip dragged with the pointer. Being transparent to the mouse, it is passed
  // over by childAt, so ControlAt finds the control beneath it. It stays hidden until a drag
  // starts.
  Label4 = form.Label("Label4", {}, {5880, 120, 300, 255},
                      {.Background = QColor(0, 0, 128), .Border = Outline::Box});
  Label4->setAttribute(Qt::WA_TransparentForMouseEvents);
  Label4->hide();

  // The controls over which a dragged player shows the no-drop pointer.
  noDropControls_ = {this,      SSFrame1, SSFrame2, cmdSave,   cmdAdd,      cmdImport,   cmdHelp,
                     cmdClear,  cmdReset, cmdPrint, cmdOK,     cmdCancel,   SpinButton1, lblWeek,
                     Label2,    Image1,   Image2,   lblWinner, lblAwayTeam, lblHomeTeam, lblAwaySc,
                     lblHomeSc, Label1,   Label3,   opOPB,     opOPBox,     opGrid,      opDigits};
  // Only the controls listed here show the forbidden pointer. A drag over any other control keeps
  // the normal pointer.
  for (int i = 0; i < 10; ++i) noDropControls_.insert({lblTop[i], lblLeft[i]});
  for (int i = 0; i < 8; ++i) noDropControls_.insert({lblHome[i], lblAway[i]});

  connect(SpinButton1, &SpinButton::stepped, this, &frmOffBar::SpinButton1_Spin);
  connect(SpinButton2, &SpinButton::stepped, this, &frmOffBar::SpinButton2_Spin);
  // Each fill runs only when the click left its option checked (see RunFill).
  connect(opOPB, &QRadioButton::clicked, this, [this] { RunFill(opOPB, BoxFill::OnePerBox); });
  connect(opOPBox, &QRadioButton::clicked, this,
          [this] { RunFill(opOPBox, BoxFill::OnePerBoxRandom); });
  connect(opGrid, &QRadioButton::clicked, this, [this] { RunFill(opGrid, BoxFill::Grid); });
  connect(OpEqual, &QRadioButton::clicked, this,
          [this] { RunFill(OpEqual, BoxFill::EqualNumber); });
  connect(OpREqual, &QRadioButton::clicked, this,
          [this] { RunFill(OpREqual, BoxFill::EqualRandom); });
  connect(opDigits, &QRadioButton::clicked, this, [this] { RunDigitShuffle(); });
  connect(cmdImport, &QPushButton::clicked, this, &frmOffBar::cmdImport_Click);
  connect(cmdAdd, &QPushButton::clicked, this, &frmOffBar::cmdAdd_Click);
  connect(cmdSave, &QPushButton::clicked, this, &frmOffBar::cmdSave_Click);
  connect(cmdClear, &QPushButton::clicked, this, &frmOffBar::cmdClear_Click);
  connect(cmdReset, &QPushButton::clicked, this, &frmOffBar::cmdReset_Click);
  connect(cmdHelp, &QPushButton::clicked, this, [this] { ShowHelpTopic(kHelpContext, this); });
  connect(cmdCancel, &QPushButton::clicked, this, &frmOffBar::reject);
  connect(cmdPrint, &QPushButton::clicked, this, &frmOffBar::cmdPrint_Click);
  connect(cmdOK, &QPushButton::clicked, this, &frmOffBar::cmdOK_Click);
}

void frmOffBar::LoadBox() {
  // Settings come from the INI file; players and owners come from the program folder.
  const BoxSettings settings = LoadBoxSettings(state_.IniFile);
  BoxPlayersLoad players = LoadBoxPlayers(state_.ProgramFolder);
  BoxOwnersLoad owners = LoadBoxOwners(state_.ProgramFolder);
  std::vector<LoadResult> problems;
  // A load is reported only when state_.Protected notes it or lists its file. Other load problems
  // are not shown.
  for (const LoadResult* load : {&players.Result, &owners.Result})
    if (state_.Protected.Note(*load) || state_.Protected.Contains(load->File))
      problems.push_back(*load);
  // The box is loaded before the problem boxes appear. The list and grid are drawn only after
  // those boxes are dismissed.
  box_.Load(settings, players.Players, owners.Owners, state_.CurrentWeek);
  ShowLoadProblems(problems);
  ShowList();
  ShowBox();
}

void frmOffBar::ShowList() {
  lstPlayer->SetLines(box_.List().Count(),
                      [this](int i) { return ToQString(box_.List().Item(i).Text); });
}

void frmOffBar::ShowBox() {
  for (int b = 0; b < kBoxes; ++b) lblBox[b]->setText(ToQString(box_.BoxLabels()[b]));
  for (int i = 0; i < 10; ++i) {
    lblTop[i]->setText(ToQString(box_.TopLabels()[i]));
    lblLeft[i]->setText(ToQString(box_.LeftLabels()[i]));
  }
  const BoxGame& game = box_.Game();
  lblHomeTeam->setText(ToQString(game.HomeTeam));
  lblAwayTeam->setText(ToQString(game.AwayTeam));
  lblHomeSc->setText(QString::number(game.HomeScore));
  lblAwaySc->setText(QString::number(game.AwayScore));
  lblWinner->setText(ToQString(box_.Winner()));
  lblWeek->setText(QString::number(box_.Week()));
  lblGameNo->setText(ToQString(box_.GameNumberText()));
}

void frmOffBar::TurnOffOptions(bool digitsToo) {
  // Exclusivity is off while unchecking, so every option can be left unchecked. It is turned back
  // on afterwards.
  options_->setExclusive(false);
  for (QRadioButton* o : {opOPB, opOPBox, opGrid, OpEqual, OpREqual}) o->setChecked(false);
  if (digitsToo) opDigits->setChecked(false);
  options_->setExclusive(true);
}

void frmOffBar::RunFill(QRadioButton* option, BoxFill fill) {
  // If the click left the option unchecked, nothing is dealt.
  if (!option->isChecked()) return;
  // RunBoxFill is given a source of random numbers. When it fails, the option is unchecked again
  // and the no-players message is shown. The grid on screen is then not redrawn.
  if (!RunBoxFill(box_, fill, [] { return RandomUnit(); })) {
    options_->setExclusive(false);
    option->setChecked(false);
    options_->setExclusive(true);
    ShowMessage(QString::fromLatin1(kNoPlayersText), QString::fromLatin1(kNoPlayersTitle),
                MsgIcon::Exclamation);
    return;
  }
  ShowBox();
}

void frmOffBar::RunDigitShuffle() {
  // Reshuffling the digits leaves the fill options as they are.
  if (!opDigits->isChecked()) return;
  ShuffleDigits(box_, [] { return RandomUnit(); });
  ShowBox();
}

void frmOffBar::SpinButton1_Spin(int delta) {
  // A refused week step only beeps. Otherwise all options, the digits option included, are
  // unchecked. The new week is copied into state_.CurrentWeek so the rest of the program follows
  // it.
  if (!box_.StepWeek(delta)) {
    Beep();
    return;
  }
  TurnOffOptions(true);
  state_.CurrentWeek = box_.Week();
  ShowBox();
}

void frmOffBar::SpinButton2_Spin(int delta) {
  // A game step changes neither the options nor the current week.
  if (!box_.StepGame(delta)) {
    Beep();
    return;
  }
  ShowBox();
}

void frmOffBar::DigitLabel_DblClick(bool top, int index) {
  const QString answer =
      InputBox(QString::fromLatin1(kDigitInputPrompt), QString::fromLatin1(kDigitInputTitle));
  // The typed text goes to box_ unchanged. A refusal shows a critical box and leaves the grid as
  // drawn.
  if (!box_.TypeDigit(top, index, FromQString(answer))) {
    ShowMessage(QString::fromLatin1(kDigitRefusalText), QString::fromLatin1(kDigitRefusalTitle),
                MsgIcon::Critical);
    return;
  }
  ShowBox();
}

void frmOffBar::Box_DblClick(int box) {
  ShowMessage(ToQString(box_.OwnerName(box)), QStringLiteral("Box Owner"), MsgIcon::None);
}

void frmOffBar::cmdImport_Click() {
  // The list is redrawn only when Import reports at least one player added.
  if (box_.List().Import(state_.PoolPlayers) > 0) ShowList();
}

void frmOffBar::cmdAdd_Click() {
  const QString answer = InputBox(QString::fromLatin1(kAddInputPrompt),
                                  QString::fromLatin1(kAddInputTitle), {}, kBoxNameLength);
  // The issued ids are gathered once, so Add and the refusal text see the same set.
  const IssuedIds issued = ProgramIssuedIds(state_);
  switch (box_.Add(FromQString(answer), state_.BoxPlayers, issued)) {
    case AddOutcome::Added:
      ShowList();
      break;
    case AddOutcome::Refused:
      // When the ids came from an unknown file, the refusal names that file. Otherwise it shows
      // the standard refusal text.
      ShowMessage(issued.UnknownFile() ? ToQString(UnknownIdsText(*issued.UnknownFile()))
                                       : QString::fromLatin1(kAddRefusalText),
                  QString::fromLatin1(kAddInputTitle), MsgIcon::Exclamation);
      break;
    case AddOutcome::Blank:
      break;
  }
}

void frmOffBar::cmdSave_Click() {
  // Only the player list is saved here. The owners and settings are saved by SaveBoxes.
  ReportSave(SaveBoxPlayers(state_, box_.List().Records(), state_.BoxPlayers).Result());
}

void frmOffBar::cmdClear_Click() {
  // Clear keeps the digits option checked, while Reset below unchecks it too.
  TurnOffOptions(false);
  box_.Clear();
  ShowBox();
}

void frmOffBar::cmdReset_Click() {
  TurnOffOptions(true);
  box_.Reset();
  ShowBox();
}

bool frmOffBar::SaveBoxes() {
  const FilesSave saved =
      SaveBoxOwnersAndSettings(state_, box_.Owners(), box_.SettingsForSave(), state_.BoxPlayers);
  // box_ learns the save outcome before it is reported, so UnsavedQuestion can see what was saved.
  box_.Saved(saved);
  // The result tells cmdOK_Click and the close question whether the window may close.
  return ReportSave(saved.Result());
}

void frmOffBar::cmdOK_Click() {
  // A failed save keeps the window open.
  if (SaveBoxes()) QDialog::accept();
}

void frmOffBar::reject() {
  const CloseQuestion* question = box_.UnsavedQuestion();
  // With no question the window closes at once. Otherwise it closes only when AskToSaveChanges
  // returns true, with SaveBoxes as its save step.
  if (!question || AskToSaveChanges(*question, [this] { return SaveBoxes(); })) QDialog::reject();
}

void frmOffBar::cmdPrint_Click() {
  CopiesRequest request;
  {
    frmCopies copies(state_, request, this);
    copies.exec();
  }
  // Nothing is printed unless the copies dialog asked to go to the printer.
  if (!request.GoToPrinter) return;
  const SportsBoxPage page = MakeSportsBoxPage(box_);
  state_.Printer.JobName = PrintJobName("Sports Box");
  const PrintOutcome outcome =
      PrintCopies(state_.Printer, request.Copies,
                  [&](Printer& printer, int) { PrintSportsBoxCopy(printer, page); });
  if (!outcome.Ok)
    ShowMessage(ToQString(outcome.Error), QString::fromLatin1(kPrintFailureTitle),
                MsgIcon::Exclamation);
}

bool frmOffBar::eventFilter(QObject* watched, QEvent* event) {
  // Every event of the list's viewport goes to ListMouse, not just double-clicks.
  if (watched == lstPlayer->viewport()) return ListMouse(event);
  // Double-clicks on digit labels and boxes are consumed. Other events go to the base filter.
  if (event->type() == QEvent::MouseButtonDblClick) {
    for (int i = 0; i < 10; ++i) {
      if (watched == lblTop[i]) {
        DigitLabel_DblClick(true, i);
        return true;
      }
      if (watched == lblLeft[i]) {
        DigitLabel_DblClick(false, i);
        return true;
      }
    }
    for (int b = 0; b < kBoxes; ++b) {
      if (watched == lblBox[b]) {
        Box_DblClick(b);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool frmOffBar::ListMouse(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // The press is passed on (false), so the list also handles it. The pressed row becomes
      // current first.
      pressed_ = true;
      pressPos_ = mouse->position().toPoint();
      const QModelIndex index = lstPlayer->indexAt(pressPos_);
      if (index.isValid()) lstPlayer->setCurrentRow(index.row());
      return false;
    }
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (!pressed_ || mouse->buttons() == Qt::NoButton) return false;
      if (!dragging_) {
        // Moves shorter than the start distance are swallowed, so the list does not drag its own
        // selection. For example, with a press at (10,10) and a move to (12,11), the distance is
        // 3; if that is below the platform distance, nothing happens.
        if ((mouse->position().toPoint() - pressPos_).manhattanLength() <
            QApplication::startDragDistance())
          return true;
        dragging_ = true;
        // The line pressed on; none for the list's empty part, whatever line is current.
        dragItem_ = lstPlayer->indexAt(pressPos_).row();
        // The strip is 300 twips wide and one text line high.
        const int height = fontMetrics().height();
        Label4->resize(TwipsToPixelsX(300, this), height);
        Label4->show();
        Label4->raise();
      }
      MoveDrag(mouse->globalPosition().toPoint());
      return true;
    }
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // A release without a drag goes on to the list as a normal click.
      pressed_ = false;
      if (!dragging_) return false;
      dragging_ = false;
      Label4->hide();
      noDrop_ = false;
      // The pointer is reset on the viewport because the viewport got the press and keeps the
      // mouse until release.
      lstPlayer->viewport()->unsetCursor();
      Drop(mouse->globalPosition().toPoint());
      return true;
    }
    default:
      return false;
  }
}

QWidget* frmOffBar::ControlAt(const QPoint& globalPos) const {
  // childAt gives the deepest child under the point. Empty space counts as the window itself.
  QWidget* w = childAt(mapFromGlobal(globalPos));
  return w ? w : const_cast<frmOffBar*>(this);
}

void frmOffBar::MoveDrag(const QPoint& globalPos) {
  // The strip travels with the pointer, centred on it, over the list and the grid alike; it
  // lets the mouse through, so the control under the pointer is the one beneath it.
  const QPoint at = mapFromGlobal(globalPos);
  Label4->move(at.x() - Label4->width() / 2, at.y() - Label4->height() / 2);
  QWidget* over = ControlAt(globalPos);
  // A part of a control (a spin button's arrow, a list's viewport) counts as its control:
  // the control is the widget whose parent is the window or one of its two frames.
  const auto container = [this](const QWidget* w) {
    return w == this || w == SSFrame1 || w == SSFrame2;
  };
  while (over && !container(over) && !container(over->parentWidget())) over = over->parentWidget();
  noDrop_ = over && noDropControls_.count(over) > 0;
  if (noDrop_)
    lstPlayer->viewport()->setCursor(Qt::ForbiddenCursor);
  else
    lstPlayer->viewport()->unsetCursor();
}

void frmOffBar::Drop(const QPoint& globalPos) {
  // The drop target is not walked up to its control, so only the bin label or a box label itself
  // accepts the drop.
  QWidget* target = ControlAt(globalPos);
  if (target == Picture1) {
    // The player is removed only for a row above 0, and the list is redrawn only when Remove
    // succeeds.
    if (dragItem_ > 0 && box_.List().Remove(dragItem_)) ShowList();
    return;
  }
  for (int b = 0; b < kBoxes; ++b) {
    if (target != lblBox[b]) continue;
    // A drag that began on the list's empty part (row -1) assigns no box.
    if (dragItem_ < 0) return;
    box_.DropOnBox(b, dragItem_);
    ShowBox();
    return;
  }
}

}  // namespace quarvell
