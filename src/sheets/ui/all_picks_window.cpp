/*
 * Runs the dialog that sets up and produces the All-Picks report. The constructor builds every
 * control, then Load fills them from the state and the saved report settings. The user chooses
 * team naming, the entire pool or active players, the sort order, the destination and the week. OK
 * checks the choices, builds the tallies, writes the report through RunWriter, then saves the
 * choices and closes. The week spinner and ShowActivePlayers keep the active-player count, which
 * the report also receives, in step with the current week.
 */
#include "sheets/ui/all_picks_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "data/setting_choices.h"
#include "data/week_step.h"
#include "output/report_printing.h"
#include "output/ui/copies_controls.h"
#include "output/ui/report_writers.h"
#include "platform/qt/message_box.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "sheets/all_picks_report.h"
#include "sheets/pick_sheet_design.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

// The values equal the OpOutput indexes, so a checked button's index is the destination.
enum Destination { kTextFile = 0, kPrinter = 1, kWebPage = 2 };

const Look kOptionLook{.Family = "MS Sans Serif", .Points = 8.25};
const Look kFrameLook{.Family = "MS Sans Serif", .Points = 8.25, .Bold = true};
const Look kWeekLook{.Family = "MS Sans Serif", .Points = 9.75, .Bold = true};
const Look kCountLook{.Family = "MS Sans Serif",
                      .Points = 8.25,
                      .Bold = true,
                      .Align = Qt::AlignCenter,
                      .Color = Qt::black,
                      .Background = Qt::white,
                      .Border = Outline::Box};

// An option at its place in its frame, one line of text high and as wide as its caption.
QRadioButton* Option(const FormBuilder& frame, const QString& name, const QString& caption,
                     int left, int top) {
  QRadioButton* option = frame.Option(name, caption, {left, top}, kOptionLook);
  // The width is the caption's size hint but never past the frame's right edge, so a long caption
  // is cut short rather than spilling out; the height is 255 twips.
  const int room = option->parentWidget()->width() - option->x();
  option->resize(std::min(option->sizeHint().width(), room), TwipsToPixelsY(255, option));
  return option;
}

}  // namespace

frmMatrix::frmMatrix(ProgramState& state, QWidget* parent) : QDialog(parent), state_(state) {
  SetUpFixedDialog(this, windows::frmMatrix, QStringLiteral(" "), 9315, 4740);
  CreateControls();
  Load();
}

