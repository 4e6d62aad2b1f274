/*
 * Drives the program's Qt windows from scenario steps as a user would. The constructor swaps the
 * program's message box, folder chooser, input box, help, program start and web viewer hooks for
 * handlers. Each handler either records the request or parks the caller in a nested event loop
 * until a step answers. Action steps find a control in the active window and post the user's event
 * through Post. Post's counters let Settled tell when posted work has finished or is waiting in
 * such a loop. Run calls the steps from a timer, and on failure or timeout closes whatever is open
 * until nothing runs.
 */
#include "support/window_driver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <memory>

#include "platform/number_format.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/folder_dialog.h"
#include "platform/qt/program_launcher.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/web_viewer.h"
#include "widgets/ui/chart_widget.h"
#include "widgets/ui/spin_button.h"

namespace quarvell::test {

// Remembers the order in which windows were shown.
class ShowTracker : public QObject {
 public:
  explicit ShowTracker(WindowDriver* driver) : driver_(driver) {}
  // A window shown again moves to the end, so the list stays in showing order with no duplicates.
  // Menus, tooltips and popups are left out. Returning false lets the event still reach the
  // widget.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->isWindow() && !qobject_cast<QMenu*>(widget) &&
          !(widget->windowType() == Qt::ToolTip || widget->windowType() == Qt::Popup)) {
        auto& order = driver_->shownOrder_;
        order.erase(std::remove(order.begin(), order.end(), widget), order.end());
        order.emplace_back(widget);
      }
    }
    return false;
  }

 private:
  WindowDriver* driver_;
};

namespace {

// Drops each "&" that marks an access key and keeps one "&" of each "&&": "&File" gives File,
// "Save && Exit" gives "Save & Exit", and a lone "&" at the end is dropped.
QString WithoutAccessKeys(QString caption) {
  QString out;
  for (int i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&')) {
      if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) out += caption[++i];
      continue;
    }
    out += caption[i];
  }
  return out;
}

// Only line breaks are escaped, so a multi-line text stays on one line of a failure message.
QString Quote(const QString& text) {
  QString shown = text;
  shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
  return QLatin1Char('"') + shown + QLatin1Char('"');
}

QString WindowName(const QWidget* window) {
  if (!window) return QStringLiteral("(no window)");
  const QString title = window->windowTitle().trimmed();
  return window->objectName() +
         (title.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(title));
}

QString AnswerName(MsgResult r) {
  switch (r) {
    case MsgResult::OK:
      return QStringLiteral("OK");
    case MsgResult::Cancel:
      return QStringLiteral("Cancel");
    case MsgResult::Yes:
      return QStringLiteral("Yes");
    case MsgResult::No:
      return QStringLiteral("No");
    case MsgResult::Retry:
      return QStringLiteral("Retry");
  }
  return {};
}

// The last button is the one ShowBox returns when no step answers: OK for OK; Cancel for OKCancel,
// YesNoCancel and RetryCancel; No for YesNo.
std::vector<MsgResult> ButtonsOf(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::OK:
      return {MsgResult::OK};
    case MsgButtons::OKCancel:
      return {MsgResult::OK, MsgResult::Cancel};
    case MsgButtons::YesNo:
      return {MsgResult::Yes, MsgResult::No};
    case MsgButtons::YesNoCancel:
      return {MsgResult::Yes, MsgResult::No, MsgResult::Cancel};
    case MsgButtons::RetryCancel:
      return {MsgResult::Retry, MsgResult::Cancel};
  }
  return {};
}

// The row of an item view that `item` names, or -1 with the reason.
int RowOf(const QAbstractItemView* view, const ItemRef& item, QString* why) {
  // A view with no model has no rows, so every index is out of range and every text is not found.
  const QAbstractItemModel* model = view->model();
  const int rows = model ? model->rowCount(view->rootIndex()) : 0;
  if (item.Index) {
    if (*item.Index < 0 || *item.Index >= rows) {
      *why = QStringLiteral("%1 has %2 lines, no line %3")
                 .arg(view->objectName())
                 .arg(rows)
                 .arg(*item.Index);
      return -1;
    }
    return *item.Index;
  }
  // An exact match anywhere wins over a match that differs only in surrounding blanks. With rows
  // "Abbott  " and "Abbott" and the text "Abbott", row 1 is chosen.
  for (int pass = 0; pass < 2; ++pass) {
    for (int r = 0; r < rows; ++r) {
      const QString text = model->index(r, 0, view->rootIndex()).data().toString();
      if (pass == 0 ? text == item.Text : text.trimmed() == item.Text.trimmed()) return r;
    }
  }
  *why = QStringLiteral("%1 has no line %2").arg(view->objectName(), Quote(item.Text));
  return -1;
}

int IndexOf(const QComboBox* combo, const ItemRef& item, QString* why) {
  if (item.Index) {
    if (*item.Index < 0 || *item.Index >= combo->count()) {
      *why = QStringLiteral("%1 has %2 items, no item %3")
                 .arg(combo->objectName())
                 .arg(combo->count())
                 .arg(*item.Index);
      return -1;
    }
    return *item.Index;
  }
  // Same order as RowOf: the exact text first, then the first item equal to it once both are
  // trimmed.
  int i = combo->findText(item.Text, Qt::MatchExactly);
  if (i < 0)
    for (int k = 0; k < combo->count(); ++k)
      if (combo->itemText(k).trimmed() == item.Text.trimmed()) return k;
  if (i < 0) *why = QStringLiteral("%1 has no item %2").arg(combo->objectName(), Quote(item.Text));
  return i;
}

