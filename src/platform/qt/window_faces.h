#pragma once
// The faces the windows name ("MS Sans Serif", "Arial", "Courier New", "Times New Roman")
// drawn in installed faces of the same widths, so that captions fit where the layouts put
// them; and the windows' own default face, 8.25-point "MS Sans Serif".

namespace quarvell {

// Sets the substitutions and the application's default font. Call once, after the
// QApplication is made and before any window.
void UseWindowFaces();

}  // namespace quarvell
