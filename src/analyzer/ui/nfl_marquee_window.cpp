/*
 * Shows one week's NFL games on a lamp panel. The constructor builds the controls, creates the
 * board and starts an opening effect. That effect's finished call hands control to
 * MarqoElectronicDisplay_Finished, which then takes each next step from marquee_ and copies the
 * favourite and spread into their labels. The Show button toggles those labels, the Grid button
 * toggles the panel's grid, and the week spinner moves the program's current week before pointing
 * the marquee at it. Every close goes through done, which releases the board.
 */
#include "analyzer/ui/nfl_marquee_window.h"

#include <QLabel>
#include <QPushButton>

#include "data/program_state.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "widgets/marquee/lamp_panel.h"
#include "widgets/marquee/ui/marqo_electronic_display.h"
#include "widgets/marquee/ui/marquee_operations.h"
#include "widgets/ui/background_painter.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_background.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

constexpr long kNavy = 0x800000;
constexpr long kCyan = 0xFFFF00;

void SetTextColor(QLabel* label, const QColor& color) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, color);
  label->setPalette(p);
}

}  // namespace

frmNFLDisp::frmNFLDisp(ProgramState& state, QWidget* parent)
    : QDialog(parent),
      state_(state),
      marquee_(state.SeasonGames, state.TeamLocation, state.CurrentWeek) {
  SetUpFixedDialog(this, windows::frmNFLDisp, QStringLiteral("This Week In The NFL"), 9165, 2535);
  // No control box: the title bar has no close button.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint);
  // CreateControls must run first: lblWeek, cmdGrid and picDisplay are null until it has built
  // them.
  CreateControls();
  CenterForm(this);

  // ViewWeekIndex counts from zero, so index 0 shows as week 1.
  lblWeek->setText(QString::number(marquee_.ViewWeekIndex() + 1));
  gridShown_ = true;
  // The finished handler captures this, so done releases the board before the dialog closes.
  board_ = new MarqoElectronicDisplay(this);
  board_->SetFinishedHandler(
      [this](MarqoElectronicDisplay& roEDisp) { MarqoElectronicDisplay_Finished(roEDisp); });
  // The opening effect runs alone; its finished call starts the cycle with the first game.
  SetupMarquee(*board_, {.PanelColor = kNavy,
                         .LampColor = kCyan,
                         .NotifyFinished = true,
                         .DisplayMode = kModeEffectAlone,
                         .EffectCode = kNflOpeningEffect,
                         .DisplaySurface = picDisplay,
                         .MessageText = " "});
  // When InvertGridAboveColors returns true for the screen's colour count, the grid starts hidden,
  // the captions turn white over the gradient, and gradient_ records the choice.
  if (InvertGridAboveColors(*board_, cmdGrid, GetColorCount())) {
    gridShown_ = false;
    for (QLabel* label : {Label1, Label2, Label48, lblWeek, lblTitle})
      SetTextColor(label, Qt::white);
    gradient_ = true;
    SetWindowBackground(this, palette().color(QPalette::Window), {0, 200, 0}, {0, 0, 75},
                        GradientStyle::Two);
  }
  SetHourglass(false);
}

frmNFLDisp::~frmNFLDisp() = default;