// A user's click on a line of a list: press and release over it.
void ClickRow(QAbstractItemView* view, int row, bool twice) {
  // The row is scrolled into view first, so its rectangle lies inside the viewport and the click
  // lands on it.
  const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
  view->scrollTo(index);
  const QPoint at = view->visualRect(index).center();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
  if (twice) QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

// Visibility is judged against the control's own window, so a control counts as visible when
// nothing between it and its window hides it, whether or not that window is on screen.
bool Usable(const QWidget* control, QString* why) {
  if (!control->isVisibleTo(control->window())) {
    *why = QStringLiteral("%1 is hidden").arg(control->objectName());
    return false;
  }
  if (!control->isEnabled()) {
    *why = QStringLiteral("%1 is disabled").arg(control->objectName());
    return false;
  }
  return true;
}

}  // namespace

// Names an item in failure messages: its index, or its text in quotes.
QString ItemRef::Describe() const { return Index ? QString::number(*Index) : Quote(Text); }

// Windows already visible before the driver exists start the showing order in the order
// topLevelWidgets lists them. Every hook replaced here is cleared again in the destructor.
WindowDriver::WindowDriver() {
  tracker_ = new ShowTracker(this);
  qApp->installEventFilter(tracker_);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) shownOrder_.emplace_back(w);
  SetMessageHandler([this](const MessageRequest& r) { return ShowBox(r); });
  SetFolderChooser(
      [this](const QString&, const std::filesystem::path&) { return ShowFolderDialog(); });
  SetInputHandler([this](const InputRequest& r) { return ShowInput(r); });
  SetHelpViewer([this](const HelpRequest& r) { help_.push_back(r); });
  SetProgramStarter([this](const std::filesystem::path& p, const std::vector<std::string>& a) {
    started_.push_back({p, a});
    return true;
  });
  SetWebViewerHandler([this](const std::filesystem::path& page) {
    viewed_.push_back(page);
    return true;
  });
  UseMemoryClipboard(true);
}

WindowDriver::~WindowDriver() {
  SetMessageHandler(nullptr);
  SetFolderChooser(nullptr);
  SetInputHandler(nullptr);
  SetHelpViewer(nullptr);
  SetProgramStarter(nullptr);
  SetWebViewerHandler(nullptr);
  UseMemoryClipboard(false);
  qApp->removeEventFilter(tracker_);
  delete tracker_;
}

// Runs inside the program's own call for a message box. The caller waits in the nested loop until
// Answer sets boxAnswer_ and quits the loop, or until CloseEverythingOpen quits it, in which case
// the box's last button is returned.
MsgResult WindowDriver::ShowBox(const MessageRequest& request) {
  const auto buttons = ButtonsOf(request.Buttons);
  const MsgResult cancelling = buttons.back();
  // A failed run closes what is open: a save question is answered No, so the window closes
  // without saving instead of staying open.
  if (closing_)
    return std::find(buttons.begin(), buttons.end(), MsgResult::No) != buttons.end() ? MsgResult::No
                                                                                     : cancelling;
  // Counts only boxes that waited for a step, not those answered at once while closing.
  ++boxesShown_;
  box_ = request;
  boxAnswer_.reset();
  QEventLoop loop;
  boxLoop_ = &loop;
  loop.exec();
  boxLoop_ = nullptr;
  box_.reset();
  return boxAnswer_.value_or(cancelling);
}

// folderAnswer_ is an optional path inside an optional. Left unset, it means nobody answered,
// which returns nullopt just as a cancelled dialog does.
std::optional<std::filesystem::path> WindowDriver::ShowFolderDialog() {
  if (closing_) return std::nullopt;
  folderAnswer_.reset();
  QEventLoop loop;
  folderLoop_ = &loop;
  loop.exec();
  folderLoop_ = nullptr;
  return folderAnswer_.value_or(std::nullopt);
}

// A nullopt answer, an empty answer and an unanswered box all give the caller an empty text.
QString WindowDriver::ShowInput(const InputRequest& request) {
  if (closing_) return {};
  input_ = request;
  inputAnswer_.clear();
  QEventLoop loop;
  inputLoop_ = &loop;
  loop.exec();
  inputLoop_ = nullptr;
  input_.reset();
  // The box takes no more than its limit.
  return request.MaxLength > 0 ? inputAnswer_.left(request.MaxLength) : inputAnswer_;
}

// A modal widget wins. Otherwise the latest-shown window that is still visible is active, so
// closing a dialog makes the window under it active again.
QWidget* WindowDriver::ActiveWindow() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  for (auto it = shownOrder_.rbegin(); it != shownOrder_.rend(); ++it)
    if (*it && (*it)->isVisible()) return *it;
  return nullptr;
}

// queued_ counts actions posted but not yet started; running_ counts those started but not
// returned. An action that opens a message box stays in running_ while its nested loop waits,
// which Settled allows for.
void WindowDriver::Post(std::function<void()> action) {
  ++queued_;
  QMetaObject::invokeMethod(
      qApp,
      [this, action = std::move(action)] {
        --queued_;
        ++running_;
        action();
        --running_;
      },
      Qt::QueuedConnection);
}

// One point for each place a posted action can be parked: an open message box, folder dialog or
// input box, and each visible modal window, whose exec runs a loop of its own.
int WindowDriver::BlockingPoints() const {
  int points = (box_ ? 1 : 0) + (folderLoop_ ? 1 : 0) + (inputLoop_ ? 1 : 0);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->isModal()) ++points;
  return points;
}

