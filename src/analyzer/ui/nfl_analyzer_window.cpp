/*
 * The analyzer window builds the dialog's controls and passes option, check-box, spin and button
 * events on to NflAnalyzer and the marquee state. After each run it refreshes the team list and
 * the Hits combo from the analyzer. The two change boxes are checked against -100..100 when they
 * lose the focus. When the focus goes to a button by mouse or access key, that button's handler
 * does the check through CheckLeftChangeBox instead: on a bad value it restores the option marks
 * shown before the click and refuses the action. The lamp panel is released in done as the dialog
 * closes.
 */
#include "analyzer/ui/nfl_analyzer_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <utility>

#include "analyzer/analyzer_report.h"
#include "analyzer/ui/analyzer_picture.h"
#include "data/program_state.h"
#include "output/ui/output_dialog_look.h"
#include "output/ui/report_writers.h"
#include "platform/qt/message_box.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "widgets/marquee/ui/marqo_electronic_display.h"
#include "widgets/marquee/ui/marquee_operations.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

constexpr int kHelpContext = 9;
// The lamp panel's colours as Windows values (red in the low byte): dark blue and cyan.
constexpr long kBoardPanelColor = 0x800000;
constexpr long kBoardLampColor = 0xFFFF00;
constexpr int kFormWidth = 9510;
constexpr int kFormHeight = 6360;
constexpr int kPictureSize = 1620;
constexpr const char* kNflCaption = "The   NFL   Analyzer";

// The keys a change box takes: digits, the signs and backspace. Keys that type nothing
// (arrows, Delete, Tab) and the editing shortcuts (Ctrl+V, Ctrl+C) are not typing.
bool TypesAllowedKey(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Backspace) return true;
  // Ctrl and Meta shortcuts pass, so pasted text is not filtered here; only the range check when
  // the box loses the focus looks at it.
  if (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return true;
  const QString text = key.text();
  // Keys with no text or with non-printing text (arrows, Delete, Tab) pass, so editing and moving
  // through the box still work.
  if (text.isEmpty() || !text.at(0).isPrint()) return true;
  for (const QChar c : text)
    if (!c.isDigit() && c != u'+' && c != u'-') return false;
  return true;
}

QString Plain(int week) { return QString::number(week); }

}  // namespace

frmAnalyze::frmAnalyze(ProgramState& state, QWidget* parent)
    : QDialog(parent),
      state_(state),
      analyzer_(state),  // the one run of the load, with the first options
      marquee_(state.SeasonGames, state.TeamLocation, state.CurrentWeek, GetColorCount()) {
  SetUpFixedDialog(this, windows::frmAnalyze, QString::fromLatin1(kAnalyzerTitle), kFormWidth,
                   kFormHeight);
  MakeBorderlessDialog(*this);  // no control box, the frame's caption stands for a title
  CreateControls();

  CenterForm(this, 100);
  PlacePicture();
  DrawPicture();

  // The marquee row: the view week and its message are kept in marquee_; the lamp panel in
  // picDisplay shows MarqueeText() in its own way and never calls the window back. Above 256
  // colours the grid starts hidden.
  board_ = new MarqoElectronicDisplay(this);
  board_->SetDisplaySurface(picDisplay);
  board_->SetPanelColor(kBoardPanelColor);
  board_->SetLampColor(kBoardLampColor);
  board_->SetMessageText(marquee_.MarqueeText());
  if (!marquee_.GridShown()) board_->SetGridVisible(!board_->GridVisible());
  cmdGrid->setText(marquee_.GridCaption());
  lblMWeek->setText(Plain(marquee_.ViewWeek()));

  // The first option of each group is marked to match the analyzer's opening options, which its
  // constructor's single run has already used.
  lblStWeek->setText(Plain(analyzer_.StartWeek()));
  lblEndWeek->setText(Plain(analyzer_.EndWeek()));
  OpBM[0]->setChecked(true);
  OpDC[0]->setChecked(true);
  OpHA[0]->setChecked(true);
  OpFu[0]->setChecked(true);
  // ShowResults only displays results; the analysis already ran in analyzer_'s constructor, so
  // opening the window runs it exactly once.
  ShowResults();
  frTeam->setTitle(QString::fromLatin1(kAnalyzerHeader));
  SetHourglass(false);
}

