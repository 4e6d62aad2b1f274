#pragma once
// Key events as an X server delivers a held key, for tests of held keys. Each event goes to
// whatever has the keyboard when it arrives (the focused control of the modal or active
// window, a window the press before opened included) with the server's time and repeat flag,
// and a press first passes Qt's shortcut check, as the X11 platform plugin sends it.

#include <QString>
#include <Qt>
#include <functional>
#include <vector>

namespace quarvell::test {

struct X11KeyEvent {
  bool Press = true;
  int Key = 0;
  quint64 Time = 0;      // the server's milliseconds
  bool Flagged = false;  // Qt's repeat flag
  Qt::KeyboardModifiers Modifiers;
  QString Text;
};

// How the server reports the repeats of a held key.
enum class X11Repeat {
  FlaggedPairs,    // release-and-press pairs at one time, flagged as repeats
  UnflaggedPairs,  // the same pairs with no flag (they reached a window just opened)
  PressesOnly,     // presses without releases (detectable repeat), no flag
};

// A key pressed at `from` and held `heldMs` milliseconds: the first repeat after 250 ms, then
// one every 33 ms, released at the end.
std::vector<X11KeyEvent> HeldKey(int key, X11Repeat repeat, quint64 from, int heldMs,
                                 Qt::KeyboardModifiers modifiers = {}, const QString& text = {});

// Sends one event to whatever has the keyboard now.
void SendX11Key(const X11KeyEvent& event);

// Sends the events one after another, each from the event loop (so also while an event before
// waits in a window or box it opened), then runs `afterwards` from the event loop, where it
// can look at what is open and close it; returns when that has run and every event returned.
void SendX11Keys(const std::vector<X11KeyEvent>& events, std::function<void()> afterwards = {});

}  // namespace quarvell::test
