#pragma once
// The mark of a control that has the keyboard where its own drawing shows none (the spin
// button, the copies scroll bar): a line of the highlight colour round its edge.

class QWidget;

namespace quarvell {

// Draws the mark on `widget` when it has the focus; call at the end of its paint event.
void PaintFocusMark(QWidget& widget);

}  // namespace quarvell