void frmMatrix::CreateControls() {
  const FormBuilder form(this);
  SSFrame1 = form.Frame(QStringLiteral("SSFrame1"), QStringLiteral("THE  ALL- PICKS  REPORT"),
                        {120, 30, 9015, 3945}, {.Family = "Arial", .Points = 9.75, .Bold = true});
  const FormBuilder outer = form.In(SSFrame1);

  SSFrame2 = outer.Frame(QStringLiteral("SSFrame2"), QStringLiteral("NFL  ABBREVIATIONS"),
                         {240, 480, 4155, 795}, kFrameLook);
  OpCity = Option(outer.In(SSFrame2), QStringLiteral("OpCity"), QStringLiteral("Use City Name"),
                  120, 360);
  OpName = Option(outer.In(SSFrame2), QStringLiteral("OpName"), QStringLiteral("Use Team Name"),
                  2130, 360);

  frame3 = outer.Frame(QStringLiteral("frame3"), QStringLiteral("PRINT OPTIONS "),
                       {4500, 480, 4155, 825}, kFrameLook);
  OpEntire = Option(outer.In(frame3), QStringLiteral("OpEntire"),
                    QStringLiteral("Print Entire Pool"), 120, 360);
  OpActive = Option(outer.In(frame3), QStringLiteral("OpActive"),
                    QStringLiteral("Active Players Only"), 2100, 390);

  SSFrame4 = outer.Frame(QStringLiteral("SSFrame4"), QStringLiteral("COPIES"),
                         {4500, 1440, 4155, 1005}, kFrameLook);
  copies_ = outer.In(SSFrame4).Add(
      new CopiesControls(QString(), QStringLiteral("Select # of Copies to Print"), SSFrame4),
      QStringLiteral("CopiesControls"), {120, 300, 3915, 630});
  // The copies controls' widgets are also kept under the dialog's own names so cmdOK_Click and
  // RunWriter can read them directly.
  CkNum = copies_->CkNum;
  lblNumCopies = copies_->lblNumCopies;
  hsbNumCopies = copies_->hsbNumCopies;
  lblNum = copies_->lblNum;
  // Only the check box and the count label get the smaller 8-point font.
  for (QWidget* w : {static_cast<QWidget*>(CkNum), static_cast<QWidget*>(lblNum)})
    ApplyLook(w, {.Family = "MS Sans Serif", .Points = 8});

  SSFrame3 = outer.Frame(QStringLiteral("SSFrame3"), QStringLiteral(" Send Output To: "),
                         {240, 1380, 4155, 915}, kFrameLook);
  const QString outputs[] = {QStringLiteral("Text File"), QStringLiteral("Printer"),
                             QStringLiteral("Web Page")};
  const int outputLefts[] = {150, 1575, 2760};
  // Each output option passes its own index to OpOutput_Click through the captured i.
  for (int i = 0; i < 3; ++i) {
    OpOutput[i] =
        Option(outer.In(SSFrame3), IndexedName("OpOutput", i), outputs[i], outputLefts[i], 480);
    connect(OpOutput[i], &QRadioButton::clicked, this, [this, i] { OpOutput_Click(i); });
  }

  SSFrame5 = outer.Frame(QStringLiteral("SSFrame5"), QStringLiteral("Sort Players By"),
                         {240, 2400, 4155, 1335}, kFrameLook);
  OpSort[0] = Option(outer.In(SSFrame5), IndexedName("OpSort", 0),
                     QStringLiteral("Confidence Points"), 180, 480);
  OpSort[1] = Option(outer.In(SSFrame5), IndexedName("OpSort", 1),
                     QStringLiteral("Alphabetical Order"), 180, 900);

  lblActiveNum =
      outer.Label(QStringLiteral("lblActiveNum"), {}, {4500, 2910, 435, 255}, kCountLook);
  // Captions beside the counts copy the count look but align left, drop the white background and
  // leave the border as it is.
  Look caption = kCountLook;
  caption.Align = Qt::AlignLeft | Qt::AlignVCenter;
  caption.Background = QColor();
  caption.Border = Outline::Keep;
  lblActive = outer.Label(QStringLiteral("lblActive"), QStringLiteral("Played This Week"),
                          {5010, 2940, 1800, 255}, caption);
  lblPoolNum = outer.Label(QStringLiteral("lblPoolNum"), {}, {4500, 3480, 435, 255}, kCountLook);
  lblPool = outer.Label(QStringLiteral("lblPool"), QStringLiteral("Pool Size"),
                        {5010, 3510, 1800, 255}, caption);

  Label1 = outer.Label(QStringLiteral("Label1"), QStringLiteral("Week"), {7410, 3330, 630, 255},
                       kWeekLook);
  Look week = kWeekLook;
  week.Align = Qt::AlignRight | Qt::AlignVCenter;
  lblWeek = outer.Label(QStringLiteral("lblWeek"), {}, {8100, 3330, 375, 255}, week);
  SpinButton1 = outer.Spin(QStringLiteral("SpinButton1"), {8520, 3270, 255, 375});

  cmdCancel =
      form.Button(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), {180, 4200, 855, 375});
  cmdHelp = form.Button(QStringLiteral("cmdHelp"), QStringLiteral("&Help"), {4260, 4200, 855, 375});
  cmdOK = form.Button(QStringLiteral("cmdOK"), QStringLiteral("&OK"), {8400, 4200, 735, 375});

  connect(SpinButton1, &SpinButton::stepped, this, &frmMatrix::SpinButton1_Spin);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(cmdHelp, &QPushButton::clicked, this,
          [this] { ShowHelpTopic(kAllPicksHelpContext, this); });
}

void frmMatrix::Load() {
  CenterForm(this);
  const AllPicksSettings saved = ReadAllPicksSettings(state_.IniFile);
  // The first sort option is renamed to match the pool's standings order, the order used when
  // BuildTallies gets true.
  OpSort[0]->setText(ToQString(StandingsOrderCaption(SortChoiceOf(state_.PoolSort))));
  (TeamNamingOf(state_.PicksheetTeam) == TeamNaming::City ? OpCity : OpName)->setChecked(true);
  // Only a saved order of Names checks the alphabetical option; any other value checks the
  // standings order.
  OpSort[AllPicksOrderOf(saved.APSort) == AllPicksOrder::Names ? 1 : 0]->setChecked(true);
  (AllPicksCopiesOf(saved.PrintCopies) == AllPicksCopies::Active ? OpActive : OpEntire)
      ->setChecked(true);
  // No output option is checked here, so OK refuses until the user picks one.
  lblWeek->setText(ToQString(WeekText(state_.CurrentWeek, WeekTextForm::Plain)));
  lblPoolNum->setText(QString::number(state_.PoolSize()));
  ShowActivePlayers();
  SetHourglass(false);
}