void frmNFLDisp::CreateControls() {
  const FormBuilder form(this);
  lblTitle = form.Label("lblTitle", QStringLiteral("This Week In The NFL"), {0, 60, 9165, 600},
                        {.Family = "Times New Roman",
                         .Points = 24,
                         .Bold = true,
                         .Italic = true,
                         .Align = Qt::AlignCenter,
                         .Color = ToQColor(WindowsColor(kNavy)),
                         .Transparent = true});
  picDisplay = form.Add(new QWidget(this), "picDisplay", {240, 720, 8685, 540});

  const Look caption{.Family = "Arial", .Points = 9.75, .Bold = true, .Transparent = true};
  const Look box{.Family = "Arial",
                 .Points = 9.75,
                 .Bold = true,
                 .Align = Qt::AlignLeft | Qt::AlignVCenter,
                 .Color = Qt::black,
                 .Background = Qt::white,
                 .Border = Outline::Box};
  Label1 = form.Label("Label1", QStringLiteral("Favorite"), {240, 1440, 960, 300}, caption);
  lblFav = form.Label("lblFav", QString(), {1200, 1410, 2040, 330}, box);
  Label2 = form.Label("Label2", QStringLiteral("Spread"), {240, 1860, 960, 300}, caption);
  lblSpread = form.Label("lblSpread", QString(), {1200, 1830, 960, 330}, box);
  for (QLabel* label : {lblFav, lblSpread}) label->setIndent(4);
  // The favourite and spread row starts hidden; cmdShow_Click shows or hides all four labels
  // together.
  for (QLabel* label : {Label1, lblFav, Label2, lblSpread}) label->hide();

  Label48 = form.Label("Label48", QStringLiteral("Week"), {4080, 1440, 660, 300}, caption);
  lblWeek = form.Label("lblWeek", QString(), {4740, 1410, 450, 330},
                       {.Family = "Arial",
                        .Points = 9.75,
                        .Bold = true,
                        .Align = Qt::AlignCenter,
                        .Transparent = true});
  SpinButton1 = form.Spin("SpinButton1", {5220, 1395, 255, 375});

  cmdGrid = form.Button("cmdGrid", kHideGridCaption, {3720, 1980, 1575, 420});
  cmdShow = form.Button("cmdShow", ToQString(marquee_.ShowCaption()), {5505, 1980, 1575, 420});
  cmdOK = form.Button("cmdOK", QStringLiteral("&OK"), {7350, 1980, 1575, 420});

  connect(cmdGrid, &QPushButton::clicked, this, &frmNFLDisp::cmdGrid_Click);
  connect(cmdShow, &QPushButton::clicked, this, &frmNFLDisp::cmdShow_Click);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(SpinButton1, &SpinButton::stepped, this, &frmNFLDisp::SpinButton1_Spin);
}

void frmNFLDisp::MarqoElectronicDisplay_Finished(MarqoElectronicDisplay& roEDisp) {
  // Each finished call advances the cycle one step and hands the step to the board, which calls
  // back here when that step ends, so the cycle keeps itself going.
  const NflMarqueeStep step = marquee_.Next();
  ShowMarqueeStep(roEDisp, step.Effect, step.Text);
  // Only steps that carry text update the boxes, so an effect-only step leaves the last game's
  // favourite and spread on show.
  if (step.Text) {
    lblFav->setText(ToQString(marquee_.Favorite()));
    lblSpread->setText(ToQString(marquee_.Spread()));
  }
}

void frmNFLDisp::cmdGrid_Click() {
  // Once done has released the board there is nothing to toggle.
  if (!board_) return;
  ToggleGrid(*board_, cmdGrid);
  // gridShown_ only mirrors the toggle; it starts false when the constructor hid the grid.
  gridShown_ = !gridShown_;
}

void frmNFLDisp::cmdShow_Click() {
  marquee_.ToggleSpread();
  for (QLabel* label : {Label1, lblFav, Label2, lblSpread})
    label->setVisible(marquee_.SpreadShown());
  cmdShow->setText(ToQString(marquee_.ShowCaption()));
}

void frmNFLDisp::SpinButton1_Spin(int delta) {
  // StepCurrentWeek moves state_.CurrentWeek and the label; when it returns false the marquee
  // keeps its week.
  if (!StepCurrentWeek(state_, lblWeek, delta, {.Form = WeekTextForm::Plain})) return;
  // Runs after the state has changed, so the marquee reads the new week.
  marquee_.ChooseWeek(state_.CurrentWeek);
}

void frmNFLDisp::done(int result) {
  // The board is released before the base done, so it stops whether the dialog is accepted or
  // rejected.
  ReleaseMarquee(board_);
  QDialog::done(result);
}

}  // namespace quarvell
