#pragma once
// The focus mark of a list drawn on a dark background (the navy lists of the matchups and the
// team results). The application's style draws a line's mark in a shade of the selection
// colour, which cannot be told from navy; such a list draws the mark as a dotted line in its
// text colour round the line, as the desktops of the program's day did. A selected line, and
// every other part of the list, is drawn by the application's style.

class QAbstractItemView;
class QColor;

namespace quarvell {

// Whether text or a mark is seen on `background` only when drawn in a light colour.
bool IsDarkBackground(const QColor& background);

// Makes `list` draw its focus mark in its text colour while its background is dark.
void MarkFocusOnDarkList(QAbstractItemView* list);

}  // namespace quarvell
