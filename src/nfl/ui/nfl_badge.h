#pragma once
// The emblems of the NFL windows: small drawings of our own, a shield or disc in one colour
// with a short text on it ("NFL", "NFC", "AFC", a city abbreviation). No club artwork.

#include <QColor>
#include <QPixmap>
#include <QString>

namespace quarvell {

// A shield `widthPx` by `heightPx` pixels filled with `fill`, `text` across its middle in
// white with a darker rim.
QPixmap ShieldBadge(const QString& text, const QColor& fill, int widthPx, int heightPx);

}  // namespace quarvell
