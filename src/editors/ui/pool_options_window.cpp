/*
 * The pool options dialog over a PoolOptions model built from the program state. The constructor
 * builds the framed groups, loads the title, and ShowControls copies the model's control state
 * into the check boxes and radio groups. Every click calls a model setter and then ShowControls
 * redraws all controls from the model, so the model's interlocks show at once; title edits go to
 * the model as typed. OK and the save answer of the close question both run SaveOptions, which
 * writes the changed settings, applies them to the program state, and lets the dialog close only
 * on success.
 */
#include "editors/ui/pool_options_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>

#include "data/data_saves.h"
#include "data/program_state.h"
#include "data/settings.h"
#include "output/ui/pool_home_page_output.h"
#include "platform/qt/control_characters.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_text.h"
#include "widgets/box_limit.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

// The question of Cancel, Escape and the close box when something changed.
const CloseQuestion kCloseQuestion =
    MakeCloseQuestion("Quarvell Options", "The Pool Options has been changed.");

// The topic the Help button passes to ShowHelpTopic.
constexpr int kHelpContext = 5;

// The title box takes at most 30 typed characters (a longer paste its first ones); a longer
// title from the settings file is shown whole and may be shortened, never lengthened.
class TypedLengthLimit : public QValidator {
 public:
  // shown_ follows every text change, the program's setText included, so during validation it
  // holds the length of the text before the edit.
  TypedLengthLimit(QLineEdit* box, int limit) : QValidator(box), box_(box), limit_(limit) {
    connect(box, &QLineEdit::textChanged, this,
            [this](const QString& text) { shown_ = text.size(); });
  }
  State validate(QString& input, int& pos) const override {
    if (!box_->isModified()) return Acceptable;  // the program's text
    // OverflowOfChange works on the new length, the cursor, the length before the edit and the
    // limit, and returns the span to remove, if any; the cursor is moved to where that span began.
    const auto cut =
        OverflowOfChange(static_cast<int>(input.size()), pos, static_cast<int>(shown_), limit_);
    if (!cut) return Acceptable;
    input.remove(cut->Start, cut->Length);
    pos = cut->Start;
    // The result may not exceed the larger of the limit and the length shown before. Example: a
    // 40-character title from the settings file may stay at up to 40 characters; a 20-character
    // title may grow only to 30.
    return input.size() > std::max<qsizetype>(limit_, shown_) ? Invalid : Acceptable;
  }

 private:
  QLineEdit* box_;
  int limit_;
  qsizetype shown_ = 0;
};

}  // namespace

frmOptions::frmOptions(ProgramState& state, QWidget* parent)
    : QDialog(parent), state_(state), options_(state) {
  SetUpFixedDialog(this, windows::frmOptions, QString(), 7740, 6165);
  CreateControls();
  CenterForm(this, 100);
  // setText fires the textChanged connection, so the model's SetTitle receives the title it
  // already holds, and the validator passes it whole because the box is not modified by the user.
  txtTitle->setText(ToQString(options_.Controls().txtTitle));
  ShowControls();
}

