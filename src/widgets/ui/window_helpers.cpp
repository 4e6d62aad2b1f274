/*
 * Implements the windows' shared helpers on Qt: twip and pixel conversion through each widget's
 * logical DPI, centring on the form's screen, whole-text selection delayed until the focus
 * settles, and the week spinner step. Both week step functions go through Step, which reads the
 * control's text, asks StepWeek for the next week, beeps at a limit and writes the new text back
 * before the caller stores the week. The message helpers send command errors, write failures and
 * save warnings through ShowMessage. ReportSave and AskToSaveChanges tell the caller whether the
 * save went through and whether the editor may close.
 */
#include "widgets/ui/window_helpers.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "data/name_order.h"
#include "data/program_state.h"
#include "platform/qt/help.h"
#include "platform/qt/message_box.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "widgets/ui/window_openers.h"

namespace quarvell {
namespace {

int Round(double v) { return static_cast<int>(std::lround(v)); }

// Selects a box's whole text once the focus has settled (a mouse press would undo it).
class SelectAllOnFocus : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      // Only SelectAllTextOnFocus installs this filter, and only on a QLineEdit, which is what
      // lets the unchecked cast stand.
      auto* box = static_cast<QLineEdit*>(watched);
      // A zero-delay single shot runs after the pending events, so the cursor placed by a mouse
      // press does not undo the selection; with the box as context, the call is dropped if the box
      // is destroyed first.
      QTimer::singleShot(0, box, [box] { SelectAllText(box); });
    }
    // Returning false lets the focus event still reach the box.
    return false;
  }
};

// The text of a week control: a label or a text box.
QString ControlText(const QWidget* control) {
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
  return {};
}

void SetControlText(QWidget* control, const QString& text) {
  if (auto* label = qobject_cast<QLabel*>(control))
    label->setText(text);
  else if (auto* box = qobject_cast<QLineEdit*>(control))
    box->setText(text);
  control->repaint();
}

// The step's result, or nothing at a limit (after the beep the options ask for).
std::optional<WeekStep> Step(QWidget* control, int delta, const WeekStepOptions& options) {
  const WeekStep step =
      StepWeek(FromQString(ControlText(control)), delta, options.Form, options.Low, options.High);
  if (!step.Moved) {
    // The sign of delta picks the limit, so a delta of 0 counts as the high one.
    if (delta < 0 ? options.BeepAtLow : options.BeepAtHigh) Beep();
    return std::nullopt;
  }
  SetControlText(control, ToQString(step.Text));
  return step;
}

}  // namespace

int TwipsToPixelsX(int twips, const QWidget* widget) {
  // 720 twips at 96 dpi give 69120 / 1440.0 = 48 pixels; 100 twips give 6.67, rounded to 7.
  return Round(twips * widget->logicalDpiX() / double(kTwipsPerInch));
}
int TwipsToPixelsY(int twips, const QWidget* widget) {
  return Round(twips * widget->logicalDpiY() / double(kTwipsPerInch));
}
double PixelsToTwipsX(int pixels, const QWidget* widget) {
  // Left unrounded: 7 pixels at 96 dpi are 105 twips, 5 pixels are 75.
  return pixels * double(kTwipsPerInch) / widget->logicalDpiX();
}
double PixelsToTwipsY(int pixels, const QWidget* widget) {
  return pixels * double(kTwipsPerInch) / widget->logicalDpiY();
}

void CenterForm(QWidget* form, int raiseTwips) {
  // A form with no screen yet uses the primary screen; with no screen at all the form stays where
  // it is.
  const QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  // A visible window is measured with its frame, so the title bar is included; before showing, the
  // client size is used.
  const QSize size = form->isVisible() ? form->frameGeometry().size() : form->size();
  // A 400x300 form on a 1920x1080 screen gets left 760 and top 390; a raise of 720 twips at 96 dpi
  // lifts it 48 pixels, to 342.
  const int left = area.left() + (area.width() - size.width()) / 2;
  const int top =
      area.top() + (area.height() - size.height()) / 2 - TwipsToPixelsY(raiseTwips, form);
  form->move(left, top);
}

