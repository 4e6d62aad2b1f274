#include "poolstats/ui/pool_marquee_window.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <tuple>
#include <utility>

#include "data/program_state.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "widgets/marquee/lamp_panel.h"
#include "widgets/marquee/ui/marqo_electronic_display.h"
#include "widgets/marquee/ui/marquee_operations.h"
#include "widgets/ui/background_painter.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

constexpr long kNavy = 0x800000;
constexpr long kYellow = 0xFFFF;

// The spinner moves CurrentWeek; down at week 1 beeps, up at week 21 does nothing.
constexpr WeekStepOptions kMarqueeWeekStep{.Form = WeekTextForm::Plain, .BeepAtHigh = false};

// Captions stand in white over the gradient; the values below them the same.
constexpr int kCaptionTop = 1290;
constexpr int kValueTop = 1530;
constexpr int kRowHeight = 255;

const Look kCaptionLook{.Points = 8.25,
                        .Bold = true,
                        .Align = Qt::AlignCenter,
                        .Color = Qt::white,
                        .Transparent = true};

}  // namespace

frmPTape::frmPTape(ProgramState& state, QWidget* parent)
    : QDialog(parent), state_(state), model_(state) {
  SetUpFixedDialog(this, windows::frmPTape, QStringLiteral("This Week In Ror Irezud Urez"), 9165,
                   2370);
  // No control box: the title bar has no close button.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint);
  CreateControls();
  CenterForm(this);

  lblSort->setText(ToQString(model_.SortCaption()));
  lblTB->setText(ToQString(model_.TiebreakCaption()));
  lblPlayed->setText(QString::number(model_.PlayedCount()));
  lblWeek->setText(QString::number(state_.CurrentWeek));

  gridShown_ = true;
  board_ = new MarqoElectronicDisplay(this);
  board_->SetFinishedHandler(
      [this](MarqoElectronicDisplay& roEDisp) { MarqoElectronicDisplay_Finished(roEDisp); });
  // The first text, one blank, ends with the finished call that starts the first message.
  SetupMarquee(*board_, {.PanelColor = kNavy,
                         .LampColor = kYellow,
                         .NotifyFinished = true,
                         .DisplayMode = kModeEffectAlone,
                         .EffectCode = std::nullopt,  // not written at load
                         .DisplaySurface = picDisplay,
                         .MessageText = " "});
  if (InvertGridAboveColors(*board_, cmdGrid, GetColorCount())) gridShown_ = false;
  SetHourglass(false);
}

frmPTape::~frmPTape() = default;

void frmPTape::CreateControls() {
  const FormBuilder form(this);
  lblTitle[0] = form.Label(IndexedName("lblTitle", 0),
                           QStringLiteral("This Week In Ror Irezud Urez"), {0, 60, 9165, 555},
                           {.Family = "Times New Roman",
                            .Points = 24,
                            .Bold = true,
                            .Italic = true,
                            .Align = Qt::AlignCenter,
                            .Color = Qt::white,
                            .Transparent = true});
  picDisplay = form.Add(new QWidget(this), "picDisplay", {675, 675, 7815, 510});

  // The four captions with their values below them, in columns under the board.
  auto column = [&](const char* captionName, const char* caption, const char* valueName, int left,
                    int width) {
    QLabel* label = form.Label(captionName, QString::fromLatin1(caption),
                               {left, kCaptionTop, width, kRowHeight}, kCaptionLook);
    QLabel* value = form.Label(valueName, {}, {left, kValueTop, width, kRowHeight}, kCaptionLook);
    return std::pair{label, value};
  };
  std::tie(Label1, lblSort) = column("Label1", "Sorted By", "lblSort", 675, 1500);
  std::tie(Label5, lblTB) = column("Label5", "Tiebreaker", "lblTB", 2175, 1500);
  std::tie(Label4, lblRank) = column("Label4", "Weekly Rank", "lblRank", 3675, 1500);
  std::tie(Label3, lblPlayed) = column("Label3", "Played This Week", "lblPlayed", 5175, 1815);
  lblRank->setText(QStringLiteral("0"));

  Label48 = form.Label("Label48", QStringLiteral("Week"), {6990, kCaptionTop, 1500, kRowHeight},
                       kCaptionLook);
  lblWeek = form.Label("lblWeek", {}, {7245, kValueTop, 600, kRowHeight},
                       {.Points = kCaptionLook.Points,
                        .Bold = true,
                        .Align = Qt::AlignRight | Qt::AlignVCenter,
                        .Color = Qt::white,
                        .Transparent = true});
  // Within the value row: reaching into the caption row, the spinner would cover the end of
  // "Week".
  SpinButton1 = form.Spin("SpinButton1", {7920, kValueTop, 255, 330});

  cmdGrid = form.Button("cmdGrid", kHideGridCaption, {675, 1875, 1335, 405});
  cmdOK = form.Button("cmdOK", QStringLiteral("&OK"), {7155, 1875, 1335, 405});

  connect(SpinButton1, &SpinButton::stepped, this, &frmPTape::SpinButton1_Spin);
  connect(cmdGrid, &QPushButton::clicked, this, &frmPTape::cmdGrid_Click);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmPTape::MarqoElectronicDisplay_Finished(MarqoElectronicDisplay& roEDisp) {
  const MarqueeShow show = model_.Finished();
  ShowMarqueeStep(roEDisp, show.Effect, show.Text);
  if (show.Rank) lblRank->setText(QString::number(*show.Rank));
}

void frmPTape::SpinButton1_Spin(int delta) {
  if (!StepCurrentWeek(state_, lblWeek, delta, kMarqueeWeekStep)) return;
  // The message on the board finishes first; the next one is the new week's best.
  model_.FollowCurrentWeek();
  lblPlayed->setText(QString::number(model_.PlayedCount()));
}

void frmPTape::cmdGrid_Click() {
  if (!board_) return;
  ToggleGrid(*board_, cmdGrid);
  gridShown_ = !gridShown_;
}

void frmPTape::paintEvent(QPaintEvent*) {
  // Black to red in nested outlines, whatever the number of colours.
  QPainter painter(this);
  PaintGradient(this, painter, {0, 0, 0}, {255, 0, 0}, GradientStyle::Two);
}

void frmPTape::done(int result) {
  ReleaseMarquee(board_);
  QDialog::done(result);
}

}  // namespace quarvell
