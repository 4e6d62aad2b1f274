/*
 * A fixed-size, borderless dialog with four panels that start empty. Each panel is filled only by
 * its GET button, from the program state's season games, pool players and room settings. The lines
 * of the first, third and fourth panels are kept in members that their lists read as lines come
 * into sight, so a member and its list must be replaced together. Stepping the main week spinner
 * moves the shared current week and empties those three panels; the hottest panel has its own week
 * range and keeps its lines. Print collects the texts on screen through ShownTexts and hands
 * lazily built outputs to OutputReport.
 */
#include "standings/ui/pool_room_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>

#include "data/program_state.h"
#include "data/setting_choices.h"
#include "output/ui/output_dialog_look.h"
#include "output/ui/report_writers.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "standings/ui/pool_room_pictures.h"
#include "widgets/ui/fast_line_list.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

constexpr int kWidth = 9195;
constexpr int kHeight = 6570;
// Help topic number passed to ShowHelpTopic by the Help button.
constexpr int kHelpContext = 13;
// Pictures are drawn this many pixels square, and each label is sized to fit the picture.
constexpr int kPicturePx = 32;

// The three spinners are silent at week 1 and beep at 21.
constexpr WeekStepOptions kRoomWeekStep{.BeepAtLow = false};

// Fixed-pitch face shared by the stat heading, the first panel's list and every drop-down list.
const Look kLines{.Family = "Courier New", .Points = 9.75};
const Look kWeekLabel{.Points = 9.75, .Bold = true, .Align = Qt::AlignRight | Qt::AlignVCenter};
const Look kBoldCaption{.Points = 8.25, .Bold = true};

}  // namespace

// Controls must exist before their texts are set, so the dialog is set up, built and centred
// first; the panels stay empty until a GET button is clicked.
frmPoolRoom::frmPoolRoom(ProgramState& state, QWidget* parent) : QDialog(parent), state_(state) {
  SetUpFixedDialog(this, windows::frmPoolRoom, QString(), kWidth, kHeight);
  MakeBorderlessDialog(*this);
  CreateControls();
  CenterForm(this, 150);

  const QString week = QString::number(state_.CurrentWeek);
  lblWeek->setText(week);
  lblStartWeek->setText(week);
  lblEndWeek->setText(week);
  // These two members, not the labels, are what the hottest panel reads; the labels only show
  // them.
  startWeek_ = endWeek_ = state_.CurrentWeek;
  // The heading follows the sort setting read from the state at opening.
  lblStat->setText(ToQString(RoomStatHeading(Settings().Sort)));
  SettleSpreadResults(state_);
  SetHourglass(false);
}