// At rest when nothing is queued and every running action is parked at a blocking point. Example:
// a posted click opens a message box, so queued_ is 0, running_ is 1 and there is one point. That
// counts as settled, so an Answer step can run.
bool WindowDriver::Settled() const { return queued_ == 0 && running_ <= BlockingPoints(); }

// closing_ is set first so the handlers answer at once any box that releasing these loops leads
// to. Dialogs are rejected, as Escape would; other modal windows are closed.
void WindowDriver::CloseEverythingOpen() {
  closing_ = true;
  box_.reset();
  if (boxLoop_) boxLoop_->quit();
  if (folderLoop_) folderLoop_->quit();
  folderLoop_ = nullptr;
  input_.reset();
  if (inputLoop_) inputLoop_->quit();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || !w->isModal()) continue;
    if (auto* dialog = qobject_cast<QDialog*>(w))
      dialog->reject();
    else
      w->close();
  }
}

// The steps run from this function's own event loop, driven by a 2 ms timer. The clock restarts
// only when a step is done, so the timeout bounds both the wait for a step's effects to come to
// rest and how long a step may keep answering NotYet.
WindowDriver::RunResult WindowDriver::Run(const std::vector<Step>& steps) {
  RunResult result;
  QEventLoop loop;
  QTimer pump;
  pump.setInterval(2);
  std::size_t next = 0;
  // busy stops a tick from starting another step while a step's own code is still running, should
  // that code let the event loop turn.
  bool busy = false;
  bool atRest = false;
  QElapsedTimer clock;
  clock.start();
  closing_ = false;
  // A failed run closes what is open, and whatever that lets go on, until nothing runs.
  auto fail = [&](int step, QString message) {
    // Records which step failed and why, then starts closing. The run ends only once every queued
    // and running action has returned.
    result = {false, step, std::move(message)};
    CloseEverythingOpen();
  };
  QObject::connect(&pump, &QTimer::timeout, [&] {
    if (busy) return;
    // Repeated on each tick, since closing one window can let a waiting caller go on and open
    // another.
    if (closing_) {
      CloseEverythingOpen();
      if (queued_ == 0 && running_ == 0) loop.quit();
      return;
    }
    // While not at rest, a timeout is laid on the step before next, whose posted action is still
    // running.
    if (!Settled()) {
      atRest = false;
      if (clock.elapsed() > timeoutMs_)
        fail(static_cast<int>(next) - 1,
             QStringLiteral("the program did not come to rest within %1 ms").arg(timeoutMs_));
      return;
    }
    // All steps are done and at rest, but if a box or modal window is still open the run fails on
    // the last step.
    if (next == steps.size()) {
      if (BlockingPoints() > 0)
        fail(static_cast<int>(steps.size()) - 1,
             box_ ? QStringLiteral("a message box is still open: %1").arg(Quote(box_->Text))
                  : QStringLiteral("%1 is still open").arg(WindowName(ActiveWindow())));
      else
        loop.quit();
      return;
    }
    // What the last action posted for itself (a check run once the focus has moved) runs in
    // the event loop's next pass: the next step waits one more tick at rest for it.
    if (!atRest) {
      atRest = true;
      return;
    }
    atRest = false;
    busy = true;
    // A step is a function called again on later ticks for as long as it answers NotYet.
    const StepResult r = steps[next]();
    busy = false;
    if (r.Kind == StepResult::Done) {
      ++next;
      clock.restart();
    } else if (r.Kind == StepResult::Fail) {
      fail(static_cast<int>(next), r.Message);
    } else if (clock.elapsed() > timeoutMs_) {
      fail(static_cast<int>(next),
           QStringLiteral("%1 (waited %2 ms)").arg(r.Message).arg(timeoutMs_));
    }
  });
  pump.start();
  loop.exec();
  pump.stop();
  closing_ = false;
  return result;
}

// Steps aimed at a window call this first. An open box or input box must be answered by its own
// step, so such a step fails. When no window is open yet one may still appear, so the step only
// waits.
StepResult WindowDriver::WindowGuard() const {
  if (box_)
    return StepResult::Failed(
        QStringLiteral("a message box is open: %1 %2").arg(Quote(box_->Title), Quote(box_->Text)));
  if (folderLoop_) return StepResult::Failed(QStringLiteral("the folder dialog is open"));
  if (input_)
    return StepResult::Failed(QStringLiteral("an input box is open: %1 %2")
                                  .arg(Quote(input_->Title), Quote(input_->Prompt)));
  if (!ActiveWindow()) return StepResult::NotYet(QStringLiteral("no window is open"));
  return StepResult::Ok();
}

// The active window itself can be named. Controls belonging to other windows parented to it are
// skipped. Among several controls of that name, the first is kept unless a later one is visible
// and the kept one is not.
QWidget* WindowDriver::FindControl(const QString& name, QString* why) const {
  QWidget* window = ActiveWindow();
  if (!window) {
    *why = QStringLiteral("no window is open");
    return nullptr;
  }
  QWidget* found = nullptr;
  if (window->objectName() == name) return window;
  for (QWidget* w : window->findChildren<QWidget*>(name)) {
    if (w->window() != window) continue;
    if (!found || (w->isVisibleTo(window) && !found->isVisibleTo(window))) found = w;
  }
  if (!found) *why = QStringLiteral("%1 has no control %2").arg(WindowName(window), name);
  return found;
}

