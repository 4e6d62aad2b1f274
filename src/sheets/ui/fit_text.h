#pragma once
// Labels whose text must show whole in the place the window gives them.

class QLabel;

namespace quarvell {

// Makes the label's font smaller, down to 6 points, until its text fits its width: the faces
// that stand in for the old ones run wider.
void FitText(QLabel* label);

}  // namespace quarvell
