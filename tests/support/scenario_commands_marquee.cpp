// Commands that drive the lamp panels of the marquee windows tick by tick, so that what a
// panel's host shows after a message or a pause can be checked and looked at, and the check
// of the text a panel was given.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "core/marquee/ui/marqo_electronic_display.h"
#include "platform/cp1252.h"
#include "support/scenario_commands.h"

namespace quarvell::test {
namespace {

// A panel runs tens of thousands of ticks at most for the longest message.
constexpr int kMostTicks = 200000;

// The active window's panel that draws on its control `surface`.
MarqoElectronicDisplay* FindPanel(ScenarioContext& c, const QString& surface, QString* why) {
  QWidget* control = c.Driver.FindControl(surface, why);
  if (!control) return nullptr;
  for (auto* panel : control->window()->findChildren<MarqoElectronicDisplay*>()) {
    if (panel->DisplaySurface() == control && !panel->Panel().Stopped()) return panel;
  }
  *why = QStringLiteral("no lamp panel draws on %1").arg(surface);
  return nullptr;
}

// One tick, then the panel's finished notice, if one is on its way, delivered to its host.
void TickOnce(MarqoElectronicDisplay& panel) {
  panel.Tick();
  QCoreApplication::sendPostedEvents(&panel, QEvent::MetaCall);
}

std::optional<long> Count(const ScriptWord& word, const char* command, std::string* error) {
  const auto n = WholeNumber(word.Text);
  if (!n || *n < 1) {
    *error = std::string(command) + " takes a count of 1 or more";
    return std::nullopt;
  }
  return n;
}

}  // namespace

void AddMarqueeCommands(CommandTable& table) {
  table["marquee-clock"] = {1, 1, "marquee-clock manual|running",
                            [](ScenarioContext&, const auto& a, std::string* error) -> Step {
                              const std::string mode = a[0].Text;
                              if (mode != "manual" && mode != "running") {
                                *error = "marquee-clock takes manual or running";
                                return {};
                              }
                              return WindowDriver::Do([manual = mode == "manual"] {
                                MarqoElectronicDisplay::SetManualTicks(manual);
                              });
                            }};

  table["marquee-tick"] = {2, 2, "marquee-tick SURFACE N",
                           [](ScenarioContext& c, const auto& a, std::string* error) -> Step {
                             const QString surface = Utf8(a[0].Text);
                             const auto n = Count(a[1], "marquee-tick", error);
                             if (!n) return {};
                             return [&c, surface, n = *n]() -> StepResult {
                               QString why;
                               MarqoElectronicDisplay* panel = FindPanel(c, surface, &why);
                               if (!panel) return StepResult::NotYet(why);
                               for (long i = 0; i < n; ++i) TickOnce(*panel);
                               return StepResult::Ok();
                             };
                           }};

  table["marquee-run"] = {
      2, 2, "marquee-run SURFACE N",
      [](ScenarioContext& c, const auto& a, std::string* error) -> Step {
        const QString surface = Utf8(a[0].Text);
        const auto n = Count(a[1], "marquee-run", error);
        if (!n) return {};
        return [&c, surface, n = *n]() -> StepResult {
          QString why;
          MarqoElectronicDisplay* panel = FindPanel(c, surface, &why);
          if (!panel) return StepResult::NotYet(why);
          long finished = 0;
          bool running = panel->Panel().Running();
          for (int tick = 0; tick < kMostTicks && finished < n; ++tick) {
            TickOnce(*panel);
            const bool now = panel->Panel().Running();
            if (running && !now) ++finished;
            running = now;
          }
          if (finished < n)
            return StepResult::Failed(QStringLiteral("the panel on %1 finished %2 runs of %3")
                                          .arg(surface)
                                          .arg(finished)
                                          .arg(n));
          return StepResult::Ok();
        };
      }};

  table["expect-marquee"] = {
      2, 2, "expect-marquee SURFACE \"text\"",
      [](ScenarioContext& c, const auto& a, std::string*) -> Step {
        const QString surface = Utf8(a[0].Text);
        const std::string expected = a[1].Text;
        return [&c, surface, expected]() -> StepResult {
          QString why;
          MarqoElectronicDisplay* panel = FindPanel(c, surface, &why);
          if (!panel) return StepResult::NotYet(why);
          const std::string text = Cp1252ToUtf8(panel->Panel().MessageText());
          if (text != expected)
            return StepResult::Failed(QStringLiteral("the panel on %1 was given \"%2\", not \"%3\"")
                                          .arg(surface, Utf8(text), Utf8(expected)));
          return StepResult::Ok();
        };
      }};
}

}  // namespace quarvell::test