// Walks one caption per menu level, from the menu bar's actions into each found item's submenu.
// Each caption is matched exactly first, then trimmed, after access keys are removed. Separators
// never match.
QAction* WindowDriver::FindMenuItem(const QStringList& captions, QString* why) const {
  QWidget* window = ActiveWindow();
  QMenuBar* bar = window ? window->findChild<QMenuBar*>() : nullptr;
  if (!bar) {
    *why = QStringLiteral("%1 has no menu bar").arg(WindowName(window));
    return nullptr;
  }
  QList<QAction*> actions = bar->actions();
  QAction* found = nullptr;
  QStringList path;
  for (const QString& caption : captions) {
    if (found) {
      if (!found->menu()) {
        *why = QStringLiteral("menu item %1 has no submenu").arg(path.join(QStringLiteral(" > ")));
        return nullptr;
      }
      actions = found->menu()->actions();
    }
    found = nullptr;
    for (int pass = 0; pass < 2 && !found; ++pass) {
      for (QAction* a : actions) {
        const QString text = WithoutAccessKeys(a->text());
        if (!a->isSeparator() &&
            (pass == 0 ? text == caption : text.trimmed() == caption.trimmed())) {
          found = a;
          break;
        }
      }
    }
    path << caption;
    if (!found) {
      *why = QStringLiteral("no menu item %1").arg(path.join(QStringLiteral(" > ")));
      return nullptr;
    }
  }
  return found;
}

Step WindowDriver::Menu(QStringList captions) {
  return [this, captions]() -> StepResult {
    if (StepResult g = WindowGuard(); g.Kind != StepResult::Done) return g;
    QString why;
    QAction* item = FindMenuItem(captions, &why);
    if (!item) return StepResult::Failed(why);
    // Every menu on the way must be enabled, as for a user.
    QAction* step = nullptr;
    QStringList path;
    for (const QString& caption : captions) {
      path << caption;
      // Each prefix is looked up again; the full path was found above, so every prefix is found
      // too.
      step = FindMenuItem(path, &why);
      if (!step->isEnabled() || !step->isVisible())
        return StepResult::Failed(
            QStringLiteral("menu item %1 is %2")
                .arg(path.join(QStringLiteral(" > ")),
                     step->isVisible() ? QStringLiteral("disabled") : QStringLiteral("hidden")));
    }
    // Triggering an item that opens a submenu would only open it, so the script must name an item
    // inside it.
    if (item->menu())
      return StepResult::Failed(QStringLiteral("%1 opens a submenu; name one of its items")
                                    .arg(captions.join(QStringLiteral(" > "))));
    // Posted, so the menu action runs later from the event loop as a user's would, and Run waits
    // for it to come to rest. The QPointer skips it if the action is deleted before then.
    QPointer<QAction> target(item);
    Post([target] {
      if (target) target->trigger();
    });
    return StepResult::Ok();
  };
}

// With forAction, hidden or disabled controls fail, as a user could not reach them; the expect
// steps pass false so they can check such controls. A control not found only waits, since a window
// may still be building.
Step WindowDriver::OnControl(QString name, bool forAction,
                             std::function<StepResult(QWidget*)> act) {
  return [this, name, forAction, act]() -> StepResult {
    if (StepResult g = WindowGuard(); g.Kind != StepResult::Done) return g;
    QString why;
    QWidget* control = FindControl(name, &why);
    if (!control) return StepResult::NotYet(why);
    if (forAction && !Usable(control, &why)) return StepResult::Failed(why);
    return act(control);
  };
}

// The control is held by QPointer; if it is destroyed between posting and running, the action is
// skipped.
void WindowDriver::PostTo(QWidget* control, std::function<void(QWidget*)> action) {
  Post([target = QPointer<QWidget>(control), action = std::move(action)] {
    if (target) action(target);
  });
}

Step WindowDriver::Click(QString name) {
  return OnControl(name, true, [this](QWidget* control) {
    PostTo(control, [](QWidget* target) {
      // Focus moves first, as a mouse press would move it, so the focus leaving the previous
      // control is handled before the click.
      if (target->focusPolicy() & Qt::ClickFocus) target->setFocus(Qt::MouseFocusReason);
      if (auto* button = qobject_cast<QAbstractButton*>(target))
        button->click();
      else
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    });
    return StepResult::Ok();
  });
}

Step WindowDriver::DoubleClick(QString name, std::optional<ItemRef> item) {
  return OnControl(name, true, [this, name, item](QWidget* control) {
    // A control that is not a list gets a click and then a double click on its centre, and may not
    // name an item.
    auto* view = qobject_cast<QAbstractItemView*>(control);
    if (!view) {
      if (item) return StepResult::Failed(QStringLiteral("%1 is not a list").arg(name));
      PostTo(control, [](QWidget* target) {
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        QTest::mouseDClick(target, Qt::LeftButton, {}, target->rect().center());
      });
      return StepResult::Ok();
    }
    if (item) {
      QString why;
      const int row = RowOf(view, *item, &why);
      if (row < 0) return StepResult::Failed(why);
      PostTo(control, [row](QWidget* target) {
        ClickRow(static_cast<QAbstractItemView*>(target), row, true);
      });
      return StepResult::Ok();
    }
    // On the current line, or on the empty part of the list when no line is current.
    PostTo(control, [](QWidget* target) {
      auto* v = static_cast<QAbstractItemView*>(target);
      const QModelIndex current = v->currentIndex();
      const QPoint at = current.isValid()
                            ? v->visualRect(current).center()
                            : QPoint(v->viewport()->width() - 2, v->viewport()->height() - 2);
      QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, at);
    });
    return StepResult::Ok();
  });
}

