/*
 * Dialog behind the pick-sheet windows. It builds its controls from the kind's design, which
 * decides which frames exist, and its layout, which places them. It loads the saved settings and
 * keeps the name, destination and copies controls consistent through click handlers, which call
 * one another only when a state actually changes. OK passes the collected choices to
 * RunPickSheetOk, which fills sheet_, then runs the output the choices name. Subclasses supply the
 * sheet text and printing hooks, and the window closes only when that output reports it finished.
 */
#include "sheets/ui/pick_sheet_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "data/setting_choices.h"
#include "data/week_step.h"
#include "output/ui/copies_controls.h"
#include "output/ui/output_dialog_look.h"
#include "output/ui/report_writers.h"
#include "platform/qt/message_box.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "sheets/pick_sheet_comment.h"
#include "sheets/ui/comment_box.h"
#include "sheets/ui/fit_text.h"
#include "sheets/ui/pick_sheet_layout.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_helpers.h"

namespace quarvell {
namespace {

// An option at its place in a frame, as wide as its caption and one line of text high, so
// that it fits its frame.
QRadioButton* Option(const FormBuilder& frame, const QString& name, const QString& caption,
                     int left, int top) {
  QRadioButton* option =
      frame.Option(name, caption, {left, top}, {.Family = "MS Sans Serif", .Points = 8.25});
  // The width is capped at the room between the option's left edge and its frame's right edge, so
  // a long caption cannot run past the frame.
  const int room = option->parentWidget()->width() - option->x();
  option->resize(std::min(option->sizeHint().width(), room), TwipsToPixelsY(255, option));
  return option;
}

const Look kFrameLook{.Family = "Arial", .Points = 9.75, .Bold = true};
const Look kTitleFrameLook{.Family = "Britannic Bold", .Points = 9.75};
const Look kBannerLook{.Family = "MS Sans Serif",
                       .Points = 9.75,
                       .Bold = true,
                       .Align = Qt::AlignCenter,
                       .Border = Outline::Box};

}  // namespace

// design_ is initialised before state_, matching their declaration order, because the body reads
// design_.
PickSheetDialog::PickSheetDialog(PickSheetKind kind, ProgramState& state, QWidget* parent)
    : QDialog(parent), design_(DesignOf(kind)), state_(state) {
  setObjectName(ToQString(design_.WindowName));
  MakeBorderlessDialog(*this);
  const PickSheetLayout& layout = LayoutOf(kind);
  setFixedSize(TwipsToPixelsX(layout.Width, this), TwipsToPixelsY(layout.Height, this));
  // Load fills controls, so it must come after CreateControls.
  CreateControls();
  Load();
}

void PickSheetDialog::CreateControls() {
  const PickSheetLayout& layout = LayoutOf(design_.Kind);
  const FormBuilder form(this);
  SSFrame1[0] = form.Frame(IndexedName("SSFrame1", 0), ToQString(design_.FrameCaption),
                           layout.OuterFrame, kFrameLook);
  // Every control but the buttons and a banner placed outside lives in the outer frame, so its
  // coordinates are relative to that frame.
  const FormBuilder outer = form.In(SSFrame1[0]);

  SSFrame1[1] =
      outer.Frame(IndexedName("SSFrame1", 1), QStringLiteral(" Show Player Name On Sheet "),
                  layout.NameFrame, kTitleFrameLook);
  OpName[0] =
      Option(outer.In(SSFrame1[1]), IndexedName("OpName", 0), QStringLiteral("YES"), 900, 360);
  OpName[1] =
      Option(outer.In(SSFrame1[1]), IndexedName("OpName", 1), QStringLiteral("NO"), 2460, 390);

  SSFrame2 = outer.Frame(QStringLiteral("SSFrame2"), QStringLiteral(" GROUP  BY "),
                         layout.GroupFrame, kTitleFrameLook);
  OpGroup[0] =
      Option(outer.In(SSFrame2), IndexedName("OpGroup", 0), QStringLiteral("Fav/Und"), 360, 330);
  OpGroup[1] =
      Option(outer.In(SSFrame2), IndexedName("OpGroup", 1), QStringLiteral("Home/Away"), 2460, 360);

  // Only a design with a destination gets these options; elsewhere OpOutput stays all null, and
  // every later use checks for that first.
  if (design_.HasDestination) {
    SSFrame3 = outer.Frame(QStringLiteral("SSFrame3"), QStringLiteral(" Send Output To: "),
                           layout.OutputFrame);
    const QString captions[] = {QStringLiteral("Text File"), QStringLiteral("Printer"),
                                QStringLiteral("Clipboard")};
    const int lefts[] = {150, 1770, 2940};
    for (int i = 0; i < 3; ++i) {
      OpOutput[i] =
          Option(outer.In(SSFrame3), IndexedName("OpOutput", i), captions[i], lefts[i], 420);
      // Each option passes its index, 0 for text file, 1 for printer and 2 for clipboard, which
      // Choices casts straight to SheetDestination.
      connect(OpOutput[i], &QRadioButton::clicked, this, [this, i] { OpOutput_Click(i); });
    }
  }
  if (design_.HasTeamChoice) {
    SSFrame4 = outer.Frame(QStringLiteral("SSFrame4"), QStringLiteral(" USE  NFL"),
                           layout.TeamFrame, kFrameLook);
    OpCName = Option(outer.In(SSFrame4), QStringLiteral("OpCName"), QStringLiteral("City Name"),
                     330, 360);
    OpTName = Option(outer.In(SSFrame4), QStringLiteral("OpTName"), QStringLiteral("Team Name"),
                     2460, 360);
  }

  SSFrame5 = outer.Frame(QStringLiteral("SSFrame5"), QStringLiteral("PickSheet Comment"),
                         layout.CommentFrame);
  // The box cuts the comment to kCommentLimit however the text arrives, and the design decides
  // whether Enter is swallowed.
  txtComment =
      outer.In(SSFrame5).Add(new CommentBox(kCommentLimit, design_.SwallowsEnter, SSFrame5),
                             QStringLiteral("txtComment"), {135, 435, 3885, 765});

  copies_ = outer.Add(
      new CopiesControls(QStringLiteral("0"), ToQString(design_.CopiesCaption), SSFrame1[0]),
      QStringLiteral("CopiesControls"), layout.Copies);
  // The copies controls' parts are exposed under the window's own names, so the click handlers can
  // show and hide each one separately.
  CkNum = copies_->CkNum;
  lblNumCopies = copies_->lblNumCopies;
  hsbNumCopies = copies_->hsbNumCopies;
  lblNum = copies_->lblNum;
  for (QWidget* w : {static_cast<QWidget*>(CkNum), static_cast<QWidget*>(lblNum)})
    ApplyLook(w, {.Family = "MS Sans Serif", .Points = 8});
  hsbNumCopies->setMinimumWidth(TwipsToPixelsX(1455, hsbNumCopies));

  txtWeek = outer.TextBox(QStringLiteral("txtWeek"), {4650, layout.WeekTop, 375, 315},
                          {.Family = "MS Sans Serif", .Points = 8.25, .Bold = true});
  txtWeek->setMaxLength(2);
  // Some designs lock the box, leaving the spinner as the only way to change the week.
  txtWeek->setReadOnly(design_.WeekBoxLocked);
  SpinButton1 = outer.Spin(QStringLiteral("SpinButton1"), {5100, layout.WeekTop - 60, 345, 435});
  Label1 =
      outer.Label(QStringLiteral("Label1"), QStringLiteral("Week"), {5520, layout.WeekTop + 30},
                  {.Family = "MS Sans Serif",
                   .Points = 9.75,
                   .Bold = true,
                   .Color = layout.WeekColor,
                   .Transparent = true});

  if (layout.Banner) {
    Look look = kBannerLook;
    look.Color = layout.Banner->Color;
    look.Background = layout.Banner->Background;
    // The layout decides whether the banner sits in the outer frame or on the window itself, and
    // FitText then shrinks it to fit its place.
    const FormBuilder& where = layout.Banner->InsideFrame ? outer : form;
    lblBanner =
        where.Label(QStringLiteral("lblBanner"), layout.Banner->Text, layout.Banner->Place, look);
    FitText(lblBanner);
  }

  cmdCancel = form.Button(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"),
                          {120, layout.ButtonsTop, 825, 345});
  cmdHelp = form.Button(QStringLiteral("cmdHelp"), QStringLiteral("&Help"),
                        {4020, layout.ButtonsTop, 885, 345});
  cmdOK = form.Button(QStringLiteral("cmdOK"), QStringLiteral("&OK"),
                      {8055, layout.ButtonsTop, 795, 345});

  for (int i = 0; i < 2; ++i)
    connect(OpName[i], &QRadioButton::clicked, this, [this, i] { OpName_Click(i); });
  // This is connected before Load sets the week, so opening the window with a positive week
  // already runs txtWeek_Change.
  connect(txtWeek, &QLineEdit::textChanged, this, [this] { txtWeek_Change(); });
  connect(SpinButton1, &SpinButton::stepped, this, &PickSheetDialog::SpinButton1_Spin);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(cmdHelp, &QPushButton::clicked, this,
          [this] { ShowHelpTopic(kPickSheetHelpContext, this); });
}

void PickSheetDialog::Load() {
  // Setting the saved comment passes through the box's limit, so a longer saved comment is cut.
  txtComment->setPlainText(ToQString(state_.PicksheetComment));
  CenterForm(this, design_.RaiseTwips);
  lblNumCopies->setText(QStringLiteral("0"));
  txtWeek->setText(ToQString(WeekText(state_.CurrentWeek, WeekTextForm::Plain)));
  // Any saved grouping other than Fav/Und checks Home/Away, so exactly one group option starts
  // checked.
  OpGroup[GameGroupingOf(state_.PicksheetGroupBy) == GameGrouping::FavUnd ? 0 : 1]->setChecked(
      true);
  if (design_.HasTeamChoice)
    (TeamNamingOf(state_.PicksheetTeam) == TeamNaming::City ? OpCName : OpTName)->setChecked(true);
  SetHourglass(false);
}

PickSheetChoices PickSheetDialog::Choices() const {
  PickSheetChoices c;
  c.NamesOn = OpName[0]->isChecked();
  c.FavUnd = OpGroup[0]->isChecked();
  // A window without the team-name frame always counts as city names.
  c.CityNames = !OpCName || OpCName->isChecked();
  // The first checked option wins; with no destination frame or none checked, Destination keeps
  // the value it was created with.
  for (int i = 0; i < 3; ++i)
    if (OpOutput[i] && OpOutput[i]->isChecked() && c.Destination == SheetDestination::None)
      c.Destination = static_cast<SheetDestination>(i);
  c.OnePerPlayer = CkNum->isChecked();
  c.CopiesShown = copies_->CountShown();
  c.WeekText = FromQString(txtWeek->text());
  c.Comment = FromQString(txtComment->toPlainText());
  return c;
}

// Returning when already checked keeps OpName_Click from running twice for the same state.
void PickSheetDialog::ChooseName(int index) {
  if (OpName[index]->isChecked()) return;
  OpName[index]->setChecked(true);
  OpName_Click(index);
}

void PickSheetDialog::ChooseOutput(int index) {
  if (!OpOutput[index] || OpOutput[index]->isChecked()) return;
  OpOutput[index]->setChecked(true);
  OpOutput_Click(index);
}

// click() toggles the box, so it runs only when the state differs; this way the box's own click
// handling happens once.
void PickSheetDialog::SetOnePerPlayer(bool checked) {
  // The click shows or hides the count as a click of the user does.
  if (CkNum->isChecked() != checked) CkNum->click();
}

void PickSheetDialog::OpName_Click(int index) {
  if (index == 0) {
    // "YES": one copy per player; where there is a choice, on the printer.
    if (design_.HasDestination) {
      CkNum->setVisible(true);
      ChooseOutput(1);
      hsbNumCopies->setVisible(false);
      lblNumCopies->setVisible(false);
    }
    SetOnePerPlayer(true);
    return;
  }
  // With the text file or clipboard chosen, the copies controls stay hidden, since those outputs
  // hide them all.
  if (design_.HasDestination && (OpOutput[0]->isChecked() || OpOutput[2]->isChecked())) return;
  hsbNumCopies->setVisible(true);
  lblNumCopies->setVisible(true);
  CkNum->setVisible(true);
  SetOnePerPlayer(false);
}

void PickSheetDialog::OpOutput_Click(int index) {
  // A text file or the clipboard forces NO. ChooseName(1) then runs OpName_Click(1), which returns
  // early because this output is already checked.
  if (index != 1) {
    ChooseName(1);
    copies_->ShowAll(false);
  } else if (OpName[0]->isChecked()) {
    lblNumCopies->setVisible(false);
    CkNum->setVisible(true);
    hsbNumCopies->setVisible(false);
  } else {
    copies_->ShowAll(true);
  }
}

void PickSheetDialog::txtWeek_Change() {
  // An empty or non-positive week leaves everything as it is; any positive week clears the saved
  // one-copy-per-player flag and unchecks CkNum.
  if (WeekBoxValue(FromQString(txtWeek->text())) <= 0) return;
  state_.OnePerPlayer = false;
  SetOnePerPlayer(false);
}

void PickSheetDialog::SpinButton1_Spin(int delta) {
  if (StepCurrentWeek(state_, txtWeek, delta, {.Form = WeekTextForm::Plain})) WeekStepped();
}

void PickSheetDialog::cmdOK_Click() {
  // RunPickSheetOk checks the choices, fills sheet_ and calls ExtraOkStep after the team records;
  // its result says what to report, refuse or output.
  const PickSheetOk ok =
      RunPickSheetOk(design_, Choices(), state_, sheet_, [this] { ExtraOkStep(); });
  // The outcome of a settings write is reported before the refusal check, so it shows even when OK
  // is refused.
  if (ok.SettingsWrite) ReportSave(*ok.SettingsWrite);
  // A refusal shows its message and leaves the window open, without running any output.
  if (!ok.Refusal.empty()) {
    ShowMessage(ToQString(ok.Refusal), QString::fromLatin1(kIncompleteDataTitle),
                MsgIcon::Exclamation);
    return;
  }
  bool finished = false;
  switch (ok.Output) {
    case SheetDestination::TextFile:
      finished = OutputFile();
      break;
    case SheetDestination::Printer:
      finished = OutputPrinter();
      break;
    case SheetDestination::Clipboard:
      finished = OutputClipboard();
      break;
    // No destination means no output, so the window stays open.
    case SheetDestination::None:
      break;
  }
  if (finished) accept();
}

bool PickSheetDialog::OutputFile() {
  // The file name comes from the sheet's week text, and the subclass supplies the text and the box
  // title.
  return WriteReportFile(state_, {SheetFileName(sheet_.WeekText), {SheetText()}, TextFileTitle()});
}

bool PickSheetDialog::OutputClipboard() {
  return WriteReportClipboard(
      {SheetText(), SheetClipboardText(sheet_.WeekText), kSheetClipboardTitle});
}

bool PickSheetDialog::OutputPrinter() {
  // The named-copies check against the pool's size runs before the printer is touched; a problem
  // shows its message and keeps the window open.
  if (const auto problem = NamedCopiesProblem(sheet_, state_.PoolSize())) {
    ShowMessage(ToQString(*problem), QString::fromLatin1(kPrintFailureTitleSheets),
                MsgIcon::Exclamation);
    return false;
  }
  // The printer is set before PagePrinter builds the page layout, which may depend on that
  // setting.
  PreparePrinter(state_.Printer);
  SetHourglass(true);
  // PagesToPrint is one page per copy unless a window overrides it; the compact sheet fits two to
  // a page.
  const bool printed = PrintReport(
      state_, {PagePrinter(), kPrintFailureTitleSheets, design_.JobName}, PagesToPrint());
  SetHourglass(false);
  return printed;
}

}  // namespace quarvell
