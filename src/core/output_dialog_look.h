#pragma once
// Looks shared by the output-destination dialogs: the bordered panel without a title bar
// and the white count label.

#include <QDialog>
#include <QLabel>
#include <QWidget>

namespace quarvell {

// A dialog without title bar, close box or task-bar button, drawn with a raised border.
void MakeBorderlessDialog(QDialog& dialog);
// White, bordered, right-aligned, bold 9.75 pt.
void StyleCountLabel(QLabel& label);
// Keeps the widget's place in its layout while it is hidden.
void KeepPlaceWhenHidden(QWidget& widget);

}  // namespace quarvell
