#include "widgets/ui/keyboard_conventions.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/qt/message_box.h"
#include "widgets/key_presses.h"

namespace quarvell {

std::vector<QAbstractButton*> OptionGroupOf(QAbstractButton* option) {
  std::vector<QAbstractButton*> members;
  if (QButtonGroup* group = option->group()) {
    for (QAbstractButton* b : group->buttons())
      if (qobject_cast<QRadioButton*>(b)) members.push_back(b);
    return members;
  }
  if (!option->autoExclusive() || !option->parentWidget()) return members;
  for (QObject* child : option->parentWidget()->children()) {
    auto* b = qobject_cast<QRadioButton*>(child);
    if (b && b->autoExclusive() && !b->group()) members.push_back(b);
  }
  return members;
}

namespace {

// An option the keyboard can reach: shown within its window and enabled.
bool Usable(const QAbstractButton* option) {
  return option->isEnabled() && option->isVisibleTo(option->window());
}

// The option that Tab enters the group at (see SetOptionGroupTabStops).
QAbstractButton* TabStopOf(const std::vector<QAbstractButton*>& members, const QWidget* focus) {
  QAbstractButton* checked = nullptr;
  QAbstractButton* first = nullptr;
  for (QAbstractButton* b : members) {
    if (b == focus) return b;
    if (!Usable(b)) continue;
    if (!first) first = b;
    if (b->isChecked() && !checked) checked = b;
  }
  return checked ? checked : first;
}

// An arrow key on a focused option: the next (or previous) usable option of its group takes
// the focus and is clicked. Returns whether the key was taken.
bool MoveInGroup(QAbstractButton* option, bool forward) {
  const std::vector<QAbstractButton*> members = OptionGroupOf(option);
  const auto at = std::find(members.begin(), members.end(), option);
  if (members.size() < 2 || at == members.end()) return false;
  const auto count = static_cast<std::ptrdiff_t>(members.size());
  std::ptrdiff_t i = at - members.begin();
  for (std::ptrdiff_t step = 1; step < count; ++step) {
    i = (i + (forward ? 1 : count - 1)) % count;
    QAbstractButton* next = members[static_cast<std::size_t>(i)];
    if (!Usable(next)) continue;
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    next->click();
    return true;
  }
  return true;  // the only usable option of its group: the focus stays
}

// An arrow key on a list whose current line, the line its focus mark is on, is not selected
// (a list makes its first line current as it gets the keyboard): the line is selected, as the
// first arrow on a list with no current line selects the first line, where that list draws
// its mark. Returns whether the key was taken.
bool SelectMarkedLine(QWidget* widget) {
  auto* list = qobject_cast<QListView*>(widget);
  if (!list || list->window()->windowType() == Qt::Popup ||
      list->selectionMode() == QAbstractItemView::NoSelection)
    return false;
  const QModelIndex marked = list->currentIndex();
  if (!marked.isValid() || !(marked.flags() & Qt::ItemIsSelectable) ||
      list->selectionModel()->isSelected(marked))
    return false;
  list->setCurrentIndex(marked);  // selected as the list selects a line the keyboard moves to
  list->scrollTo(marked);
  return true;
}

bool IsEnter(const QKeyEvent* key) {
  return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
         (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool IsModifierKey(int key) {
  return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
         key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

// A key that presses a button: Enter (a focused button, else the default one), Escape (the
// window's Cancel), Space on a focused button, an access key (Alt and a letter).
bool PressesAButton(const QWidget* focus, const QKeyEvent* key) {
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      return true;
    case Qt::Key_Space:
      return qobject_cast<const QAbstractButton*>(focus) != nullptr;
    default:
      return (key->modifiers() & Qt::AltModifier) && !IsModifierKey(key->key());
  }
}

// The window the keyboard works in: the modal window, else the active one.
QWidget* KeyboardWindow() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

// A key event as it first reaches a widget: the focused control, or the window itself when
// none has the focus; not as it goes on to the control's parents.
bool FirstReceiver(QWidget* widget) {
  const QWidget* focus = widget->window()->focusWidget();
  return widget == (focus ? focus : widget->window());
}

// The window that `closed` was opened over: its nearest shown owner, else the modal window
// still open.
QWidget* OpenedOver(const QWidget* closed) {
  for (QWidget* owner = closed->parentWidget(); owner; owner = owner->parentWidget())
    if (owner->window()->isVisible()) return owner->window();
  return QApplication::activeModalWidget();
}

// A window that closed leaves the keyboard to the window it was opened over, once the window
// system has dealt with the closing: the window manager may otherwise leave no window active.
// Nothing is done while another window has the keyboard (a box the closed window's owner
// opened, a window hidden behind its own box).
void GiveBackTheKeyboard(const QWidget* closed) {
  const Qt::WindowType type = closed->windowType();
  if (type != Qt::Window && type != Qt::Dialog) return;
  QPointer<QWidget> over = OpenedOver(closed);
  if (!over) return;
  QTimer::singleShot(0, over, [over] {
    if (!over || !over->isVisible() || QApplication::activePopupWidget()) return;
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != over) return;
    const QWidget* active = QApplication::activeWindow();
    if (active && active != over && active->isVisible()) return;
    over->activateWindow();
  });
}

// The style draws the focus mark only in a window that has seen the keyboard move the focus
// (a Tab, an access key): a window is shown as if it had, so that the control that has the
// keyboard shows its mark from the moment the window opens, and a click leaves it shown.
void ShowFocusFromTheStart(QWidget* window) { window->setAttribute(Qt::WA_KeyboardFocusChange); }

class KeyboardConventions : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ApplicationStateChange) {
      // Keys released while another program has the keyboard are never seen released.
      if (QGuiApplication::applicationState() != Qt::ApplicationActive) presses_.Forget();
      return false;
    }
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::Show:
        if (widget->isWindow()) {
          ShowFocusFromTheStart(widget);
          SetOptionGroupTabStops(widget);
        }
        return false;
      case QEvent::Hide:
        if (widget->isWindow()) GiveBackTheKeyboard(widget);
        return false;
      case QEvent::ShortcutOverride:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        break;
      default:
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyRelease) {
      // Wherever it goes: the control that had the key's press may have lost the focus since.
      presses_.Release(key->key(), key->timestamp(), key->isAutoRepeat());
      override_.reset();
      return false;
    }
    if (!FirstReceiver(widget)) return false;
    if (Swallowed(widget, key)) {
      // An accepted shortcut override keeps the key from the shortcuts (access keys); the
      // key press that follows it is swallowed in turn.
      key->accept();
      return true;
    }
    if (event->type() == QEvent::ShortcutOverride) return false;
    return KeyPress(widget, key);
  }

 private:
  // Whether a press goes nowhere: the repeat of a key that presses a button, or of any key
  // whose press opened a box or a window. The shortcut override that Qt sends before a press
  // and the press itself are one press.
  bool Swallowed(QWidget* focus, const QKeyEvent* key) {
    const bool isOverride = key->type() == QEvent::ShortcutOverride;
    if (!isOverride && override_ && override_->Key == key->key() &&
        override_->Modifiers == key->modifiers() && override_->Time == key->timestamp()) {
      const bool swallowed = override_->Swallowed;
      override_.reset();
      return swallowed;
    }
    override_.reset();
    const bool swallowed = Classify(focus, key);
    if (isOverride) override_ = Override{key->key(), key->modifiers(), key->timestamp(), swallowed};
    return swallowed;
  }

  bool Classify(QWidget* focus, const QKeyEvent* key) {
    const int k = key->key();
    if (presses_.Press(k, key->timestamp(), key->isAutoRepeat()) == KeyPresses::Kind::NewPress) {
      pressedIn_[k] = {KeyboardWindow(), MessagesShown()};
      return false;
    }
    if (presses_.Spent(k) || PressesAButton(focus, key)) return true;
    const PressedIn& in = pressedIn_[k];
    if (in.Window != KeyboardWindow() || in.Boxes != MessagesShown()) {
      presses_.Spend(k);
      return true;
    }
    return false;  // a held key that repeats, as a held arrow or Backspace does
  }

  bool KeyPress(QWidget* widget, const QKeyEvent* key) {
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (key->key()) {
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
        // Qt's own Tab then goes to each group's only tab stop.
        SetOptionGroupTabStops(widget->window());
        return false;
      case Qt::Key_Left:
      case Qt::Key_Up:
      case Qt::Key_Right:
      case Qt::Key_Down:
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        if (auto* option = qobject_cast<QRadioButton*>(widget))
          return MoveInGroup(option, key->key() == Qt::Key_Right || key->key() == Qt::Key_Down);
        return SelectMarkedLine(widget);
      default:
        break;
    }
    if (auto* button = qobject_cast<QPushButton*>(widget); button && IsEnter(key)) {
      if (button->isEnabled()) button->click();
      return true;
    }
    return false;
  }

  struct Override {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    quint64 Time;
    bool Swallowed;
  };
  // Where a key held now was pressed: the keyboard's window and the count of boxes shown.
  struct PressedIn {
    QPointer<QWidget> Window;
    int Boxes = 0;
  };

  KeyPresses presses_;
  std::optional<Override> override_;  // the shortcut override just seen, for its press
  std::map<int, PressedIn> pressedIn_;
};

}  // namespace

void InstallKeyboardConventions() {
  static QPointer<KeyboardConventions> installed;
  if (installed) return;
  installed = new KeyboardConventions(qApp);
  qApp->installEventFilter(installed);
}

void SetOptionGroupTabStops(QWidget* window) {
  std::set<QAbstractButton*> done;
  const QWidget* focus = window->focusWidget();
  for (QRadioButton* option : window->findChildren<QRadioButton*>()) {
    if (option->window() != window || done.count(option)) continue;
    const std::vector<QAbstractButton*> members = OptionGroupOf(option);
    done.insert(members.begin(), members.end());
    if (members.empty()) continue;
    QAbstractButton* stop = TabStopOf(members, focus);
    if (!stop) continue;
    for (QAbstractButton* b : members) {
      const Qt::FocusPolicy policy = b->focusPolicy();
      b->setFocusPolicy(b == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                  : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
  }
}

}  // namespace quarvell