// Every control pointer the handlers use is set here, so this must run before any event can reach
// them. The signal connections at the end come after all the controls exist.
void frmAnalyze::CreateControls() {
  const FormBuilder form(this);
  frNFL = form.Frame("frNFL", kNflCaption, {60, 0, 9390, 5460},
                     {.Family = "Times New Roman", .Points = 12, .Bold = true});
  const FormBuilder inNfl = form.In(frNFL);

  // The caption is the list's column header, so it takes the list's fixed pitch.
  frTeam =
      inNfl.Frame("frTeam", {}, {120, 300, 7200, 2820}, {.Family = "Courier New", .Points = 10});
  lstTeam = form.In(frTeam).LineList(
      "lstTeam", {90, 300, 7020, 2430},
      {.Family = "Courier New", .Points = 9.75, .Color = Qt::black, .Background = Qt::white});
  lstTeam->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  NFLPic =
      inNfl.Label("NFLPic", {}, {7560, 900, kPictureSize, kPictureSize}, {.Border = Outline::Box});
  NFLPic->setAlignment(Qt::AlignCenter);
  // The filter lets a click on the picture redraw it (see eventFilter).
  NFLPic->installEventFilter(this);

  const Look headLook{.Family = "Times New Roman", .Points = 10, .Bold = true};
  const Look optionLook{.Family = "Arial", .Points = 8.25, .Bold = true};
  lblCategories = inNfl.Label(
      "lblCategories", "Handicapping Categories", {120, 3180, 5220, 270},
      {.Family = "Times New Roman", .Points = 10, .Bold = true, .Align = Qt::AlignCenter});
  lblBenchmarks = inNfl.Label(
      "lblBenchmarks", "Benchmarks", {5400, 3180, 1680, 270},
      {.Family = "Times New Roman", .Points = 10, .Bold = true, .Align = Qt::AlignCenter});
  const std::array<int, 4> groupLefts = {120, 1860, 3600, 5400};
  const std::array<const char*, 4> groupNames = {"fraDC", "fraHA", "fraFu", "fraBM"};
  std::array<QWidget*, 4> boxes{};
  for (std::size_t g = 0; g < boxes.size(); ++g) {
    boxes[g] = inNfl.Add(new QWidget(frNFL), groupNames[g], {groupLefts[g], 3450, 1680, 960});
    const FormBuilder inBox = form.In(boxes[g]);
    // Group g maps, in order, to games, side, role and benchmark. The captions, object names and
    // member arrays picked by g must keep this order to match the click handlers connected below.
    const std::array<const char*, 3>& captions = g == 0   ? kGamesCaptions
                                                 : g == 1 ? kSideCaptions
                                                 : g == 2 ? kRoleCaptions
                                                          : kBenchmarkCaptions;
    const char* name = g == 0 ? "OpDC" : g == 1 ? "OpHA" : g == 2 ? "OpFu" : "OpBM";
    std::array<QRadioButton*, 3>& options = g == 0 ? OpDC : g == 1 ? OpHA : g == 2 ? OpFu : OpBM;
    auto* group = new QButtonGroup(boxes[g]);
    for (int i = 0; i < 3; ++i) {
      options[static_cast<std::size_t>(i)] =
          inBox.Option(IndexedName(name, i), captions[static_cast<std::size_t>(i)],
                       {0, 30 + 315 * i, 1680, 285}, optionLook);
      // An option's id in the group is its index 0..2, the same index the Choose methods take.
      group->addButton(options[static_cast<std::size_t>(i)], i);
    }
  }

  lblHits = inNfl.Label("lblHits", "Hits", {7260, 3180, 1980, 270}, headLook);
  Combo1 = inNfl.Combo("Combo1", {7260, 3450, 1980, 315}, {.Family = "Arial", .Points = 9});
  ckPSpread = inNfl.Check("ckPSpread", "vs. Point Spread", {7260, 3960, 1980, 300}, optionLook);
  const std::array<const char*, 2> changeCaptions = {"Minimum Change", "Maximum Change"};
  const Look changeLook{.Family = "Arial",
                        .Points = 8.25,
                        .Bold = true,
                        .Align = Qt::AlignCenter,
                        .Color = Qt::white,
                        .Background = QColor(0, 0, 128)};
  for (int i = 0; i < 2; ++i) {
    const auto box = static_cast<std::size_t>(i);
    lblChange[box] = inNfl.Label(IndexedName("lblChange", i), changeCaptions[box],
                                 {120 + 2580 * i, 4530, 1500, 285}, changeLook);
    txtChange[box] =
        inNfl.TextBox(IndexedName("txtChange", i), {1680 + 2580 * i, 4515, 900, 315},
                      {.Family = "Arial", .Points = 9.75, .Bold = true, .Align = Qt::AlignCenter});
    txtChange[box]->setText(kChangeBoxStart);
    SelectAllTextOnFocus(txtChange[box]);
    // The box's key presses and focus changes pass through eventFilter, which filters typing and
    // starts the range check.
    txtChange[box]->installEventFilter(this);
  }

  const Look weekCaption{
      .Family = "Arial", .Points = 8.25, .Bold = true, .Align = Qt::AlignRight | Qt::AlignVCenter};
  const Look weekLook{.Family = "Arial",
                      .Points = 9.75,
                      .Bold = true,
                      .Align = Qt::AlignRight | Qt::AlignVCenter,
                      .Color = Qt::black,
                      .Background = Qt::white,
                      .Border = Outline::Sunken};
  lblStart = inNfl.Label("lblStart", "START WEEK", {5280, 4530, 1140, 300}, weekCaption);
  lblStWeek = inNfl.Label("lblStWeek", {}, {6480, 4530, 420, 300}, weekLook);
  SpinButton1 = inNfl.Spin("SpinButton1", {6930, 4490, 255, 375});
  lblEnd = inNfl.Label("lblEnd", "END WEEK", {7260, 4530, 1020, 300}, weekCaption);
  lblEndWeek = inNfl.Label("lblEndWeek", {}, {8340, 4530, 420, 300}, weekLook);
  SpinButton2 = inNfl.Spin("SpinButton2", {8790, 4490, 255, 375});
  cmdMarquee = inNfl.Button("cmdMarquee", kHideMarqueeCaption, {120, 4920, 1680, 420});
  cmdHelp = inNfl.Button("cmdHelp", "&Help", {2550, 4920, 1320, 420});
  cmdPrint = inNfl.PrintButton("cmdPrint", {4620, 4875, 510, 510});
  cmdExpand = inNfl.Button("cmdExpand", "&Expand", {5880, 4920, 1320, 420});
  cmdOK = inNfl.Button("cmdOK", "&OK", {7950, 4920, 1320, 420});

  cmdGrid = form.Button("cmdGrid", kHideGridCaption, {60, 5610, 1200, 420});
  picDisplay = form.Label("picDisplay", {}, {1320, 5520, 5940, 600},
                          {.Background = QColor(0, 0, 128), .Border = Outline::Sunken});
  lblView = form.Label("lblView", "VIEW WEEK", {7320, 5670, 1080, 300}, weekCaption);
  lblMWeek = form.Label("lblMWeek", {}, {8460, 5670, 420, 300}, weekLook);
  MSpin = form.Spin("MSpin", {8910, 5630, 255, 375});

  for (int i = 0; i < 3; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // Each lambda captures its option's index, so the handler receives 0..2.
    connect(OpBM[at], &QRadioButton::clicked, this, [this, i] { OpBM_Click(i); });
    connect(OpDC[at], &QRadioButton::clicked, this, [this, i] { OpDC_Click(i); });
    connect(OpHA[at], &QRadioButton::clicked, this, [this, i] { OpHA_Click(i); });
    connect(OpFu[at], &QRadioButton::clicked, this, [this, i] { OpFu_Click(i); });
  }
  connect(ckPSpread, &QCheckBox::clicked, this, &frmAnalyze::ckPSpread_Click);
  for (int i = 0; i < 2; ++i)
    connect(txtChange[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this,
            [this, i](const QString& text) { analyzer_.SetChangeText(i, FromQString(text)); });
  connect(SpinButton1, &SpinButton::stepped, this, &frmAnalyze::SpinButton1_Spin);
  connect(SpinButton2, &SpinButton::stepped, this, &frmAnalyze::SpinButton2_Spin);
  connect(MSpin, &SpinButton::stepped, this, &frmAnalyze::MSpin_Spin);
  connect(cmdExpand, &QPushButton::clicked, this, &frmAnalyze::cmdExpand_Click);
  connect(cmdMarquee, &QPushButton::clicked, this, &frmAnalyze::cmdMarquee_Click);
  connect(cmdGrid, &QPushButton::clicked, this, &frmAnalyze::cmdGrid_Click);
  connect(cmdPrint, &QPushButton::clicked, this, &frmAnalyze::cmdPrint_Click);
  connect(cmdHelp, &QPushButton::clicked, this, [this] {
    // Help opens only if the box just left for this button holds an in-range value.
    if (CheckLeftChangeBox()) ShowHelpTopic(kHelpContext, this);
  });
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

// The picture in the middle of the space right of the list's frame, level with its middle.
void frmAnalyze::PlacePicture() {
  const int right = frTeam->x() + frTeam->width();
  // The picture is centred between the list frame's right edge and frNFL's right edge, and
  // vertically on the list frame; e.g. with a right edge of 100, an outer width of 200 and a
  // picture 60 wide, x = 100 + (200 - 100 - 60) / 2 = 120.
  NFLPic->move(right + (frNFL->width() - right - NFLPic->width()) / 2,
               frTeam->y() + (frTeam->height() - NFLPic->height()) / 2);
}

void frmAnalyze::DrawPicture() {
  // The pixmap is 2 pixels smaller than the label in each direction, so it sits inside the label's
  // outline.
  NFLPic->setPixmap(AnalyzerPicture(NFLPic->width() - 2, NFLPic->height() - 2));
  ++pictureDraws_;
}

// The list of the view shown.
void frmAnalyze::ShowLines() {
  // The list asks for each line through the callback, which indexes analyzer_.Lines() as they are
  // at the time of the call.
  lstTeam->SetLines(static_cast<int>(analyzer_.Lines().size()), [this](int line) {
    return ToQString(analyzer_.Lines()[static_cast<std::size_t>(line)]);
  });
}

// The list, and the hits with their count first.
void frmAnalyze::ShowResults() {
  ShowLines();
  Combo1->clear();
  for (const std::string& hit : analyzer_.Hits()) Combo1->addItem(ToQString(hit));
  Combo1->setCurrentIndex(0);
}

bool frmAnalyze::eventFilter(QObject* watched, QEvent* event) {
  // A release on the picture redraws it, and returning false still lets the label receive the
  // event.
  if (watched == NFLPic && event->type() == QEvent::MouseButtonRelease) {
    DrawPicture();
    return false;
  }
  for (int i = 0; i < 2; ++i) {
    if (watched != txtChange[static_cast<std::size_t>(i)]) continue;
    if (event->type() == QEvent::KeyPress && !TypesAllowedKey(*static_cast<QKeyEvent*>(event)))
      return true;  // discarded
    // A press that took the focus from a box and never became a click: the box is checked
    // when the focus comes back.
    if (event->type() == QEvent::FocusIn && leftChange_ >= 0)
      QTimer::singleShot(0, this, [this] { CheckLeftChangeBox(); });
    if (event->type() == QEvent::FocusOut) {
      // Only a move of the focus within the window checks the box, and only one check at a
      // time: the box of a check and the focus put back start none.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (!checkingChange_ && reason != Qt::ActiveWindowFocusReason &&
          reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason) {
        // A button, option or check box took the focus with the mouse or its access key: its
        // action runs the check first, before it takes effect.
        const QWidget* next = QApplication::focusWidget();
        if ((reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason) &&
            qobject_cast<const QAbstractButton*>(next) && next != cmdOK) {
          // The box and the option marks from just before the click are saved. The click's handler
          // then calls CheckLeftChangeBox, which can put those marks back, and continue skips the
          // immediate check.
          leftChange_ = i;
          choicesLeft_ = ChoicesShown();
          continue;
        }
        // This is set before the deferred check, so a second FocusOut, including one caused by
        // that check's own setFocus, starts no second check.
        checkingChange_ = true;
        // After the key that moved the focus has finished, as a box opened inside a focus
        // change would swallow it.
        QTimer::singleShot(0, this, [this, i] { CheckChangeBox(i); });
      }
    }
  }
  // Events not discarded above go on to the watched widget as usual.
  return QDialog::eventFilter(watched, event);
}

void frmAnalyze::CheckChangeBox(int box) {
  // If the window has been hidden in the meantime, no message is shown.
  if (isVisible() && !analyzer_.ChangeInRange(box)) {
    ShowMessage(QString::fromLatin1(kChangeRangeMessage), QString::fromLatin1(kChangeRangeTitle),
                MsgIcon::Exclamation, MsgButtons::OK);
    txtChange[static_cast<std::size_t>(box)]->setFocus(Qt::OtherFocusReason);
  }
  // The flag is cleared only after setFocus, so the focus leaving another box at that moment
  // starts no new check.
  checkingChange_ = false;
}

namespace {

// Leaves no option of the group checked, as it was before a click checked one.
void UncheckAll(const std::array<QRadioButton*, 3>& group) {
  for (QRadioButton* option : group) {
    if (!option->isChecked()) continue;
    QButtonGroup* buttons = option->group();
    // A checked radio button in an exclusive group, or one with auto-exclusive set, cannot simply
    // be unchecked. Both are switched off around setChecked(false) and then restored.
    if (buttons) buttons->setExclusive(false);
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
    if (buttons) buttons->setExclusive(true);
  }
}

}  // namespace

// The order is OpBM, OpDC, OpHA, OpFu, three marks each, then the spread box: 13 entries, the
// layout CheckLeftChangeBox reads back.
std::vector<bool> frmAnalyze::ChoicesShown() const {
  std::vector<bool> shown;
  for (const auto* group : {&OpBM, &OpDC, &OpHA, &OpFu})
    for (const QRadioButton* option : *group) shown.push_back(option->isChecked());
  shown.push_back(ckPSpread->isChecked());
  return shown;
}

bool frmAnalyze::CheckLeftChangeBox() {
  // The pending box is taken and cleared in one step, so each deferred check runs at most once.
  int box = std::exchange(leftChange_, -1);
  // With no deferred box, the box is the one still holding the focus, as when the control clicked
  // did not take it, and the marks are the current ones.
  const std::vector<bool> before = box >= 0 ? choicesLeft_ : ChoicesShown();
  if (box < 0)
    for (int i = 0; i < 2; ++i)
      if (focusWidget() == txtChange[static_cast<std::size_t>(i)]) box = i;
  // With no box, a hidden window or an in-range value, the caller's action may go ahead.
  if (box < 0 || !isVisible() || analyzer_.ChangeInRange(box)) return true;
  checkingChange_ = true;
  std::size_t at = 0;
  // The saved marks are put back group by group; e.g. if OpDC[1] was saved and the click marked
  // OpDC[2], checking OpDC[1] unmarks OpDC[2] through exclusivity. A group with nothing saved is
  // left with nothing checked.
  for (const auto* group : {&OpBM, &OpDC, &OpHA, &OpFu}) {
    bool anyChecked = false;
    for (QRadioButton* option : *group) {
      if (before[at]) option->setChecked(true);
      anyChecked = before[at++] || anyChecked;
    }
    if (!anyChecked) UncheckAll(*group);
  }
  // The spread box is entry 12, right after the four groups of three.
  ckPSpread->setChecked(before[at]);
  ShowMessage(QString::fromLatin1(kChangeRangeMessage), QString::fromLatin1(kChangeRangeTitle),
              MsgIcon::Exclamation, MsgButtons::OK);
  txtChange[static_cast<std::size_t>(box)]->setFocus(Qt::OtherFocusReason);
  checkingChange_ = false;
  // false tells the calling handler to drop its action, so no run happens while a box holds an
  // out-of-range value.
  return false;
}

// Each option runs the analysis once with the options then selected.
void frmAnalyze::OpBM_Click(int index) {
  // Each handler below first checks a box the focus has just left; if that fails, the click has
  // already been undone and nothing runs.
  if (!CheckLeftChangeBox()) return;
  analyzer_.ChooseBenchmark(index);
  ShowResults();
}

void frmAnalyze::ckPSpread_Click() {
  if (!CheckLeftChangeBox()) return;
  // The box's state after the click is passed on, so the analyzer's spread option always follows
  // the box.
  analyzer_.SetPointSpread(ckPSpread->isChecked());
  ShowResults();
}

void frmAnalyze::OpDC_Click(int index) {
  if (!CheckLeftChangeBox()) return;
  analyzer_.ChooseGames(index);
  ShowResults();
}

void frmAnalyze::OpHA_Click(int index) {
  if (!CheckLeftChangeBox()) return;
  analyzer_.ChooseSide(index);
  ShowResults();
}

void frmAnalyze::OpFu_Click(int index) {
  if (!CheckLeftChangeBox()) return;
  analyzer_.ChooseRole(index);
  ShowResults();
}

void frmAnalyze::SpinButton1_Spin(int delta) {
  if (!CheckLeftChangeBox()) return;
  // A step past the first or last week is refused with a beep, and the label and results stay as
  // they were.
  if (!analyzer_.StepStartWeek(delta)) {
    Beep();
    return;
  }
  lblStWeek->setText(Plain(analyzer_.StartWeek()));
  ShowResults();
}

void frmAnalyze::SpinButton2_Spin(int delta) {
  if (!CheckLeftChangeBox()) return;
  // This moves the program's shared CurrentWeek, not only this window's label.
  if (!analyzer_.StepEndWeek(delta)) {
    Beep();
    return;
  }
  lblEndWeek->setText(Plain(analyzer_.EndWeek()));
  ShowResults();
}

void frmAnalyze::done(int result) {
  // accept, reject and closing the dialog all pass through done, so the board is released on each
  // path.
  ReleaseMarquee(board_);
  QDialog::done(result);
}

void frmAnalyze::MSpin_Spin(int delta) {
  // The view-week spin runs no analysis and no change-box check; it only moves the marquee's week.
  if (!marquee_.StepViewWeek(delta)) {
    Beep();
    return;
  }
  lblMWeek->setText(Plain(marquee_.ViewWeek()));
  if (board_) board_->SetMessageText(marquee_.MarqueeText());
}

void frmAnalyze::cmdExpand_Click() {
  if (!CheckLeftChangeBox()) return;
  // Only the other view of the last run is built and the results are not recomputed, so Combo1 is
  // left alone and only the list is refreshed.
  analyzer_.ToggleExpanded();
  cmdExpand->setText(analyzer_.Expanded() ? QStringLiteral("&Shrink") : QStringLiteral("&Expand"));
  ShowLines();
}

void frmAnalyze::cmdMarquee_Click() {
  if (!CheckLeftChangeBox()) return;
  // Each of the five marquee-row controls is shown if hidden and hidden if shown.
  for (QWidget* control :
       std::initializer_list<QWidget*>{picDisplay, cmdGrid, lblView, lblMWeek, MSpin})
    control->setVisible(control->isHidden());
  marquee_.ToggleShown();
  cmdMarquee->setText(marquee_.MarqueeCaption());
}

void frmAnalyze::cmdGrid_Click() {
  if (!CheckLeftChangeBox()) return;
  marquee_.ToggleGrid();
  // The board's grid is flipped from its own state, alongside the marquee state's flag.
  if (board_) board_->SetGridVisible(!board_->GridVisible());
  cmdGrid->setText(marquee_.GridCaption());
}

void frmAnalyze::cmdPrint_Click() {
  if (!CheckLeftChangeBox()) return;
  // The report is built once from the current results. The output lambdas capture it by reference
  // and are called inside OutputReport while it is alive, but the printer callback holds its own
  // copy of the report.
  const AnalyzerReport report = MakeAnalyzerReport(analyzer_);
  ReportOutputs outputs;
  outputs.TextFile = [&] {
    return TextFileOutput{kAnalyzerTextFileName, AnalyzerTextFileLines(report), kAnalyzerTitle,
                          AnalyzerTextFileMessage()};
  };
  outputs.Clipboard = [&] {
    return ClipboardOutput{AnalyzerClipboardText(report), kAnalyzerClipboardMessage,
                           kAnalyzerTitle};
  };
  outputs.Printer = [&] {
    return PrinterOutput{[report](Printer& printer, int) { PrintAnalyzerCopy(printer, report); }};
  };
  outputs.JobName = "NFL Analyzer";
  outputs.WebPage = [&] {
    return WebPageOutput{AnalyzerWebPage(report), {}, kAnalyzerWebTitle, AnalyzerWebMessage()};
  };
  OutputReport(state_, this, outputs);
}

}  // namespace quarvell
