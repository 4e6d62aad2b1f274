#pragma once
// The windows that the main menu can open, registered under their names.

namespace quarvell {

class WindowOpeners;

// Registers every window the program has. A new window adds its line here, and the menu
// item that opens it is enabled from then on.
void RegisterWindows(WindowOpeners& openers);

}  // namespace quarvell