// CreatePanels runs first because the connect calls below use the panel buttons and spinners it
// creates.
void frmPoolRoom::CreateControls() {
  CreatePanels();
  const FormBuilder form(this);
  cmdPrint = form.Button("cmdPrint", "&Print", {120, 6090, 750, 375});
  cmdHelp = form.Button("cmdHelp", "&Help", {1320, 6090, 750, 375});
  Label3 = form.Label("Label3", " THE POOL ROOM  ", {3045, 6120, 0, 0},
                      {.Points = 12,
                       .Bold = true,
                       .Color = Qt::white,
                       .Background = QColor(0, 0, 192),
                       .Border = Outline::Box});
  Label48 = form.Label("Label48", "Week", {6345, 6210, 0, 0}, {.Points = 9.75, .Bold = true});
  lblWeek = form.Label("lblWeek", {}, {6975, 6195, 450, 285}, kWeekLabel);
  SpinButton1 = form.Spin("SpinButton1", {7452, 6096, 324, 456});
  cmdOK = form.Button("cmdOK", "&OK", {8055, 6090, 750, 375});

  connect(cmdFirstLast, &QPushButton::clicked, this, &frmPoolRoom::cmdFirstLast_Click);
  connect(cmdHottest, &QPushButton::clicked, this, &frmPoolRoom::cmdHottest_Click);
  connect(cmdBestMN, &QPushButton::clicked, this, &frmPoolRoom::cmdBestMN_Click);
  connect(cmdBestTB, &QPushButton::clicked, this, &frmPoolRoom::cmdBestTB_Click);
  // Only this spinner changes the shared current week.
  connect(SpinButton1, &SpinButton::stepped, this, &frmPoolRoom::SpinButton1_Spin);
  // The range spinners change their label alone: nothing is emptied or recomputed.
  connect(SpinButton2, &SpinButton::stepped, this,
          [this](int delta) { StepLocalWeek(lblStartWeek, startWeek_, delta, kRoomWeekStep); });
  connect(SpinButton3, &SpinButton::stepped, this,
          [this](int delta) { StepLocalWeek(lblEndWeek, endWeek_, delta, kRoomWeekStep); });
  connect(cmdPrint, &QPushButton::clicked, this, &frmPoolRoom::cmdPrint_Click);
  connect(cmdHelp, &QPushButton::clicked, this, [this] { ShowHelpTopic(kHelpContext, this); });
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

// Four frames stacked top to bottom; each panel's controls are made through a builder on its
// frame, so their positions are taken within that frame.
void frmPoolRoom::CreatePanels() {
  const FormBuilder form(this);
  // The label is made with no size, then sized to the pixmap by adjustSize.
  auto picture = [](const FormBuilder& in, const QString& name, RoomPicture kind, int left,
                    int top) {
    QLabel* image = in.Label(name, {}, {left, top, 0, 0});
    image->setPixmap(DrawRoomPicture(kind, kPicturePx));
    image->adjustSize();
    return image;
  };
  // Used only for the hottest panel, which FillDropDown fills all at once.
  auto dropDown = [](const FormBuilder& in, const QString& name, const TwipsRect& where) {
    QComboBox* box = in.Combo(name, where, kLines);
    // A panel may list every member: the list measures one line, not all of them.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Uniform sizes let the list skip measuring each line; a view that is not a QListView is left
    // as it is.
    if (auto* view = qobject_cast<QListView*>(box->view())) view->setUniformItemSizes(true);
    return box;
  };
  // Panels 3 and 4 list every member: their lines are made as they come in sight. The list
  // drops down as many lines as a plain drop-down list does (Qt's default, 10).
  auto memberDropDown = [](const FormBuilder& in, QWidget* frame, const QString& name,
                           const TwipsRect& where) {
    // The combo is parented to its frame and then placed and styled through the builder.
    FastLineCombo* box = in.Add(new FastLineCombo(frame), name, where, kLines);
    box->setMaxVisibleItems(10);
    return box;
  };

  // The 24 spaces push the two halves of the caption apart across the frame line.
  SSFrame5 = form.Frame(
      "SSFrame5", "$$$  THE THRILL OF VICTORY   $$$" + QString(24, ' ') + "THE AGONY OF DEFEAT",
      {60, 60, 9015, 2175}, {.Bold = true});
  const FormBuilder in5 = form.In(SSFrame5);
  lblStat = in5.Label("lblStat", {}, {1125, 420, 6315, 255}, kLines);
  lstFirstLast = in5.LineList("lstFirstLast", {1125, 720, 6345, 1260}, kLines);
  cmdFirstLast = in5.Button("cmdFirstLast", "GET", {7995, 1605, 750, 375});
  Image3 = picture(in5, "Image3", RoomPicture::Cup, 360, 600);
  Image4 = picture(in5, "Image4", RoomPicture::RainCloud, 360, 1320);

  SSFrame3 = form.Frame("SSFrame3", "THE  POOLS  5 HOTTEST  PLAYERS", {60, 2355, 9015, 1380},
                        {.Bold = true});
  const FormBuilder in3 = form.In(SSFrame3);
  cboHottest = dropDown(in3, "cboHottest", {1125, 420, 6465, 360});
  cmdHottest = in3.Button("cmdHottest", "GET", {7995, 420, 750, 375});
  // Label1 indices do not follow panel order: index 1 is in this panel, index 0 in the third and
  // index 2 in the fourth.
  Label1[1] = in3.Label(IndexedName("Label1", 1), "TB Avg", {6660, 192, 0, 0});
  Label2[0] = in3.Label(IndexedName("Label2", 0), "BETWEEN WEEK", {1830, 990, 0, 0}, kBoldCaption);
  lblStartWeek = in3.Label("lblStartWeek", {}, {3300, 960, 435, 285}, kWeekLabel);
  SpinButton2 = in3.Spin("SpinButton2", {3780, 900, 285, 375});
  Label2[1] = in3.Label(IndexedName("Label2", 1), "AND WEEK", {5070, 990, 0, 0}, kBoldCaption);
  lblEndWeek = in3.Label("lblEndWeek", {}, {6060, 960, 435, 285}, kWeekLabel);
  SpinButton3 = in3.Spin("SpinButton3", {6540, 900, 285, 375});
  Image1 = picture(in3, "Image1", RoomPicture::Flame, 360, 480);

  SSFrame4 =
      form.Frame("SSFrame4", "BEST  MONDAY  NITE  RECORD", {60, 3900, 9015, 915}, {.Bold = true});
  const FormBuilder in4 = form.In(SSFrame4);
  cboBestMN = memberDropDown(in4, SSFrame4, "cboBestMN", {1125, 420, 6465, 360});
  cmdBestMN = in4.Button("cmdBestMN", "GET", {7995, 390, 750, 390});
  Label1[0] = in4.Label(IndexedName("Label1", 0), "TB Avg", {6648, 192, 0, 0});
  Image2[0] = picture(in4, IndexedName("Image2", 0), RoomPicture::Moon, 360, 330);

  SSFrame2 = form.Frame("SSFrame2", "BEST MONDAY NITE TIEBREAKER AVG.      ", {60, 4980, 9015, 915},
                        {.Bold = true});
  const FormBuilder in2 = form.In(SSFrame2);
  cboBestTB = memberDropDown(in2, SSFrame2, "cboBestTB", {1125, 390, 6465, 360});
  cmdBestTB = in2.Button("cmdBestTB", "GET", {7995, 360, 750, 390});
  Label1[2] = in2.Label(IndexedName("Label1", 2), "TB Avg", {6648, 168, 0, 0});
  Image2[1] = picture(in2, IndexedName("Image2", 1), RoomPicture::Moon, 360, 330);
  // Applied after every frame has its controls, to all four frames.
  for (QGroupBox* frame : {SSFrame5, SSFrame3, SSFrame4, SSFrame2}) CaptionOnFrameLine(frame);
}

// Read from the state on each call, so every GET uses the settings in force at that moment.
RoomSettings frmPoolRoom::Settings() const { return RoomSettingsOf(state_); }

// The lines are converted first, so addItems adds them in one call; clear removes the previous
// lines. An empty input leaves index -1, so nothing is chosen.
void frmPoolRoom::FillDropDown(QComboBox* box, const std::vector<std::string>& lines) {
  QStringList items;
  items.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) items.push_back(ToQString(line));
  box->clear();
  box->addItems(items);
  box->setCurrentIndex(items.isEmpty() ? -1 : 0);
}

