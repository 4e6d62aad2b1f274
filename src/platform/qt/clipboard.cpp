/*
 * Sends clipboard text either to the Qt clipboard or to a process-wide string. The string is used
 * while memory mode is on or no application object exists.
 */
#include "platform/qt/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quarvell {
namespace {
bool g_memory = false;
QString g_text;
}  // namespace

void SetClipboardText(const QString& text) {
  if (g_memory || !qApp) {
    g_text = text;
    return;
  }
  QClipboard* clipboard = QGuiApplication::clipboard();
  // clear() first drops whatever other formats the clipboard held.
  clipboard->clear();
  clipboard->setText(text);
}

QString ClipboardText() {
  if (g_memory || !qApp) return g_text;
  return QGuiApplication::clipboard()->text();
}

void UseMemoryClipboard(bool on) {
  g_memory = on;
  // Turning memory mode on starts with an empty store; turning it off keeps the string, which is
  // still used whenever qApp is gone.
  if (on) g_text.clear();
}

}  // namespace quarvell
