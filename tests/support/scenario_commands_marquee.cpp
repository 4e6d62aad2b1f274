// Commands for the lamp-panel marquees: ticking them from the script instead of their clocks,
// running a board through its messages and checking what it shows and whether it still runs.
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <map>
#include <set>

#include "support/scenario_commands.h"
#include "widgets/marquee/lamp_panel.h"
#include "widgets/marquee/ui/marqo_electronic_display.h"

namespace quarvell::test {
namespace {

bool manualTicks = false;

// Boards seen running, and whether each was stopped; a board that goes away without having
// been stopped is counted.
std::map<const QObject*, bool> seenBoards;
int releasedUnstopped = 0;

void Watch(MarqoElectronicDisplay* board) {
  if (!seenBoards.emplace(board, false).second) return;
  QObject::connect(board, &MarqoElectronicDisplay::stopped, [board] { seenBoards[board] = true; });
  QObject::connect(board, &QObject::destroyed, [board] {
    if (!seenBoards[board]) ++releasedUnstopped;
    seenBoards.erase(board);
  });
}

// The boards that run: not stopped, and ticking by their clocks or having started a run (a
// board never shown nor driven, as the main window's, does not run).
std::set<MarqoElectronicDisplay*> RunningBoards() {
  std::set<MarqoElectronicDisplay*> running;
  for (QWidget* window : QApplication::topLevelWidgets())
    for (auto* board : window->findChildren<MarqoElectronicDisplay*>())
      if (!board->Panel().Stopped() && (board->Ticking() || board->Panel().RunsStarted() > 0)) {
        running.insert(board);
        Watch(board);
      }
  return running;
}

// The board drawn on the control of the active window, or nullptr with the reason.
MarqoElectronicDisplay* BoardOn(ScenarioContext& c, const QString& name, QString* why) {
  QWidget* surface = c.Driver.FindControl(name, why);
  if (!surface) return nullptr;
  for (QWidget* window : QApplication::topLevelWidgets())
    for (auto* board : window->findChildren<MarqoElectronicDisplay*>())
      if (board->DisplaySurface() == surface && !board->Panel().Stopped()) return board;
  *why = QStringLiteral("no running marquee is drawn on %1").arg(name);
  return nullptr;
}

// Ticks the board until `runs` texts or effects have run through and the window has had each
// finished notice, then `ticks` ticks more; false when the board stops on the way.
bool RunBoard(MarqoElectronicDisplay* board, long runs, long ticks) {
  const QPointer<MarqoElectronicDisplay> alive(board);
  for (long done = 0, tick = 0; done < runs || ticks > 0; ++tick) {
    if (!alive || board->Panel().Stopped() || tick > 1000000) return false;
    if (done >= runs) --ticks;
    const bool wasRunning = board->Panel().Running();
    board->Tick();
    if (wasRunning && !board->Panel().Running()) ++done;
    QCoreApplication::sendPostedEvents(board, QEvent::MetaCall);  // the notice, if any
  }
  return true;
}

}  // namespace

void AddMarqueeCommands(CommandTable& table) {
  table["marquee-ticks"] = {1, 1, "marquee-ticks manual|clock",
                            [](ScenarioContext&, const auto& a, std::string* error) -> Step {
                              if (a[0].Text != "manual" && a[0].Text != "clock") {
                                *error = "marquee-ticks takes manual or clock";
                                return {};
                              }
                              const bool manual = a[0].Text == "manual";
                              return WindowDriver::Do([manual] {
                                manualTicks = manual;
                                MarqoElectronicDisplay::SetManualTicks(manual);
                              });
                            }};
  table["run-marquee"] = {
      2, 3, "run-marquee NAME N [TICKS]",
      [](ScenarioContext& c, const auto& a, std::string* error) -> Step {
        const auto runs = WholeNumber(a[1].Text);
        const auto ticks = a.size() > 2 ? WholeNumber(a[2].Text) : std::optional<long>(0);
        if (!runs || *runs < 0 || !ticks || *ticks < 0) {
          *error = "run-marquee takes a control, a number of runs and a number of ticks";
          return {};
        }
        return [&c, name = Utf8(a[0].Text), runs = *runs, ticks = *ticks]() -> StepResult {
          if (!manualTicks)
            return StepResult::Failed(QStringLiteral("run-marquee needs marquee-ticks manual"));
          QString why;
          MarqoElectronicDisplay* board = BoardOn(c, name, &why);
          if (!board) return StepResult::NotYet(why);
          if (!RunBoard(board, runs, ticks))
            return StepResult::Failed(QStringLiteral("the marquee on %1 stopped").arg(name));
          return StepResult::Ok();
        };
      }};
  table["expect-marquee"] = {
      2, 2, "expect-marquee NAME \"text\"",
      [](ScenarioContext& c, const auto& a, std::string*) -> Step {
        return [&c, name = Utf8(a[0].Text), text = a[1].Text]() -> StepResult {
          QString why;
          MarqoElectronicDisplay* board = BoardOn(c, name, &why);
          if (!board) return StepResult::NotYet(why);
          if (board->Panel().MessageText() != text)
            return StepResult::Failed(
                QStringLiteral("the marquee on %1 shows \"%2\", not \"%3\"")
                    .arg(name, Utf8(board->Panel().MessageText()), Utf8(text)));
          return StepResult::Ok();
        };
      }};
  table["expect-marquees"] = {
      1, 1, "expect-marquees N", [](ScenarioContext&, const auto& a, std::string* error) -> Step {
        const auto expected = WholeNumber(a[0].Text);
        if (!expected || *expected < 0) {
          *error = "expect-marquees takes a count of marquees";
          return {};
        }
        return [n = *expected]() -> StepResult {
          const long running = static_cast<long>(RunningBoards().size());
          if (releasedUnstopped > 0)
            return StepResult::Failed(
                QStringLiteral("a marquee was released without being stopped first"));
          if (running != n)
            return StepResult::NotYet(
                QStringLiteral("%1 marquees are running, not %2").arg(running).arg(n));
          return StepResult::Ok();
        };
      }};
}

}  // namespace quarvell::test
