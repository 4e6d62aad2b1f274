#include "standings/ui/pool_standings_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "core/program_state.h"
#include "core/ui/report_writers.h"
#include "core/ui/window_helpers.h"
#include "standings/standings_report.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/spin_button.h"

namespace quarvell {
namespace {

constexpr int kHelpContext = 4;

// Places a control by its twips within its parent, as the window was laid out.
void Place(QWidget* control, int left, int top, int width, int height) {
  control->setGeometry(TwipsToPixelsX(left, control), TwipsToPixelsY(top, control),
                       TwipsToPixelsX(width, control), TwipsToPixelsY(height, control));
}

QLabel* NewLabel(const QString& name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

// White, bordered labels: the column-group captions and the two counts.
void MakeBoxed(QLabel* label, bool bold, double pointSize) {
  label->setAutoFillBackground(true);
  QPalette p = label->palette();
  p.setColor(QPalette::Window, Qt::white);
  p.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(p);
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  QFont f = label->font();
  f.setBold(bold);
  f.setPointSizeF(pointSize);
  label->setFont(f);
}

void SetBold(QWidget* control, double pointSize) {
  QFont f = control->font();
  f.setBold(true);
  f.setPointSizeF(pointSize);
  control->setFont(f);
}

}  // namespace

frmPoolStn::frmPoolStn(ProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      standings_(state) {
  setObjectName(QStringLiteral("frmPoolStn"));
  setWindowTitle(QStringLiteral("Zidadizozir Standings"));
  CreateControls();
  setFixedSize(TwipsToPixelsX(9330, this), TwipsToPixelsY(6225, this));
  CenterForm(this, 300);

  lblPoolNum->setText(ToQString(standings_.Listing().PoolCount));
  const int item = standings_.InitialSortByItem();
  Combo1->setCurrentIndex(Combo1->findData(item));  // the old Click did nothing while loading
  SetHourglass(false);
  OpOneWeek->setChecked(true);
  ShowListing();  // the one-week view that opening the standings ordered and listed
}

void frmPoolStn::CreateControls() {
  frStandings = new QGroupBox(this);
  frStandings->setObjectName(QStringLiteral("frStandings"));
  // The caption is the column heading, so it takes the list's fixed pitch.
  QFont frameFont(QStringLiteral("Courier New"));
  frameFont.setStyleHint(QFont::TypeWriter);
  frameFont.setPointSize(10);
  frStandings->setFont(frameFont);
  Place(frStandings, 120, 60, 9090, 4470);

  lstPlayer = new QListWidget(frStandings);
  lstPlayer->setObjectName(QStringLiteral("lstPlayer"));
  QFont listFont(QStringLiteral("Courier New"));
  listFont.setStyleHint(QFont::TypeWriter);
  listFont.setPointSizeF(9.75);
  lstPlayer->setFont(listFont);
  lstPlayer->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Place(lstPlayer, 90, 630, 8910, 3750);

  lblLeft = NewLabel(QStringLiteral("lblLeft"), {}, frStandings);
  lblRight = NewLabel(QStringLiteral("lblRight"), {}, frStandings);
  for (QLabel* l : {lblLeft, lblRight}) {
    l->setFont(font());  // not the caption's fixed pitch
    MakeBoxed(l, true, 8.25);
  }

  SSFrame1 = new QGroupBox(QStringLiteral("Display  Standings"), this);
  SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
  Place(SSFrame1, 120, 4590, 2520, 1095);
  Label3 = NewLabel(QStringLiteral("Label3"), QStringLiteral("Between Week"), SSFrame1);
  Place(Label3, 90, 300, 1440, 300);
  lblStart = NewLabel(QStringLiteral("lblStart"), QStringLiteral("1"), SSFrame1);
  Place(lblStart, 1560, 270, 450, 300);
  SpinButton2 = new SpinButton(SSFrame1);
  SpinButton2->setObjectName(QStringLiteral("SpinButton2"));
  Place(SpinButton2, 2100, 240, 255, 375);
  Label1 = NewLabel(QStringLiteral("Label1"), QStringLiteral("And Week"), SSFrame1);
  Place(Label1, 90, 690, 1440, 300);
  lblEnd = NewLabel(QStringLiteral("lblEnd"), {}, SSFrame1);
  Place(lblEnd, 1560, 660, 450, 300);
  SpinButton1 = new SpinButton(SSFrame1);
  SpinButton1->setObjectName(QStringLiteral("SpinButton1"));
  Place(SpinButton1, 2100, 630, 255, 375);
  for (QLabel* l : {lblStart, lblEnd}) {
    SetBold(l, 9.75);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }

  SSFrame2 = new QGroupBox(QStringLiteral("Sort By"), this);
  SSFrame2->setObjectName(QStringLiteral("SSFrame2"));
  Place(SSFrame2, 2760, 4590, 1770, 675);
  Combo1 = new QComboBox(SSFrame2);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  SetBold(Combo1, 8.25);
  Combo1->addItem(QStringLiteral("Wins"), kSortByWins);
  Combo1->addItem(QStringLiteral("Win Pct"), kSortByWinPct);
  Combo1->addItem(QStringLiteral("Con. Pts"), kSortByConfidence);
  Combo1->addItem(QStringLiteral("Names"), kSortByNames);
  Place(Combo1, 120, 270, 1530, 315);

  ckShowAll = new QCheckBox(QStringLiteral("Show All Players"), this);
  ckShowAll->setObjectName(QStringLiteral("ckShowAll"));
  Place(ckShowAll, 2760, 5370, 1860, 300);

  lblPool = NewLabel(QStringLiteral("lblPool"), QStringLiteral("Pool Size"), this);
  Place(lblPool, 4680, 4650, 1680, 285);
  lblPoolNum = NewLabel(QStringLiteral("lblPoolNum"), {}, this);
  Place(lblPoolNum, 6420, 4635, 630, 285);
  lblActive = NewLabel(QStringLiteral("lblActive"), {}, this);
  Place(lblActive, 4680, 5010, 1680, 285);
  lblActiveNum = NewLabel(QStringLiteral("lblActiveNum"), {}, this);
  Place(lblActiveNum, 6420, 4995, 630, 285);
  for (QLabel* l : {lblPoolNum, lblActiveNum}) {
    MakeBoxed(l, false, l->font().pointSizeF());
    l->setAlignment(Qt::AlignCenter);
  }

  OpOneWeek = new QRadioButton(QStringLiteral("One Week"), this);
  OpOneWeek->setObjectName(QStringLiteral("OpOneWeek"));
  Place(OpOneWeek, 4680, 5370, 1380, 300);
  OpSeason = new QRadioButton(QStringLiteral("Season Totals"), this);
  OpSeason->setObjectName(QStringLiteral("OpSeason"));
  Place(OpSeason, 6060, 5370, 1620, 300);

  cmdPrint = new QPushButton(this);
  cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
  cmdPrint->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  cmdPrint->setIconSize(QSize(16, 16));
  cmdPrint->setToolTip(QStringLiteral("Print"));
  Place(cmdPrint, 7140, 4650, 510, 510);
  cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
  cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
  Place(cmdHelp, 7800, 4650, 1380, 420);
  cmdOK = new QPushButton(QStringLiteral("&OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  Place(cmdOK, 7800, 5190, 1380, 420);
  for (QPushButton* b : {cmdPrint, cmdHelp, cmdOK}) b->setAutoDefault(false);

  connect(SpinButton1, &SpinButton::spinDown, this, &frmPoolStn::SpinButton1_SpinDown);
  connect(SpinButton1, &SpinButton::spinUp, this, &frmPoolStn::SpinButton1_SpinUp);
  connect(SpinButton2, &SpinButton::spinDown, this, &frmPoolStn::SpinButton2_SpinDown);
  connect(SpinButton2, &SpinButton::spinUp, this, &frmPoolStn::SpinButton2_SpinUp);
  connect(Combo1, &QComboBox::activated, this, &frmPoolStn::Combo1_Click);
  connect(ckShowAll, &QCheckBox::clicked, this, &frmPoolStn::ckShowAll_Click);
  connect(OpOneWeek, &QRadioButton::clicked, this, &frmPoolStn::OpOneWeek_Click);
  connect(OpSeason, &QRadioButton::clicked, this, &frmPoolStn::OpSeason_Click);
  connect(cmdPrint, &QPushButton::clicked, this, &frmPoolStn::cmdPrint_Click);
  connect(cmdHelp, &QPushButton::clicked, this, [this] { ShowHelpTopic(kHelpContext, this); });
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmPoolStn::ShowListing() {
  const StandingsListing& l = standings_.Listing();
  frStandings->setTitle(ToQString(l.Caption));
  lblStart->setText(ToQString(l.StartLabel));
  lblEnd->setText(ToQString(l.EndLabel));
  lblPoolNum->setText(ToQString(l.PoolCount));
  lblActive->setText(ToQString(l.ActiveLabel));
  lblActiveNum->setText(ToQString(l.ActiveCount));
  lblLeft->setText(ToQString(l.LeftLabel));
  lblRight->setText(ToQString(l.RightLabel));
  for (QLabel* label : {lblLeft, lblRight}) label->adjustSize();
  lblLeft->move(TwipsToPixelsX(l.LeftLabelLeft, lblLeft), TwipsToPixelsY(330, lblLeft));
  lblRight->move(TwipsToPixelsX(l.RightLabelLeft, lblRight), TwipsToPixelsY(330, lblRight));

  lstPlayer->clear();
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(l.Lines.size()));
  for (const std::string& line : l.Lines) lines << ToQString(line);
  lstPlayer->addItems(lines);
  lstPlayer->setCurrentRow(-1);  // no line chosen until the user picks one
}

void frmPoolStn::WeekStepped(bool moved) {
  if (!moved) {
    Beep();
    return;
  }
  ShowListing();
}

void frmPoolStn::SpinButton1_SpinDown() { WeekStepped(standings_.StepEndWeek(-1)); }
void frmPoolStn::SpinButton1_SpinUp() { WeekStepped(standings_.StepEndWeek(+1)); }
void frmPoolStn::SpinButton2_SpinDown() { WeekStepped(standings_.StepStartWeek(-1)); }
void frmPoolStn::SpinButton2_SpinUp() { WeekStepped(standings_.StepStartWeek(+1)); }

void frmPoolStn::Combo1_Click(int index) {
  standings_.ChooseSortBy(Combo1->itemData(index).toInt());
  ShowListing();
}

void frmPoolStn::ckShowAll_Click() {
  standings_.SetShowAll(ckShowAll->isChecked());
  ShowListing();
}

void frmPoolStn::OpOneWeek_Click() {
  standings_.ShowOneWeek();
  ShowListing();
}

void frmPoolStn::OpSeason_Click() {
  standings_.ShowSeason();
  ShowListing();
}

void frmPoolStn::cmdPrint_Click() {
  const StandingsReport report = MakeStandingsReport(standings_.Listing(), state_);
  ReportOutputs outputs;
  outputs.textFile = [&] {
    return TextFileOutput{StandingsTextFileName(report), StandingsTextFileLines(report),
                          kStandingsTextFileTitle};
  };
  outputs.clipboard = [&] {
    return ClipboardOutput{StandingsClipboardText(report), kStandingsClipboardMessage,
                           kStandingsClipboardTitle};
  };
  outputs.printer = [&] {
    return PrinterOutput{[printout = MakeStandingsPrintout(report)](Printer& printer, int) {
      PrintStandingsCopy(printer, printout);
    }};
  };
  outputs.webPage = [&] {
    return WebPageOutput{StandingsWebPage(report), {}, kStandingsWebMessageTitle,
                         StandingsWebMessage()};
  };
  OutputReport(state_, this, outputs);
}

}  // namespace quarvell