void frmOptions::CreateControls() {
  const FormBuilder form(this);
  frOptions = form.Frame("frOptions", "Quarvell Options", {120, 60, 7500, 5400},
                         {.Points = 9.75, .Bold = true});
  const FormBuilder in = form.In(frOptions);
  const Look plain{.Points = 8.25, .Bold = true};

  frSpreads = in.Frame("frSpreads", "Point Spreads", {120, 270, 3600, 1290}, plain);
  const FormBuilder spreads = in.In(frSpreads);
  ckPS = spreads.Check("ckPS", "Use Point Spreads in Quarvell", {150, 300, 3360, 285}, plain);
  OpFav = spreads.Option("OpFav", "Favorite Gets Points", {150, 630, 3360, 285}, plain);
  OpUnd = spreads.Option("OpUnd", "Underdog Gets Points", {150, 930, 3360, 285}, plain);

  frConfidence = in.Frame("frConfidence", "Confidence Points", {120, 1650, 3600, 990}, plain);
  const FormBuilder confidence = in.In(frConfidence);
  OpCPts[0] =
      confidence.Option(IndexedName("OpCPts", 0), "15 Down To XX", {150, 300, 3360, 285}, plain);
  OpCPts[1] =
      confidence.Option(IndexedName("OpCPts", 1), "1 To MaxGames", {150, 600, 3360, 285}, plain);

  frSort = in.Frame("frSort", "Determine Pool Winners By", {120, 2730, 3600, 1290}, plain);
  const FormBuilder sort = in.In(frSort);
  // The captions' order is the index each OpSort button passes to ChooseSort; each button sits 300
  // lower than the one before (300, 600, 900).
  const char* sorts[] = {"Winning Pct.", "Total Wins", "Confidence Points"};
  for (int i = 0; i < 3; ++i)
    OpSort[i] =
        sort.Option(IndexedName("OpSort", i), sorts[i], {150, 300 + 300 * i, 3360, 285}, plain);

  frMonday = in.Frame("frMonday", "Monday Night Tiebreaker", {3840, 270, 3540, 990}, plain);
  const FormBuilder monday = in.In(frMonday);
  OpTb[0] = monday.Option(IndexedName("OpTb", 0), "Total Points", {150, 300, 3300, 285}, plain);
  OpTb[1] = monday.Option(IndexedName("OpTb", 1), "Winning Margin", {150, 600, 3300, 285}, plain);

  frTiebreak = in.Frame("frTiebreak", "Tiebreak Method", {3840, 1350, 3540, 2670}, plain);
  const FormBuilder tiebreak = in.In(frTiebreak);
  const Look heading{.Points = 8.25, .Bold = true, .Color = Qt::white, .Background = Qt::darkBlue};
  lblFirst = tiebreak.Label("lblFirst", " FIRST TIEBREAKER ", {150, 270, 0, 0}, heading);
  const char* methods[] = {"Monday Night Tiebreaker", "Total Wins", "Winning Pct",
                           "No Tiebreakers in Pool"};
  // Buttons at 570, 870, 1170 and 1470, leaving room for the FIRST heading above and the SECOND
  // heading at 1860 below.
  for (int i = 0; i < 4; ++i)
    OpTBMethod[i] = tiebreak.Option(IndexedName("OpTBMethod", i), methods[i],
                                    {150, 570 + 300 * i, 3300, 285}, plain);
  lblSecond = tiebreak.Label("lblSecond", " SECOND TIEBREAKER ", {150, 1860, 0, 0}, heading);
  ckMondayAlso =
      tiebreak.Check("ckMondayAlso", "Use Monday Nite Tiebreaker ", {150, 2160, 3300, 285}, plain);

  frWeb = in.Frame("frWeb", "Web Page Options", {120, 4110, 7260, 1140}, plain);
  // The frames' lines run through their captions, so the headings under "Tiebreak Method"
  // stand clear of its line.
  for (QGroupBox* frame : {frSpreads, frConfidence, frSort, frMonday, frTiebreak, frWeb})
    CaptionOnFrameLine(frame);
  const FormBuilder web = in.In(frWeb);
  lblTitle = web.Label("lblTitle", "Pool Title", {150, 330, 1000, 285}, plain);
  txtTitle = web.TextBox("txtTitle", {150, 630, 3480, 345}, {.Points = 8.25});
  OpWBack[0] = web.Option(IndexedName("OpWBack", 0), "Dark Background/ Light Font",
                          {3780, 360, 3360, 285}, plain);
  OpWBack[1] = web.Option(IndexedName("OpWBack", 1), "Light Background/ Dark Font",
                          {3780, 690, 3360, 285}, plain);

  cmdCancel = form.Button("cmdCancel", "&Cancel", {120, 5610, 1080, 420});
  cmdCreate = form.Button("cmdCreate", "Update Pool Home Page", {1290, 5610, 2460, 420});
  cmdView = form.Button("cmdView", "View Web Pages", {3840, 5610, 1740, 420});
  cmdHelp = form.Button("cmdHelp", "&Help", {5670, 5610, 900, 420});
  cmdOK = form.Button("cmdOK", "&OK", {6660, 5610, 960, 420});

  // Each group makes its buttons exclusive and numbers them from 0 in the listed order, e.g. OpFav
  // 0 and OpUnd 1.
  psGroup_ = Group({OpFav, OpUnd});
  cptsGroup_ = Group({OpCPts[0], OpCPts[1]});
  sortGroup_ = Group({OpSort[0], OpSort[1], OpSort[2]});
  tbGroup_ = Group({OpTb[0], OpTb[1]});
  methodGroup_ = Group({OpTBMethod[0], OpTBMethod[1], OpTBMethod[2], OpTBMethod[3]});
  backGroup_ = Group({OpWBack[0], OpWBack[1]});

  // The validator is a child of txtTitle and reads that box's modified flag.
  txtTitle->setValidator(new TypedLengthLimit(txtTitle, kTitleTypedLength));
  KeepOutControlCharacters(txtTitle);
  SelectAllTextOnFocus(txtTitle);

  // Each choice runs the model's interlocks, then the controls show the result.
  auto on = [this](QAbstractButton* b, auto action) {
    connect(b, &QAbstractButton::clicked, this, [this, action] {
      action();
      ShowControls();
    });
  };
  // clicked comes after the toggle, so isChecked is already the new state.
  on(ckPS, [this] { options_.SetPointSpreads(ckPS->isChecked()); });
  on(ckMondayAlso, [this] { options_.SetMondayAlso(ckMondayAlso->isChecked()); });
  // One loop serves the three two-button groups, passing the button's index to the model.
  for (int i = 0; i < 2; ++i) {
    on(OpCPts[i], [this, i] { options_.ChooseConfidence(i); });
    on(OpTb[i], [this, i] { options_.ChooseMondayMeasure(i); });
    on(OpWBack[i], [this, i] { options_.ChooseWebBack(i); });
  }
  on(OpFav, [this] { options_.ChoosePSEntry(kOpFav); });
  on(OpUnd, [this] { options_.ChoosePSEntry(kOpUnd); });
  for (int i = 0; i < 3; ++i) on(OpSort[i], [this, i] { options_.ChooseSort(i); });
  for (int i = 0; i < 4; ++i) on(OpTBMethod[i], [this, i] { options_.ChooseTBMethod(i); });
  // textChanged also fires for the program's setText, not only for typing.
  connect(txtTitle, &QLineEdit::textChanged, this,
          [this](const QString& text) { options_.SetTitle(FromQString(text)); });

  connect(cmdCancel, &QPushButton::clicked, this, &frmOptions::reject);
  // The home page buttons work from state_ alone; the dialog's unsaved choices are not passed to
  // them.
  connect(cmdCreate, &QPushButton::clicked, this, [this] { UpdatePoolHomePage(state_); });
  connect(cmdView, &QPushButton::clicked, this, [this] { ViewWebPages(state_); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { ShowHelpTopic(kHelpContext, this); });
  connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
}

QButtonGroup* frmOptions::Group(std::initializer_list<QRadioButton*> options) {
  auto* group = new QButtonGroup(this);
  int id = 0;
  for (QRadioButton* option : options) group->addButton(option, id++);
  return group;
}

// setChecked emits no clicked, so redrawing the controls runs no handler and cannot loop.
void frmOptions::ShowControls() {
  const PoolOptionsControls& c = options_.Controls();
  ckPS->setChecked(c.ckPS);
  ckMondayAlso->setChecked(c.ckMondayAlso);
  ShowGroupChoice(psGroup_, c.PSEntry);
  ShowGroupChoice(cptsGroup_, c.OpCPts);
  ShowGroupChoice(sortGroup_, c.OpSort);
  ShowGroupChoice(tbGroup_, c.OpTb);
  ShowGroupChoice(methodGroup_, c.OpTBMethod);
  ShowGroupChoice(backGroup_, c.OpWBack);
}

bool frmOptions::SaveOptions() {
  const PoolOptions::OkOutcome outcome = options_.Ok();
  // Refused while the Monday tiebreaker measure is unchosen; nothing is written and the dialog
  // stays open.
  if (outcome.MissingData) {
    ShowMessage(QStringLiteral("You need to specify if the Monday Nite Tiebreaker\r\n"
                               "uses Total Points or Winning Margin. "),
                QStringLiteral("Missing Data"), MsgIcon::Exclamation, MsgButtons::OK);
    return false;
  }
  // With no changed settings nothing is written and nothing applied; only Closed runs.
  if (!outcome.Writes.empty()) {
    // A failed write is reported and the program state is left as it was.
    if (!ReportSave(SaveSettings(state_, outcome.Writes))) return false;
    // Applied only after the write succeeded, so the state matches the settings file.
    ApplyPoolOptions(outcome.Writes, state_);
  }
  options_.Closed();
  return true;
}

void frmOptions::cmdOK_Click() {
  if (SaveOptions()) QDialog::accept();
}

void frmOptions::reject() {
  // With nothing to ask the dialog closes at once; otherwise it closes when AskToSaveChanges
  // returns true, its save answer running SaveOptions.
  if (!options_.CloseAsks() || AskToSaveChanges(kCloseQuestion, [this] { return SaveOptions(); }))
    QDialog::reject();
}

}  // namespace quarvell
