#pragma once
// Drawing the background schemes and the two-colour gradient on a window.

#include <QColor>
#include <QRectF>
#include <QSizeF>

#include "widgets/background.h"

class QPainter;
class QWidget;

namespace quarvell {

inline QColor ToQColor(Rgb c) { return QColor(c.R, c.G, c.B); }

// Fills `area` (pixels) with the gradient, its boxes laid out in a scale of `scale` units
// mapped onto the area; outlines are drawn inside their boxes with a pen `penWidth` pixels
// wide.
void PaintGradient(QPainter& painter, const QRectF& area, QSizeF scale, Rgb from, Rgb to,
                   GradientStyle style, qreal penWidth = 1);

// The same over the whole of `target`, in its own scale of twips: the painter of the
// windows that blend their backgrounds on displays of more than 256 colours.
void PaintGradient(QWidget* target, QPainter& painter, Rgb from, Rgb to, GradientStyle style);

// The main window's background in `scheme` over `area`. Banded schemes draw 256 bands over
// the height; gradient schemes draw in a scale of `outerTwips` (the window's outer size)
// with a 2-pixel pen. Returns false for a scheme outside 1..12, drawing nothing.
bool PaintScheme(QPainter& painter, const QRectF& area, QSizeF outerTwips, int scheme);

}  // namespace quarvell
