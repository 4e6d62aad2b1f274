#pragma once
// The player analyst's picture: a small drawing of our own, a bar chart on a field with a
// magnifying glass over it.

#include <QPixmap>

namespace quarvell {

QPixmap AnalystPicture(int widthPx, int heightPx);

}  // namespace quarvell
