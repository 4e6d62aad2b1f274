/*
 * Shows the start-up window: the constructor lays out labels in a frameless, translucent window
 * and prepares two timers. Load reads the data files, centres the window, starts the single-shot
 * Timer1, whose timeout is sent on as timer1Fired, and begins the opening effect. During the
 * effect the content is hidden; explodeTimer_ raises explodeStep_ on each tick, and paintEvent
 * draws a navy rectangle scaled by explodeStep_/300 until the full size is reached and the content
 * shows.
 */
#include "shell/ui/splash_window.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "data/program_state.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/program_icon.h"
#include "widgets/ui/window_helpers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

constexpr int kExplodeSteps = 300;
const QColor kNavy(0, 0, 128);

QLabel* MakeLabel(QWidget* parent, const QString& text, QColor color, qreal points, bool bold,
                  const char* family = "Arial") {
  auto* label = new QLabel(text, parent);
  ApplyLook(
      label,
      {.Family = family, .Points = points, .Bold = bold, .Align = Qt::AlignCenter, .Color = color});
  label->setWordWrap(true);
  return label;
}

}  // namespace

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(ToQString(windows::frmSplash));
  setWindowIcon(ProgramIcon());
  // Translucent, so everything outside the rectangle drawn by paintEvent stays see-through while
  // it grows.
  setAttribute(Qt::WA_TranslucentBackground);
  setFixedSize(TwipsToPixelsX(3900, this), TwipsToPixelsY(4095, this));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 14, 8, 12);
  auto* title =
      MakeLabel(this, QStringLiteral("The 1997 Office Football Pool"), QColor(0, 255, 0), 12, true);
  auto* version = MakeLabel(this, QStringLiteral("Quarvell  2.2"), QColor(255, 255, 0), 9.75, true);
  auto* picture = new QLabel(this);
  picture->setPixmap(ProgramPicture(32));
  picture->setAlignment(Qt::AlignCenter);
  auto* credit1 =
      MakeLabel(this, QStringLiteral("Brellmont Office Football Pools"), Qt::white, 9, false);
  auto* credit2 = MakeLabel(this, QStringLiteral("Built for the one who runs the office pool"),
                            Qt::white, 8, false);
  auto* loading = MakeLabel(this, QStringLiteral("Loading Program... Please Wait"), Qt::white, 12,
                            true, "Times New Roman");
  loading->setObjectName(QStringLiteral("lblLoading"));
  layout->addWidget(title);
  layout->addWidget(version);
  layout->addStretch(1);
  layout->addWidget(picture);
  layout->addStretch(1);
  layout->addWidget(credit1);
  layout->addWidget(credit2);
  layout->addStretch(2);
  layout->addWidget(loading);
  // The widgets hidden while the effect runs and shown again at its end.
  content_ = {title, version, picture, credit1, credit2, loading};

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setSingleShot(true);
  connect(Timer1, &QTimer::timeout, this, &frmSplash::timer1Fired);

  explodeTimer_ = new QTimer(this);
  // A 2 ms interval; the real tick rate is whatever the event loop manages.
  explodeTimer_->setInterval(2);
  connect(explodeTimer_, &QTimer::timeout, this, &frmSplash::ExplodeStep);
}

void frmSplash::Load(ProgramState& state, const std::filesystem::path& programFolder, int timerMs) {
  SetHourglass(true);
  // The files are read before the window appears, so the hourglass covers the read.
  LoadDataFiles(state, programFolder);
  CenterForm(this);
  // Timer1 starts before the effect, so its delay runs from the start of the effect, not from its
  // end.
  Timer1->start(timerMs);
  ExplodeForm(true);
}

// The opening effect: 300 rectangles of the window's colour grow to the window's size, from
// its centre or from its corner, before its content shows.
void frmSplash::ExplodeForm(bool fromCenter) {
  fromCenter_ = fromCenter;
  explodeStep_ = 1;
  for (QWidget* w : content_) w->hide();
  show();
  explodeTimer_->start();
}

void frmSplash::ExplodeStep() {
  // Steps run 1, 5, 9 … 297, then 301 is clamped to 300: 75 ticks in all.
  explodeStep_ += 4;
  if (explodeStep_ >= kExplodeSteps) {
    explodeStep_ = kExplodeSteps;
    explodeTimer_->stop();
    for (QWidget* w : content_) w->show();
  }
  update();
}

void frmSplash::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A 260-pixel-wide window at step 150 gives a rectangle 130 pixels wide.
  const int w = qRound(explodeStep_ * width() / double(kExplodeSteps));
  const int h = qRound(explodeStep_ * height() / double(kExplodeSteps));
  const int left = fromCenter_ ? (width() - w) / 2 : 0;
  const int top = fromCenter_ ? (height() - h) / 2 : 0;
  painter.setPen(Qt::black);
  painter.setBrush(kNavy);
  // The pen draws one pixel past the given size, so w-1 keeps the outline inside w; the max keeps
  // step 1 from giving a negative size.
  painter.drawRect(left, top, std::max(w - 1, 0), std::max(h - 1, 0));
}

}  // namespace quarvell
