#pragma once
// The NFL analyzer's picture: a small drawing of our own, a football over a rising line of
// percentages on a chalkboard.

#include <QPixmap>

namespace quarvell {

QPixmap AnalyzerPicture(int widthPx, int heightPx);

}  // namespace quarvell