// The lines are moved into `kept` before SetLines because the callback reads `kept` by reference
// each time a line is shown. `kept` must therefore be a member that lives as long as the box.
// Passing {} empties the box and leaves nothing chosen.
void frmPoolRoom::ShowLines(FastLineCombo* box, RoomRangeLines& kept, RoomRangeLines lines) {
  kept = std::move(lines);
  box->SetLines(
      static_cast<int>(kept.Size()),
      [&kept](int line) { return ToQString(kept.Line(static_cast<std::size_t>(line))); },
      kept.Size() == 0 ? -1 : 0);
}

// This panel uses the current week, not the range; its callback reads firstLast_, which is only
// replaced alongside a new SetLines or a clear.
void frmPoolRoom::cmdFirstLast_Click() {
  firstLast_ =
      GetFirstLastLines(state_.SeasonGames, state_.PoolPlayers, Settings(), state_.CurrentWeek);
  lstFirstLast->SetLines(static_cast<int>(firstLast_.size()), [this](int line) {
    return ToQString(firstLast_[static_cast<std::size_t>(line)]);
  });
}

// The range is whatever the two range spinners last set; startWeek_ may exceed endWeek_, since
// nothing here orders them.
void frmPoolRoom::cmdHottest_Click() {
  FillDropDown(cboHottest, GetHottestLines(state_.SeasonGames, state_.PoolPlayers, Settings(),
                                           startWeek_, endWeek_));
}

