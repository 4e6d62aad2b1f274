/*
 * Keeps the hourglass state, a beep count and a colour-count override in file-level variables, and
 * calls Qt only when an application object exists, so that tests without one still see the state
 * change.
 */
#include "platform/qt/pointer_and_sound.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace quarvell {
namespace {
bool g_hourglass = false;
int g_beeps = 0;
long g_colorOverride = 0;
}  // namespace

void SetHourglass(bool on) {
  if (on == g_hourglass) return;
  g_hourglass = on;
  if (!qApp) return;
  // Turning the hourglass off pops every override cursor, not only the one pushed here.
  if (on)
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  else
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

bool IsHourglass() { return g_hourglass; }

void Beep() {
  ++g_beeps;
  if (qApp) QApplication::beep();
}

int BeepCount() { return g_beeps; }

long GetColorCount() {
  if (g_colorOverride > 0) return g_colorOverride;
  const QScreen* screen = qApp ? QGuiApplication::primaryScreen() : nullptr;
  const int depth = screen ? screen->depth() : 24;
  // A depth outside 1..32 counts as 24; depth 16 gives 65536 colours.
  return 1L << (depth > 0 && depth <= 32 ? depth : 24);
}

void SetColorCountOverride(long colors) { g_colorOverride = colors; }

}  // namespace quarvell
