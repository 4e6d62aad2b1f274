#pragma once
// Drives the program's windows as a user would, for window tests and the scenario runner.
//
// Steps run one after another from the event loop, so that a step may open a modal window
// and the next step acts inside it. A step that acts posts its action and the next step
// waits until the action has finished or waits itself in a modal window or a message box.
// Message boxes, the folder dialog, the help viewer, the clipboard and the starting of other
// programs are replaced while a driver exists: boxes and folder dialogs wait for an answer
// from a step; help pages and started programs are recorded.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/help.h"
#include "platform/qt/input_box.h"
#include "platform/qt/message_box.h"
#include "support/x11_keyboard.h"

class QAction;
class QEventLoop;
class QWidget;

namespace quarvell::test {

class ShowTracker;

struct StepResult {
  enum Kind { Done, Wait, Fail };
  Kind Kind = Done;
  QString Message;  // what is missing (Wait) or what differed (Fail)

  static StepResult Ok() { return {Done, {}}; }
  static StepResult NotYet(QString why) { return {Wait, std::move(why)}; }
  static StepResult Failed(QString why) { return {Fail, std::move(why)}; }
};

// A step is asked again while it answers Wait, until it answers Done or Fail or its time is
// up (then it fails with its last Wait message).
using Step = std::function<StepResult()>;

// An item of a list or a box: by 0-based position, or by its text.
struct ItemRef {
  std::optional<int> Index;
  QString Text;
  QString Describe() const;
};

struct StartedProgram {
  std::filesystem::path Program;
  std::vector<std::string> Args;
};

class WindowDriver {
 public:
  WindowDriver();
  ~WindowDriver();
  WindowDriver(const WindowDriver&) = delete;
  WindowDriver& operator=(const WindowDriver&) = delete;

  struct RunResult {
    bool Ok = true;
    int FailedStep = -1;  // index of the step that failed
    QString Message;
  };
  // Runs the steps in order; at the end every window and box a step left open is closed
  // (that is a failure). Returns when all ran or one failed.
  RunResult Run(const std::vector<Step>& steps);

  // How long a step may wait, in milliseconds.
  void SetTimeout(int ms) { timeoutMs_ = ms; }
  int Timeout() const { return timeoutMs_; }

  // What the user sees: the window that commands act on (the modal window, else the window
  // shown last that is still visible), the message box waiting for an answer, the folder dialog.
  QWidget* ActiveWindow() const;
  const MessageRequest* PendingBox() const { return box_ ? &*box_ : nullptr; }
  const InputRequest* PendingInput() const { return input_ ? &*input_ : nullptr; }
  bool FolderDialogOpen() const { return folderLoop_ != nullptr; }
  const std::vector<HelpRequest>& HelpRequests() const { return help_; }
  // How many message boxes the program has shown since the driver was made.
  int BoxesShown() const { return boxesShown_; }
  const std::vector<StartedProgram>& StartedPrograms() const { return started_; }
  // The pages the web viewer was opened on, in order.
  const std::vector<std::filesystem::path>& ViewedPages() const { return viewed_; }

  // Runs the action from the event loop.
  void Post(std::function<void()> action);
  // No posted action is running except those waiting in a modal window or a box.
  bool Settled() const;

  // Finding what a step acts on; nullptr with the reason in `why`.
  QWidget* FindControl(const QString& name, QString* why) const;
  QAction* FindMenuItem(const QStringList& captions, QString* why) const;

