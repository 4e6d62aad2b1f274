#pragma once
// The program's start: the start-up window, then the main window.

#include <filesystem>

class QWidget;

namespace quarvell {

struct ProgramState;
class WindowOpeners;
class frmMain;

// Loads and shows the main window; its load closes `splash` when one is given. The window
// deletes itself when it closes.
frmMain* OpenMainWindow(ProgramState& state, const WindowOpeners& openers,
                        QWidget* splash = nullptr);

// Starts the program as the user sees it: the start-up window loads the data files of
// `programFolder` and, `splashMs` later, the main window opens. The application quits when
// the main window has closed.
void StartQuarvell(ProgramState& state, const WindowOpeners& openers,
                   const std::filesystem::path& programFolder, int splashMs = 4000);

}  // namespace quarvell
