/*
 * Builds the fixed-size About dialog: a title, a lamp-panel marquee drawn on picDisplay, three
 * credit lines, the grid toggle and OK. The marquee first runs its opening effect alone. Each
 * finished notification then asks the script counter for the next step, so the slogans loop for as
 * long as the dialog is open. When the grid colours are inverted, the labels turn white and the
 * background is painted as a banded gradient. Closing by any route releases the marquee through
 * done.
 */
#include "shell/ui/about_window.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "platform/qt/pointer_and_sound.h"
#include "widgets/marquee/lamp_panel.h"
#include "widgets/marquee/ui/marqo_electronic_display.h"
#include "widgets/marquee/ui/marquee_operations.h"
#include "widgets/ui/background_painter.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

constexpr long kNavy = 0x800000;
constexpr long kCyan = 0xFFFF00;
constexpr int kOpeningEffect = 1;
// The scroll settings written before the long step: the rate twice, as the script has it.
constexpr int kFirstScrollRate = 1;
constexpr int kScrollOption = 3;
constexpr int kScrollRate = 125;

const char* const kCredits[3] = {
    "The Quarvell Edition of the 1997 Office Football Pool",
    "Written for the pool players of Brellmont",
    "Thank you for running your pool with us",
};

}  // namespace

frmAbout::frmAbout(ProgramState&, QWidget* parent) : QDialog(parent) {
  SetUpFixedDialog(this, windows::frmAbout, QStringLiteral("About Quarvell"), 9180, 2760);
  // No control box: the title bar has no close button.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint);

  const FormBuilder form(this);
  const QColor navy = ToQColor(WindowsColor(kNavy));
  lblTitle =
      form.Label("lblTitle", QStringLiteral("Brellmont Office Football Pools"), {0, 60, 9180, 600},
                 {.Family = "Times New Roman",
                  .Points = 24,
                  .Bold = true,
                  .Italic = true,
                  .Align = Qt::AlignCenter,
                  .Color = navy,
                  .Transparent = true});
  picDisplay = form.Add(new QWidget(this), "picDisplay", {487, 720, 8205, 510});
  // The credit lines stack 240 apart, with tops at 1320, 1560 and 1800.
  for (int i = 0; i < 3; ++i) {
    lblCredit[i] = form.Label(IndexedName("lblCredit", i), QString::fromLatin1(kCredits[i]),
                              {0, 1320 + 240 * i, 9180, 240},
                              {.Family = "Arial",
                               .Points = 9,
                               .Align = Qt::AlignCenter,
                               .Color = navy,
                               .Transparent = true});
  }
  cmdGrid = form.Button("cmdGrid", kHideGridCaption, {240, 2160, 1335, 420});
  cmdOK = form.Button("cmdOK", QStringLiteral("&OK"), {7605, 2160, 1335, 420});
  connect(cmdGrid, &QPushButton::clicked, this, &frmAbout::cmdGrid_Click);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

  CenterForm(this);
  // Starts as shown; the colour check below may clear it before the marquee's first step.
  gridShown_ = true;
  marquee_ = new MarqoElectronicDisplay(this);
  // Each finished call advances the script, so this handler keeps the marquee running after the
  // opening effect.
  marquee_->SetFinishedHandler(
      [this](MarqoElectronicDisplay& roEDisp) { MarqoElectronicDisplay_Finished(roEDisp); });
  // The first run, the opening effect alone, ends with a finished call that starts step 1.
  SetupMarquee(*marquee_, {.PanelColor = kNavy,
                           .LampColor = kCyan,
                           .NotifyFinished = true,
                           .DisplayMode = kModeEffectAlone,
                           .EffectCode = kOpeningEffect,
                           .DisplaySurface = picDisplay,
                           .MessageText = " "});
  // When this returns true for the screen's colour count, the grid starts hidden and the labels
  // and background switch to the gradient style.
  if (InvertGridAboveColors(*marquee_, cmdGrid, GetColorCount())) {
    gridShown_ = false;
    for (QLabel* label : {lblTitle, lblCredit[0], lblCredit[1], lblCredit[2]}) {
      QPalette p = label->palette();
      p.setColor(QPalette::WindowText, Qt::white);
      label->setPalette(p);
    }
    // White credits on the gradient's yellow middle: bold, with a dark navy shadow that
    // sets every stroke off from the light bands.
    for (QLabel* label : lblCredit) {
      QFont bold = label->font();
      bold.setBold(true);
      label->setFont(bold);
      auto* shadow = new QGraphicsDropShadowEffect(label);
      shadow->setColor(navy);
      shadow->setOffset(1, 1);
      shadow->setBlurRadius(0);
      label->setGraphicsEffect(shadow);
    }
    gradient_ = true;
    // Repaints so that paintEvent draws the gradient instead of the default background.
    update();
  }
  SetHourglass(false);
}

frmAbout::~frmAbout() = default;

void frmAbout::MarqoElectronicDisplay_Finished(MarqoElectronicDisplay& roEDisp) {
  const AboutStep& step = script_.Advance();
  // Only the long feature-text step sets scrolling: rate 1, option 3, then rate 125, in that
  // order, before its text is shown.
  if (step.SetsScroll) {
    roEDisp.SetScrollRate(kFirstScrollRate);
    roEDisp.SetScrollOption(kScrollOption);
    roEDisp.SetScrollRate(kScrollRate);
  }
  ShowMarqueeStep(roEDisp, step.Effect, step.Text);
}

void frmAbout::cmdGrid_Click() {
  // Once done has released the marquee, the button does nothing.
  if (!marquee_) return;
  ToggleGrid(*marquee_, cmdGrid);
  gridShown_ = !gridShown_;
}

void frmAbout::paintEvent(QPaintEvent* event) {
  if (!gradient_) {
    QDialog::paintEvent(event);
    return;
  }
  QPainter painter(this);
  PaintGradient(this, painter, {0, 0, 75}, {255, 255, 0}, GradientStyle::Bands);
}

void frmAbout::done(int result) {
  // The release comes before QDialog::done, so the marquee is let go however the dialog closes,
  // whether by OK, Escape or otherwise.
  ReleaseMarquee(marquee_);
  QDialog::done(result);
}

}  // namespace quarvell