void frmPoolRoom::cmdBestMN_Click() {
  ShowLines(cboBestMN, bestMN_,
            GetBestMNList(state_.SeasonGames, state_.PoolPlayers, Settings(), state_.CurrentWeek));
}

void frmPoolRoom::cmdBestTB_Click() {
  ShowLines(cboBestTB, bestTB_,
            GetBestTBList(state_.SeasonGames, state_.PoolPlayers, Settings(), state_.CurrentWeek));
}

// A week step empties the panels that depend on the current week and recomputes nothing.
void frmPoolRoom::SpinButton1_Spin(int delta) {
  // When the step does not move the week, nothing is emptied.
  if (!StepCurrentWeek(state_, lblWeek, delta, kRoomWeekStep)) return;
  // The list is cleared before its vector so it no longer counts lines that the vector has lost.
  lstFirstLast->clear();
  firstLast_.clear();
  // The hottest panel is left alone because it depends on its own range, not the current week.
  ShowLines(cboBestMN, bestMN_, {});
  ShowLines(cboBestTB, bestTB_, {});
}

// Texts are read back from the widgets, so the report matches the screen rather than recomputed
// data.
PoolRoomTexts frmPoolRoom::ShownTexts() const {
  PoolRoomTexts t;
  t.WeekLabel = FromQString(lblWeek->text());
  t.StartLabel = FromQString(lblStartWeek->text());
  t.EndLabel = FromQString(lblEndWeek->text());
  t.Stat = FromQString(lblStat->text());
  for (int i = 0; i < lstFirstLast->count(); ++i)
    t.FirstLast.push_back(FromQString(lstFirstLast->LineText(i)));
  // Only the first line of each drop-down is reported, whichever line is chosen; an empty box
  // gives an empty string.
  auto first = [](const QComboBox* box) {
    return box->count() > 0 ? FromQString(box->itemText(0)) : std::string();
  };
  t.Hottest = first(cboHottest);
  t.BestMN = first(cboBestMN);
  t.BestTB = first(cboBestTB);
  t.CurrentWeek = state_.CurrentWeek;
  return t;
}

// Every output lambda captures `texts` by reference, so it may run only while this function is
// still running, inside OutputReport.
void frmPoolRoom::cmdPrint_Click() {
  const PoolRoomTexts texts = ShownTexts();
  ReportOutputs outputs;
  outputs.TextFile = [&] {
    return TextFileOutput{kPoolRoomFileName, PoolRoomTextFileLines(texts), kPoolRoomBoxTitle,
                          kPoolRoomTextFileMessage};
  };
  outputs.Clipboard = [&] {
    return ClipboardOutput{PoolRoomClipboardText(texts), PoolRoomClipboardMessage(texts),
                           kPoolRoomBoxTitle};
  };
  outputs.Printer = [&] {
    // The int argument is ignored; each call prints the same texts.
    return PrinterOutput{[&texts](Printer& printer, int) { PrintPoolRoomCopy(printer, texts); }};
  };
  outputs.JobName = "Pool Room";
  outputs.WebPage = [&] {
    return WebPageOutput{
        PoolRoomWebPage(texts, state_.WebColor), {}, kPoolRoomBoxTitle, PoolRoomWebMessage()};
  };
  OutputReport(state_, this, outputs);
}

}  // namespace quarvell
