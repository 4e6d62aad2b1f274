#include "support/x11_keyboard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace quarvell::test {

std::vector<X11KeyEvent> HeldKey(int key, X11Repeat repeat, quint64 from, int heldMs,
                                 Qt::KeyboardModifiers modifiers, const QString& text) {
  std::vector<X11KeyEvent> events = {{true, key, from, false, modifiers, text}};
  const bool flagged = repeat == X11Repeat::FlaggedPairs;
  for (quint64 at = from + 250; at < from + static_cast<quint64>(heldMs); at += 33) {
    if (repeat != X11Repeat::PressesOnly)
      events.push_back({false, key, at, flagged, modifiers, text});
    events.push_back({true, key, at, flagged, modifiers, text});
  }
  events.push_back({false, key, from + static_cast<quint64>(heldMs), false, modifiers, text});
  return events;
}

namespace {

// What has the keyboard: the popup, else the focused control of the modal or active window,
// else that window. An active window that was hidden has handed the keyboard to the window
// under it, as the window manager does (the offscreen platform keeps it active).
QWidget* KeyboardTarget() {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  QWidget* window = QApplication::activeModalWidget();
  if (!window) window = QApplication::activeWindow();
  while (window && !window->isVisible())
    window = window->parentWidget() ? window->parentWidget()->window() : nullptr;
  if (!window) return nullptr;
  QWidget* focus = window->focusWidget();
  return focus ? focus : window;
}

}  // namespace

void SendX11Key(const X11KeyEvent& e) {
  QWidget* target = KeyboardTarget();
  if (!target) return;
  if (e.Press && qt_sendShortcutOverrideEvent(target, static_cast<ulong>(e.Time), e.Key,
                                              e.Modifiers, e.Text, e.Flagged))
    return;
  QKeyEvent key(e.Press ? QEvent::KeyPress : QEvent::KeyRelease, e.Key, e.Modifiers, e.Text,
                e.Flagged);
  key.setTimestamp(e.Time);
  QSpontaneKeyEvent::setSpontaneous(&key);
  qApp->notify(target, &key);
}

void SendX11Keys(const std::vector<X11KeyEvent>& events, std::function<void()> afterwards) {
  // Each event has its own timer, so one that waits in a modal loop does not hold up the next.
  auto returned = std::make_shared<std::size_t>(0);
  auto done = std::make_shared<bool>(false);
  const int gap = 2;
  for (std::size_t i = 0; i < events.size(); ++i)
    QTimer::singleShot(static_cast<int>(gap * i), qApp, [returned, e = events[i]] {
      SendX11Key(e);
      ++*returned;
    });
  QTimer::singleShot(static_cast<int>(gap * events.size()) + 20, qApp,
                     [done, afterwards = std::move(afterwards)] {
                       if (afterwards) afterwards();
                       *done = true;
                     });
  if (!QTest::qWaitFor([&] { return *done && *returned == events.size(); }, 20000))
    ADD_FAILURE() << "the key events did not all return: a window they opened is still open";
}

}  // namespace quarvell::test
