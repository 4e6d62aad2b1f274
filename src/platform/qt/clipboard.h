#pragma once
// The clipboard: text in, text out. Tests may replace it with a store of their own.

#include <QString>
#include <functional>

namespace quarvell {

void SetClipboardText(const QString& text);
QString ClipboardText();

// Replaces the system clipboard by an in-memory one (true) or restores it (false).
void UseMemoryClipboard(bool on);

}  // namespace quarvell