void frmMatrix::ShowActivePlayers() {
  // active_ is handed to the report later, so it must be recounted whenever the current week
  // changes.
  active_ = CountActivePlayers(state_.PoolPlayers, state_.CurrentWeek);
  lblActiveNum->setText(QString::number(active_.Count));
}

void frmMatrix::OpOutput_Click(int index) { copies_->ShowAll(index == kPrinter); }

void frmMatrix::SpinButton1_Spin(int delta) {
  // StepCurrentWeek reports whether the week moved; only then is the active count redone.
  if (StepCurrentWeek(state_, lblWeek, delta)) ShowActivePlayers();
}

void frmMatrix::cmdOK_Click() {
  int destination = -1;
  // The buttons share one frame, so normally at most one is checked; if none is, destination stays
  // -1.
  for (int i = 0; i < 3; ++i)
    if (OpOutput[i]->isChecked()) destination = i;
  if (destination < 0) {
    ShowMessage(QString::fromLatin1(kNoDestinationRefusal),
                QString::fromLatin1(kIncompleteDataTitle), MsgIcon::Exclamation);
    return;
  }
  // Printing needs a copy count: either the check box is set or the shown count is above zero.
  if (destination == kPrinter && !CkNum->isChecked() && copies_->CountShown() == 0) {
    ShowMessage(QString::fromLatin1(kNoCopiesRefusal), QString::fromLatin1(kIncompleteDataTitle),
                MsgIcon::Exclamation);
    return;
  }
  // The tallies go into the member before RunWriter builds the report from it; the flag is true
  // when the standings order is chosen.
  tallies_ = BuildTallies(state_, OpSort[0]->isChecked());
  RunWriter(destination);
  // Choices are saved only after the output is written, never when OK is refused above.
  SaveChoices();
  accept();
}

void frmMatrix::RunWriter(int destination) {
  const AllPicksReport report(state_, tallies_, active_,
                              {.NameAbbrs = OpName->isChecked(), .Entire = OpEntire->isChecked()});
  // The week label's text names the text file and heads the report lines, so any spinner change is
  // reflected.
  const std::string label = FromQString(lblWeek->text());
  switch (destination) {
    case kTextFile:
      WriteReportFile(state_,
                      {AllPicksFileName(label), report.Lines(label), kAllPicksTextFileTitle});
      break;
    case kWebPage:
      WriteReportPage(state_, {AllPicksPage(report.Lines(label)), {}, kAllPicksWebTitle});
      break;
    case kPrinter: {
      // The number of copies comes from the check box, the shown count and the pool size, combined
      // by CopiesToPrint.
      const int copies =
          CopiesToPrint(CkNum->isChecked(), copies_->CountShown(), state_.PoolSize());
      // The hourglass pointer is shown only around printing; the file and web outputs leave the
      // pointer as it is.
      SetHourglass(true);
      PrintReport(state_,
                  {[&report](Printer& printer, int copy) { report.PrintCopy(printer, copy); },
                   kPrintFailureTitle, "All Picks"},
                  copies);
      SetHourglass(false);
      break;
    }
    default:
      break;
  }
}

void frmMatrix::SaveChoices() {
  // Team naming is written back into the shared state, so PicksheetTeam carries the new choice to
  // other sheets; the sort and copies choices are saved with it.
  state_.PicksheetTeam = SettingText(OpName->isChecked() ? TeamNaming::Name : TeamNaming::City);
  const AllPicksSettings choices{
      SettingText(OpSort[1]->isChecked() ? AllPicksOrder::Names : AllPicksOrder::Standings),
      SettingText(OpActive->isChecked() ? AllPicksCopies::Active : AllPicksCopies::Entire)};
  // ReportSave is given the result of saving the choices.
  ReportSave(SaveAllPicksChoices(state_, state_.PicksheetTeam, choices));
}

}  // namespace quarvell