Step WindowDriver::Check(QString name, bool checked) {
  return OnControl(name, true, [this, name, checked](QWidget* control) {
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (!button || !button->isCheckable())
      return StepResult::Failed(QStringLiteral("%1 is not a check box or an option").arg(name));
    // Already in the wanted state: nothing is posted.
    if (button->isChecked() == checked) return StepResult::Ok();
    // Clicking a checked auto-exclusive option leaves it checked, so it can only be cleared by
    // checking another option.
    if (!checked && button->autoExclusive())
      return StepResult::Failed(
          QStringLiteral("%1 is an option: check another option instead").arg(name));
    PostTo(control, [](QWidget* target) { static_cast<QAbstractButton*>(target)->click(); });
    return StepResult::Ok();
  });
}

Step WindowDriver::SetText(QString name, QString text) {
  return OnControl(name, true, [this, name, text](QWidget* control) {
    if (qobject_cast<QLineEdit*>(control)) {
      PostTo(control, [text](QWidget* target) {
        auto* box = static_cast<QLineEdit*>(target);
        // Selecting all first makes the typed text replace what the box held.
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        // Typed key by key: the box's key filters, limits and validator apply. An empty text
        // clears the box as the Delete key would.
        if (text.isEmpty())
          QTest::keyClick(box, Qt::Key_Delete);
        else
          for (const QChar ch : text) {
            // Characters outside ASCII have no key of their own: the key event brings the text.
            if (ch.unicode() < 0x80)
              QTest::keyClick(box, ch.toLatin1());
            else
              QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
          }
      });
    } else if (qobject_cast<QPlainTextEdit*>(control) || qobject_cast<QTextEdit*>(control)) {
      PostTo(control, [text](QWidget* target) {
        if (auto* p = qobject_cast<QPlainTextEdit*>(target)) p->setPlainText(text);
        if (auto* t = qobject_cast<QTextEdit*>(target)) t->setPlainText(text);
      });
    } else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable()) {
      PostTo(control,
             [text](QWidget* target) { static_cast<QComboBox*>(target)->setEditText(text); });
    } else if (qobject_cast<QSpinBox*>(control)) {
      // toInt gives 0 for text that is not a number; setValue then keeps the value within the
      // box's range.
      PostTo(control,
             [text](QWidget* target) { static_cast<QSpinBox*>(target)->setValue(text.toInt()); });
    } else {
      return StepResult::Failed(QStringLiteral("%1 does not take typed text").arg(name));
    }
    return StepResult::Ok();
  });
}

Step WindowDriver::Paste(QString name, QString text) {
  return OnControl(name, true, [this, name, text](QWidget* control) {
    if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QPlainTextEdit*>(control) &&
        !qobject_cast<QTextEdit*>(control))
      return StepResult::Failed(QStringLiteral("%1 does not take pasted text").arg(name));
    PostTo(control, [text](QWidget* target) {
      SetClipboardText(text);                       // what the program's clipboard reads
      QGuiApplication::clipboard()->setText(text);  // what the box's own paste reads
      target->setFocus(Qt::OtherFocusReason);
      QTest::keySequence(target, QKeySequence::Paste);
    });
    return StepResult::Ok();
  });
}

Step WindowDriver::PressKey(QString name, int key) {
  return OnControl(name, true, [this, key](QWidget* control) {
    PostTo(control, [key](QWidget* target) {
      target->setFocus(Qt::OtherFocusReason);
      QTest::keyClick(target, static_cast<Qt::Key>(key));
    });
    return StepResult::Ok();
  });
}

Step WindowDriver::Keys(std::vector<KeyStroke> keys) {
  // The count of keys sent lives in shared storage, so it carries over between calls of this step.
  // Each call sends one key and answers NotYet, so Run waits for that key's effects to settle
  // before sending the next. keys must not be empty, since the first call reads keys[0].
  auto sent = std::make_shared<std::size_t>(0);
  return [this, keys, sent]() -> StepResult {
    if (StepResult g = WindowGuard(); g.Kind != StepResult::Done) return g;
    QWidget* window = ActiveWindow();
    // The key goes to the focused control, or to the window itself when nothing in it has focus.
    QWidget* focus = window->focusWidget();
    const KeyStroke key = keys[(*sent)++];
    PostTo(focus ? focus : window, [key](QWidget* target) {
      QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(key.Key), key.Text,
                          key.Modifiers);
    });
    // Asked again once the key's action has come to rest.
    return *sent == keys.size() ? StepResult::Ok()
                                : StepResult::NotYet(QStringLiteral("keys still to press"));
  };
}

Step WindowDriver::Select(QString name, ItemRef item) {
  return OnControl(name, true, [this, name, item](QWidget* control) {
    QString why;
    if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
      const int row = RowOf(view, item, &why);
      if (row < 0) return StepResult::Failed(why);
      PostTo(control, [row](QWidget* target) {
        ClickRow(static_cast<QAbstractItemView*>(target), row, false);
      });
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
      const int index = IndexOf(combo, item, &why);
      if (index < 0) return StepResult::Failed(why);
      PostTo(control, [index](QWidget* target) {
        auto* c = static_cast<QComboBox*>(target);
        // setCurrentIndex does not emit activated, so the signals tied to a user's choice are
        // emitted here explicitly.
        c->setCurrentIndex(index);
        emit c->activated(index);  // as a choice made by the user
        emit c->textActivated(c->itemText(index));
      });
    } else {
      return StepResult::Failed(QStringLiteral("%1 is not a list").arg(name));
    }
    return StepResult::Ok();
  });
}