  // Steps acting on the active window.
  Step Menu(QStringList captions);
  Step Click(QString name);
  Step DoubleClick(QString name, std::optional<ItemRef> item);
  Step Check(QString name, bool checked);
  Step SetText(QString name, QString text);
  // Puts the text on the clipboard and pastes it into the box at its caret, as Ctrl+V does:
  // the box's filters and limits apply.
  Step Paste(QString name, QString text);
  // Gives the control the focus and presses one key on it (Qt::Key_Tab, Qt::Key_Return, ...).
  Step PressKey(QString name, int key);
  // A key as the keyboard sends it.
  struct KeyStroke {
    int Key = 0;  // Qt::Key_Tab, Qt::Key_A, ...
    Qt::KeyboardModifiers Modifiers;
    QString Text;  // what the key types: "a", "A", " ", ...; empty for Tab, arrows, ...
  };
  // Presses the keys one after another on the control that has the focus in the active window
  // (the window itself when none has), each when the program has come to rest after the one
  // before; a key that leaves a message box open ends the step with the box named.
  Step Keys(std::vector<KeyStroke> keys);
  Step Select(QString name, ItemRef item);
  Step Spin(QString name, bool up);
  // Presses one arrow of a spin button with the mouse, waits `ms` milliseconds with the event
  // loop running (boxes opened meanwhile stay open for the next steps) and releases it.
  Step Hold(QString name, bool up, int ms);
  // Gives the control the focus and holds a key on it `ms` milliseconds as an X server reports
  // it (x11_keyboard.h): each event goes to what has the keyboard when it arrives; boxes
  // opened meanwhile stay open for the next steps.
  Step HoldKey(QString name, int key, X11Repeat repeat, int ms);
  Step Close();
  // Steps answering boxes and the folder dialog.
  Step ExpectBox(QString title, QString text);
  Step Answer(MsgResult answer);
  Step AnswerFolder(std::optional<std::filesystem::path> folder);
  // Steps answering the input box: its title and prompt, and the text typed (OK) or nothing
  // (Cancel).
  Step ExpectInput(QString title, QString prompt);
  Step AnswerInput(std::optional<QString> text);
  // Drags an item of a list onto a control with the mouse: presses on the item, moves beyond
  // the drag distance, moves over the control and releases the button there.
  Step Drag(QString list, ItemRef item, QString target);
  // Steps checking what the active window shows.
  Step ExpectText(QString name, QString text);
  Step ExpectLines(QString name, QStringList lines);
  // The chart's drawing as lines (ChartLinesOf) against `lines`.
  Step ExpectChart(QString name, QStringList lines);
  Step ExpectEnabled(QString name, bool enabled);
  Step ExpectChecked(QString name, bool checked);
  // Whether the control is shown within its window (not hidden, nor inside a hidden parent).
  Step ExpectVisible(QString name, bool visible);
  Step ExpectMenu(QStringList captions, bool enabled);
  Step ExpectTitle(QString title);
  // A step that runs a plain function (a test's own check) once settled.
  static Step Do(std::function<void()> action);
  // A step that runs the code under test from the event loop, as a click would run it: the
  // next step waits until it has finished or waits in a window or box it opened.
  Step Act(std::function<void()> action);

  // The text a control shows, and the lines of a list or box.
  static QString TextOf(const QWidget* control);
  static std::optional<QStringList> LinesOf(const QWidget* control);
  // What a chart control shows, one line each: "title", "kind" with the style, "axis" with
  // its steps, "colors", "labels", then "series 1" and "series 2" with their 21 values
  // (up to two decimals, none on a whole number); "not drawn" alone before its first drawing.
  static std::optional<QStringList> ChartLinesOf(const QWidget* control);

 private:
  MsgResult ShowBox(const MessageRequest& request);
  std::optional<std::filesystem::path> ShowFolderDialog();
  QString ShowInput(const InputRequest& request);
  int BlockingPoints() const;
  // A step on a control of the active window: waits until the control is there and, for an
  // action, fails when a user could not use it (hidden or disabled).
  Step OnControl(QString name, bool forAction, std::function<StepResult(QWidget*)> act);
  // Compares the lines `of` a control with `lines`; `kind` names what it must be.
  Step CompareLines(QString name, QStringList lines,
                    std::optional<QStringList> (*of)(const QWidget*), QString kind);
  // Posts an action on a control that runs only if the control still exists then.
  void PostTo(QWidget* control, std::function<void(QWidget*)> action);
  void CloseEverythingOpen();
  StepResult WindowGuard() const;

  int timeoutMs_ = 5000;
  int queued_ = 0;        // posted actions not started yet
  int running_ = 0;       // posted actions started and not finished
  bool closing_ = false;  // a failed run closes what is open
  std::optional<MessageRequest> box_;
  int boxesShown_ = 0;
  std::optional<MsgResult> boxAnswer_;
  QEventLoop* boxLoop_ = nullptr;
  std::optional<std::optional<std::filesystem::path>> folderAnswer_;
  QEventLoop* folderLoop_ = nullptr;
  std::optional<InputRequest> input_;
  QString inputAnswer_;
  QEventLoop* inputLoop_ = nullptr;
  std::vector<HelpRequest> help_;
  std::vector<StartedProgram> started_;
  std::vector<std::filesystem::path> viewed_;
  std::vector<QPointer<QWidget>> shownOrder_;
  ShowTracker* tracker_ = nullptr;
  friend class ShowTracker;
};

}  // namespace quarvell::test
