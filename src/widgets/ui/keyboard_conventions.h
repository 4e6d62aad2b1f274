#pragma once
// The keyboard conventions of the Windows forms that the windows are laid out for, kept by one
// filter over the whole application (installed once at start-up, and by the test mains):
//
// - Option groups (the options of one button group, or the auto-exclusive options of one
//   parent): Tab and Shift+Tab enter a group at its checked option (its first usable one when
//   none is checked) and the next Tab leaves the group; an arrow key moves the focus to the
//   next option of the group (Down and Right) or the previous one (Up and Left), wrapping
//   around and passing over hidden and disabled options, and clicks it as the mouse would, so
//   it is checked and its click runs; Space checks the focused option (Qt's own key).
// - Lists: the first arrow key on a list selects the line its focus mark is on. A list that
//   makes its first line current as it gets the keyboard, without selecting it, has that line
//   selected by the arrow rather than the line after it, as a list with no current line has
//   its first line selected; once a line is selected the arrows move as the list moves them.
// - Enter on a focused push button presses that button; elsewhere Enter goes where Qt sends
//   it (a dialog's default button).
// - One press, one click: a key that presses a button (Enter, Escape, Space on a button, an
//   access key) presses it once however long it is held, and a held key whose press opened a
//   box or a window goes no further; either is taken again only once the key was released
//   (KeyPresses tells repeats from presses however the system reports them). Other held keys
//   repeat (arrows step, Backspace deletes).
// - A window that closes gives the keyboard back to the window it was opened over, which is
//   activated (the window manager may leave no window active otherwise).
// - The control that has the keyboard shows its focus mark from the moment its window is
//   shown, as after a Tab: the style draws the mark only in a window that has seen the keyboard
//   move the focus, and every window is shown as one that has.

#include <vector>

class QAbstractButton;
class QWidget;

namespace quarvell {

// Installs the filter on the application; a second call does nothing.
void InstallKeyboardConventions();

// The options of the group that `option` belongs to, in the group's order (the order its
// button group took them in, or its parent's order of children); empty for an option of no
// group.
std::vector<QAbstractButton*> OptionGroupOf(QAbstractButton* option);

// Makes the option that Tab enters each option group of `window` at its group's only tab
// stop: the focused option of a group that holds the focus, else the checked option, else the
// first usable one. The filter does this before every Tab and when a window is shown.
void SetOptionGroupTabStops(QWidget* window);

}  // namespace quarvell