Step WindowDriver::Spin(QString name, bool up) {
  return OnControl(name, true, [this, name, up](QWidget* control) {
    if (!qobject_cast<SpinButton*>(control) && !qobject_cast<QAbstractSpinBox*>(control) &&
        !qobject_cast<QAbstractSlider*>(control))
      return StepResult::Failed(
          QStringLiteral("%1 is not a spin button or a scroll bar").arg(name));
    PostTo(control, [up](QWidget* target) {
      // A SpinButton's own arrow button is clicked; spin boxes step by their single step; sliders
      // and scroll bars take a single-step action.
      if (auto* spin = qobject_cast<SpinButton*>(target))
        (up ? spin->UpButton() : spin->DownButton())->click();
      else if (auto* box = qobject_cast<QAbstractSpinBox*>(target))
        up ? box->stepUp() : box->stepDown();
      else if (auto* slider = qobject_cast<QAbstractSlider*>(target))
        slider->triggerAction(up ? QAbstractSlider::SliderSingleStepAdd
                                 : QAbstractSlider::SliderSingleStepSub);
    });
    return StepResult::Ok();
  });
}

Step WindowDriver::Hold(QString name, bool up, int ms) {
  struct Holding {
    QPointer<QAbstractButton> Arrow;
    QElapsedTimer Clock;
  };
  // Holding is shared by the calls of this step. The first call presses the arrow and starts the
  // clock; later calls wait until ms have passed; then the release is posted and the step is done.
  // While the press part fails or waits, holding stays empty and the press is tried again.
  auto holding = std::make_shared<std::optional<Holding>>();
  auto press = OnControl(name, true, [this, name, up, holding](QWidget* control) {
    auto* spin = qobject_cast<SpinButton*>(control);
    if (!spin) return StepResult::Failed(QStringLiteral("%1 is not a spin button").arg(name));
    QAbstractButton* arrow = up ? spin->UpButton() : spin->DownButton();
    PostTo(arrow, [](QWidget* target) {
      QTest::mousePress(target, Qt::LeftButton, {}, target->rect().center());
    });
    holding->emplace();
    (*holding)->Arrow = arrow;
    (*holding)->Clock.start();
    return StepResult::NotYet(QStringLiteral("%1 is held").arg(name));
  });
  return [this, name, ms, holding, press]() -> StepResult {
    if (!*holding) return press();
    if ((*holding)->Clock.elapsed() < ms)
      return StepResult::NotYet(QStringLiteral("%1 is held").arg(name));
    // If the arrow is gone by the end, no release is sent.
    if (QPointer<QAbstractButton> arrow = (*holding)->Arrow)
      PostTo(arrow, [](QWidget* target) {
        QTest::mouseRelease(target, Qt::LeftButton, {}, target->rect().center());
      });
    return StepResult::Ok();
  };
}

Step WindowDriver::HoldKey(QString name, int key, X11Repeat repeat, int ms) {
  return OnControl(name, true, [this, key, repeat, ms](QWidget* control) {
    PostTo(control, [](QWidget* target) { target->setFocus(Qt::TabFocusReason); });
    // Only Return and Space carry text with their key events; other keys carry none.
    const QString text = key == Qt::Key_Return  ? QStringLiteral("\r")
                         : key == Qt::Key_Space ? QStringLiteral(" ")
                                                : QString();
    // Times as the server gives them: after the time of any key the driver sent before.
    static quint64 clock = 100000;
    // The events HeldKey gives for holding the key ms milliseconds are posted one by one, each as
    // its own queued action.
    for (const X11KeyEvent& e : HeldKey(key, repeat, clock, ms, {}, text))
      Post([e] { SendX11Key(e); });
    // The static clock is shared by every HoldKey step in the process. Each hold advances it by
    // its length plus 1000, so the next hold's times begin after this one's.
    clock += static_cast<quint64>(ms) + 1000;
    return StepResult::Ok();
  });
}

Step WindowDriver::Close() {
  return [this]() -> StepResult {
    if (StepResult g = WindowGuard(); g.Kind != StepResult::Done) return g;
    QPointer<QWidget> target(ActiveWindow());
    // close() runs the window's close handling, so that handling can still ask a question or
    // refuse, as with a user's close.
    Post([target] {
      if (target) target->close();
    });
    return StepResult::Ok();
  };
}

// Waits rather than fails while no box is open, since the box may come from an action still
// running.
Step WindowDriver::ExpectBox(QString title, QString text) {
  return [this, title, text]() -> StepResult {
    if (!box_) return StepResult::NotYet(QStringLiteral("no message box is open"));
    if (box_->Title != title || box_->Text != text)
      return StepResult::Failed(
          QStringLiteral("the open box is %1 %2, not %3 %4")
              .arg(Quote(box_->Title), Quote(box_->Text), Quote(title), Quote(text)));
    return StepResult::Ok();
  };
}

Step WindowDriver::Answer(MsgResult answer) {
  return [this, answer]() -> StepResult {
    if (!box_) return StepResult::NotYet(QStringLiteral("no message box is open"));
    const auto buttons = ButtonsOf(box_->Buttons);
    // The answer must be one of the box's buttons; for example, Yes for an OK box fails.
    if (std::find(buttons.begin(), buttons.end(), answer) == buttons.end())
      return StepResult::Failed(QStringLiteral("the box %1 has no %2 button")
                                    .arg(Quote(box_->Title), AnswerName(answer)));
    boxAnswer_ = answer;
    box_.reset();  // closed at once: the box's caller goes on and the next step waits for it
    boxLoop_->quit();
    return StepResult::Ok();
  };
}

Step WindowDriver::ExpectInput(QString title, QString prompt) {
  return [this, title, prompt]() -> StepResult {
    if (!input_) return StepResult::NotYet(QStringLiteral("no input box is open"));
    if (input_->Title != title || input_->Prompt != prompt)
      return StepResult::Failed(
          QStringLiteral("the input box is %1 %2, not %3 %4")
              .arg(Quote(input_->Title), Quote(input_->Prompt), Quote(title), Quote(prompt)));
    return StepResult::Ok();
  };
}

