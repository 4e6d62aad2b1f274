#include "widgets/ui/keyboard_conventions.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <set>
#include <vector>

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

bool IsEnter(const QKeyEvent* key) {
  return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
         (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

class KeyboardConventions : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show) {
      if (widget->isWindow()) SetOptionGroupTabStops(widget);
      return false;
    }
    // The key as it reaches the focused control, not as it goes on to the control's parents.
    if (event->type() != QEvent::KeyPress || widget != widget->window()->focusWidget())
      return false;
    const auto* key = static_cast<QKeyEvent*>(event);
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
        if (auto* option = qobject_cast<QRadioButton*>(widget);
            option && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
          return MoveInGroup(option, key->key() == Qt::Key_Right || key->key() == Qt::Key_Down);
        return false;
      default:
        break;
    }
    if (auto* button = qobject_cast<QPushButton*>(widget); button && IsEnter(key)) {
      // One press per press: a held Enter does not repeat the button.
      if (!key->isAutoRepeat() && button->isEnabled()) button->click();
      return true;
    }
    return false;
  }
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