void SelectAllText(QLineEdit* box) { box->setSelection(0, static_cast<int>(box->text().size())); }

void SelectAllTextOnFocus(QLineEdit* box) { box->installEventFilter(new SelectAllOnFocus(box)); }

void ShowGroupChoice(QButtonGroup* group, int id) {
  if (id >= 0) {
    group->button(id)->setChecked(true);
    return;
  }
  // An exclusive group keeps one button on: it lets go of it only while not exclusive.
  group->setExclusive(false);
  // Turning exclusivity back on afterwards leaves every button off until one is checked.
  for (QAbstractButton* button : group->buttons()) button->setChecked(false);
  group->setExclusive(true);
}

bool StepCurrentWeek(ProgramState& state, QWidget* weekControl, int delta,
                     const WeekStepOptions& options) {
  const auto step = Step(weekControl, delta, options);
  // CurrentWeek changes only when the control moved, so a step at a limit leaves it as it was.
  if (step) state.CurrentWeek = step->Week;
  return step.has_value();
}

bool StepLocalWeek(QWidget* weekControl, int& week, int delta, const WeekStepOptions& options) {
  const auto step = Step(weekControl, delta, options);
  if (step) week = step->Week;
  return step.has_value();
}

void RunInOwnLoop(QDialog& dialog) {
  dialog.setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
  dialog.show();
  // The loop quits only on finished, whether the dialog ended by accept, reject or done, so hiding
  // the dialog does not end it.
  loop.exec(QEventLoop::DialogExec);
}

void ShowHelpTopic(int context, QWidget* owner) { ShowHelp(HelpCommand::Context, context, owner); }

void ShowCommandError(const CommandError& error) {
  ShowMessage(ToQString(CommandErrorText(error)), QStringLiteral("Quarvell 2.2"), MsgIcon::None,
              MsgButtons::OK);
}

void ShowWriteFailure(const FileResult& result) {
  std::string text = result.Error;
  // The warning follows the error after a blank line, with CR LF line breaks.
  if (!result.Warning.empty()) text += "\r\n\r\n" + result.Warning;
  ShowMessage(ToQString(text), QStringLiteral("Unable to Save"), MsgIcon::Exclamation,
              MsgButtons::OK);
}

bool ReportSave(const FileResult& result) {
  if (!result) {
    ShowWriteFailure(result);
    return false;
  }
  // A failed result never reaches here, so a warning is shown on its own box only after a save
  // that was done.
  if (!result.Warning.empty()) ShowSaveWarning(result.Warning);
  return true;
}

void ShowSaveWarning(const std::string& warning) {
  ShowMessage(ToQString(warning), QStringLiteral("Saved With a Warning"), MsgIcon::Exclamation,
              MsgButtons::OK);
}

bool AskToSaveChanges(const CloseQuestion& question, const std::function<bool()>& save) {
  switch (ShowMessage(ToQString(question.Text), ToQString(question.Title), MsgIcon::Question,
                      MsgButtons::YesNoCancel)) {
    case MsgResult::Yes:
      return save();
    case MsgResult::No:
      return true;
    // Cancel, or any other result, keeps the editor open.
    default:
      return false;
  }
}

void AddTeamLocations(QComboBox* list, const TeamTable& locations) {
  std::vector<std::string> names;
  for (int team = 1; team <= kTeams; ++team) names.push_back(TeamEntry(locations, team));
  // OrderByName returns indexes into names, and names[0] is team 1, so i + 1 is the team number.
  // If team 3 sorts first, the first item holds data 3.
  for (int i : OrderByName(names))
    list->addItem(ToQString(names[static_cast<std::size_t>(i)]), i + 1);
}

}  // namespace quarvell
