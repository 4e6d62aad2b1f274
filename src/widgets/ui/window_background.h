#pragma once
// The back of a dialog: a plain colour, or on displays of more than 256 colours the
// two-colour gradient, painted behind the window's controls each time it is drawn.

#include <QColor>

#include "widgets/background.h"

class QWidget;

namespace quarvell {

// Paints `from` to `to` in `style` when the display offers more than 256 colours; otherwise
// fills the window with `plain`.
void SetWindowBackground(QWidget* window, QColor plain, Rgb from, Rgb to, GradientStyle style);

}  // namespace quarvell