Step WindowDriver::AnswerInput(std::optional<QString> text) {
  return [this, text]() -> StepResult {
    if (!input_) return StepResult::NotYet(QStringLiteral("no input box is open"));
    // nullopt cancels the box, which the caller receives as an empty text, the same as an empty
    // answer.
    inputAnswer_ = text.value_or(QString());
    input_.reset();  // closed at once: the box's caller goes on and the next step waits for it
    inputLoop_->quit();
    return StepResult::Ok();
  };
}

// The drag is one posted action made of synthetic mouse events sent straight to the list's
// viewport. It presses on the row, moves past the start drag distance so a drag begins, moves onto
// the target's centre in viewport coordinates, and releases there. If the target is gone when it
// runs, the release lands at the first move point.
Step WindowDriver::Drag(QString list, ItemRef item, QString target) {
  return OnControl(list, true, [this, list, item, target](QWidget* control) {
    auto* view = qobject_cast<QAbstractItemView*>(control);
    if (!view) return StepResult::Failed(QStringLiteral("%1 is not a list").arg(list));
    QString why;
    const int row = RowOf(view, item, &why);
    if (row < 0) return StepResult::Failed(why);
    QWidget* onto = FindControl(target, &why);
    if (!onto) return StepResult::Failed(why);
    if (!onto->isVisibleTo(onto->window()))
      return StepResult::Failed(QStringLiteral("%1 is hidden").arg(target));
    const QPointer<QWidget> ontoPtr(onto);
    PostTo(control, [row, ontoPtr](QWidget* w) {
      auto* v = static_cast<QAbstractItemView*>(w);
      QWidget* port = v->viewport();
      v->scrollTo(v->model()->index(row, 0));
      const QPoint start = v->visualRect(v->model()->index(row, 0)).center();
      // Four pixels past the threshold. With a start drag distance of 10, for example, the first
      // move is 14 pixels to the right.
      const int step = QApplication::startDragDistance() + 4;
      auto send = [port](QEvent::Type type, QPoint local, Qt::MouseButton button,
                         Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(local), QPointF(port->mapToGlobal(local)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(port, &event);
      };
      send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
      send(QEvent::MouseMove, start + QPoint(step, 0), Qt::NoButton, Qt::LeftButton);
      QPoint end = start + QPoint(step, 0);
      if (ontoPtr) end = port->mapFromGlobal(ontoPtr->mapToGlobal(ontoPtr->rect().center()));
      send(QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
      send(QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
    });
    return StepResult::Ok();
  });
}

// A message box that is open in place of the folder dialog fails at once. folderLoop_ is cleared
// right away so BlockingPoints drops before ShowFolderDialog resumes.
Step WindowDriver::AnswerFolder(std::optional<std::filesystem::path> folder) {
  return [this, folder]() -> StepResult {
    if (box_)
      return StepResult::Failed(QStringLiteral("a message box is open, not the folder dialog: %1")
                                    .arg(Quote(box_->Text)));
    if (!folderLoop_) return StepResult::NotYet(QStringLiteral("the folder dialog is not open"));
    folderAnswer_ = folder;
    folderLoop_->quit();
    folderLoop_ = nullptr;  // closed at once, as for a box
    return StepResult::Ok();
  };
}

// The first class that fits decides. A spin box gives its shown text, prefix and suffix included.
// A list gives its current row's first-column text, or empty text with no current row. A window
// that fits none of these gives its title; anything else gives empty text.
QString WindowDriver::TextOf(const QWidget* control) {
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
  if (auto* plain = qobject_cast<const QPlainTextEdit*>(control)) return plain->toPlainText();
  if (auto* rich = qobject_cast<const QTextEdit*>(control)) return rich->toPlainText();
  if (auto* group = qobject_cast<const QGroupBox*>(control)) return group->title();
  if (auto* spin = qobject_cast<const QAbstractSpinBox*>(control)) return spin->text();
  if (auto* view = qobject_cast<const QAbstractItemView*>(control))
    return view->currentIndex().isValid() ? view->currentIndex().data().toString() : QString();
  if (control->isWindow()) return control->windowTitle();
  return {};
}

// Only lists and combo boxes have lines; any other control gives nullopt, which CompareLines
// reports as not a list.
std::optional<QStringList> WindowDriver::LinesOf(const QWidget* control) {
  QStringList lines;
  if (auto* view = qobject_cast<const QAbstractItemView*>(control)) {
    const QAbstractItemModel* model = view->model();
    for (int r = 0; model && r < model->rowCount(view->rootIndex()); ++r)
      lines << model->index(r, 0, view->rootIndex()).data().toString();
    return lines;
  }
  if (auto* combo = qobject_cast<const QComboBox*>(control)) {
    for (int i = 0; i < combo->count(); ++i) lines << combo->itemText(i);
    return lines;
  }
  return std::nullopt;
}

Step WindowDriver::ExpectText(QString name, QString text) {
  return OnControl(name, false, [name, text](QWidget* control) {
    const QString shown = TextOf(control);
    if (shown != text)
      return StepResult::Failed(
          QStringLiteral("%1 shows %2, not %3").arg(name, Quote(shown), Quote(text)));
    return StepResult::Ok();
  });
}

// Describes what the chart last drew, one fact per line, so a scenario can compare it as text. The
// lines are title, kind and style, axis maximum and ticks, the colours of series 1 and 2, the
// labels, then one line per series. Whole numbers print with the pattern "0", others with "0.##".
std::optional<QStringList> WindowDriver::ChartLinesOf(const QWidget* control) {
  const auto* chart = qobject_cast<const ChartWidget*>(control);
  if (!chart) return std::nullopt;
  // A chart not yet drawn gives this single line, which fails any expected description other than
  // that same line.
  if (!chart->Drawn()) return QStringList{QStringLiteral("not drawn")};
  const ChartData& shown = chart->Shown();
  const auto number = [](double v) {
    return QString::fromStdString(FormatNumber(v, v == std::floor(v) ? "0" : "0.##"));
  };
  QStringList lines;
  lines << QStringLiteral("title %1").arg(Quote(ToQString(shown.ChartTitle())));
  lines << QStringLiteral("kind %1 style %2").arg(shown.ChartKind()).arg(shown.ChartStyle());
  lines << QStringLiteral("axis %1 ticks %2").arg(number(shown.AxisMax())).arg(shown.AxisTicks());
  lines << QStringLiteral("colors %1 %2").arg(shown.ColorOf(1)).arg(shown.ColorOf(2));
  QString labels = QStringLiteral("labels");
  for (const std::string& label : shown.Labels()) labels += ' ' + ToQString(label);
  lines << labels;
  for (int series = 1; series <= kChartSeries; ++series) {
    QString values = QStringLiteral("series %1:").arg(series);
    for (double v : shown.Values(series)) values += ' ' + number(v);
    lines << values;
  }
  return lines;
}

Step WindowDriver::ExpectLines(QString name, QStringList lines) {
  return CompareLines(name, lines, &LinesOf, QStringLiteral("a list"));
}

Step WindowDriver::ExpectChart(QString name, QStringList lines) {
  return CompareLines(name, lines, &ChartLinesOf, QStringLiteral("a chart"));
}

Step WindowDriver::CompareLines(QString name, QStringList lines,
                                std::optional<QStringList> (*of)(const QWidget*), QString kind) {
  return OnControl(name, false, [name, lines, of, kind](QWidget* control) {
    const auto shown = of(control);
    if (!shown) return StepResult::Failed(QStringLiteral("%1 is not %2").arg(name, kind));
    for (int i = 0; i < std::max(shown->size(), lines.size()); ++i) {
      const QString a = i < shown->size() ? Quote(shown->at(i)) : QStringLiteral("(no line)");
      const QString b = i < lines.size() ? Quote(lines.at(i)) : QStringLiteral("(no line)");
      if (a != b)
        return StepResult::Failed(
            QStringLiteral("%1 line %2 is %3, expected %4 (%5 lines, expected %6)")
                .arg(name)
                .arg(i)
                .arg(a, b)
                .arg(shown->size())
                .arg(lines.size()));
    }
    return StepResult::Ok();
  });
}

Step WindowDriver::ExpectEnabled(QString name, bool enabled) {
  return OnControl(name, false, [name, enabled](QWidget* control) {
    if (control->isEnabled() != enabled)
      return StepResult::Failed(
          QStringLiteral("%1 is %2").arg(name, control->isEnabled() ? "enabled" : "disabled"));
    return StepResult::Ok();
  });
}

Step WindowDriver::ExpectVisible(QString name, bool visible) {
  return OnControl(name, false, [name, visible](QWidget* control) {
    const bool shown = control->isVisibleTo(control->window());
    if (shown != visible)
      return StepResult::Failed(QStringLiteral("%1 is %2").arg(name, shown ? "shown" : "hidden"));
    return StepResult::Ok();
  });
}

Step WindowDriver::ExpectChecked(QString name, bool checked) {
  return OnControl(name, false, [name, checked](QWidget* control) {
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (!button || !button->isCheckable())
      return StepResult::Failed(QStringLiteral("%1 is not a check box or an option").arg(name));
    if (button->isChecked() != checked)
      return StepResult::Failed(
          QStringLiteral("%1 is %2").arg(name, button->isChecked() ? "checked" : "not checked"));
    return StepResult::Ok();
  });
}

// Only the last item's enabled state is checked; the menus on the way there may be disabled.
Step WindowDriver::ExpectMenu(QStringList captions, bool enabled) {
  return [this, captions, enabled]() -> StepResult {
    if (StepResult g = WindowGuard(); g.Kind != StepResult::Done) return g;
    QString why;
    QAction* item = FindMenuItem(captions, &why);
    if (!item) return StepResult::Failed(why);
    if (item->isEnabled() != enabled)
      return StepResult::Failed(QStringLiteral("menu item %1 is %2")
                                    .arg(captions.join(QStringLiteral(" > ")),
                                         item->isEnabled() ? "enabled" : "disabled"));
    return StepResult::Ok();
  };
}

// The active window is the modal dialog when one is open, so that dialog's title is the one
// checked.
Step WindowDriver::ExpectTitle(QString title) {
  return [this, title]() -> StepResult {
    if (StepResult g = WindowGuard(); g.Kind != StepResult::Done) return g;
    const QString shown = ActiveWindow()->windowTitle();
    if (shown != title)
      return StepResult::Failed(
          QStringLiteral("the window's title is %1, not %2").arg(Quote(shown), Quote(title)));
    return StepResult::Ok();
  };
}

// Act posts the action, so it runs from the event loop and Run waits for it to settle like a user
// action. Do runs it inside the step, on the pump's tick, before the step returns.
Step WindowDriver::Act(std::function<void()> action) {
  return [this, action] {
    Post(action);
    return StepResult::Ok();
  };
}

Step WindowDriver::Do(std::function<void()> action) {
  return [action] {
    action();
    return StepResult::Ok();
  };
}

}  // namespace quarvell::test
