// Commands that act on the active window or check what it shows.
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>
#include <map>

#include "support/scenario_commands.h"

namespace quarvell::test {
namespace {

// Each script word from position from onward becomes a QString caption; expect-menu passes 1 to
// skip its enabled or disabled word.
QStringList Captions(const std::vector<ScriptWord>& args, std::size_t from = 0) {
  QStringList captions;
  for (std::size_t i = from; i < args.size(); ++i) captions << Utf8(args[i].Text);
  return captions;
}

// ITEM: a 0-based position, or a quoted item text.
std::optional<ItemRef> Item(const ScriptWord& word, std::string* error) {
  // A quoted word is always item text, even when it holds digits: a quoted "3" names the item
  // whose text is 3, while an unquoted 3 names the fourth item.
  if (word.Quoted) return ItemRef{std::nullopt, Utf8(word.Text)};
  const auto n = WholeNumber(word.Text);
  // WholeNumber rejects signs and any other non-digits, so an unquoted word that is not a number
  // lands here with the error set.
  if (!n || *n < 0) {
    *error = "an item is a 0-based position or a quoted text";
    return std::nullopt;
  }
  return ItemRef{static_cast<int>(*n), {}};
}

// The lines of an expected file, or nothing with the reason in `error`.
std::optional<QStringList> ExpectedLines(ScenarioContext& c, const ScriptWord& file,
                                         std::string* error) {
  // The file is read while the script is parsed, so a missing expected file stops the run before
  // any step and reports the full expected path.
  const auto lines = ReadLines(c.Expected(file.Text));
  if (!lines) {
    *error = "cannot read the expected file " + c.Expected(file.Text).string();
    return std::nullopt;
  }
  QStringList expected;
  for (const std::string& line : *lines) expected << Utf8(line);
  return expected;
}

// A key of the keys command: a named key, or a letter or digit as its key alone types it.
std::optional<WindowDriver::KeyStroke> KeyStrokeOf(const std::string& name) {
  // Shift+Tab is sent as Qt's Backtab key with Shift held. Space, Enter and Escape carry the text
  // those keys type, while Tab and the arrows carry none.
  static const std::map<std::string, WindowDriver::KeyStroke> named = {
      {"Tab", {Qt::Key_Tab, Qt::NoModifier, {}}},
      {"Shift+Tab", {Qt::Key_Backtab, Qt::ShiftModifier, {}}},
      {"Space", {Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")}},
      {"Left", {Qt::Key_Left, Qt::NoModifier, {}}},
      {"Right", {Qt::Key_Right, Qt::NoModifier, {}}},
      {"Up", {Qt::Key_Up, Qt::NoModifier, {}}},
      {"Down", {Qt::Key_Down, Qt::NoModifier, {}}},
      {"Enter", {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")}},
      {"Escape", {Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")}}};
  if (const auto it = named.find(name); it != named.end()) return it->second;
  // Any other name must be a single character; a longer name that is not in the table gives
  // nothing.
  if (name.size() != 1) return std::nullopt;
  const char c = name[0];
  const QString text(QChar::fromLatin1(c));
  // Qt numbers its digit keys and letter keys consecutively, so the key code is found by offset:
  // '7' gives Key_7, and 'b' gives Key_B with text "b". 'B' gives the same Key_B, with Shift held
  // and text "B". Other characters, such as '-', give nothing.
  if (c >= '0' && c <= '9') return WindowDriver::KeyStroke{Qt::Key_0 + (c - '0'), {}, text};
  if (c >= 'a' && c <= 'z') return WindowDriver::KeyStroke{Qt::Key_A + (c - 'a'), {}, text};
  if (c >= 'A' && c <= 'Z')
    return WindowDriver::KeyStroke{Qt::Key_A + (c - 'A'), Qt::ShiftModifier, text};
  return std::nullopt;
}

}  // namespace

void AddWindowCommands(CommandTable& table) {
  table["menu"] = {
      1, -1, "menu \"Caption\" \"Caption\" ...",
      [](ScenarioContext& c, const auto& a, std::string*) { return c.Driver.Menu(Captions(a)); }};
  table["click"] = {1, 1, "click NAME", [](ScenarioContext& c, const auto& a, std::string*) {
                      return c.Driver.Click(Utf8(a[0].Text));
                    }};
  table["dblclick"] = {1, 2, "dblclick NAME [ITEM]",
                       [](ScenarioContext& c, const auto& a, std::string* error) -> Step {
                         std::optional<ItemRef> item;
                         // The optional ITEM is parsed only when it is present. If it is present
                         // but invalid, Item has already set the error, and the empty step rejects
                         // the line.
                         if (a.size() > 1 && !(item = Item(a[1], error))) return {};
                         return c.Driver.DoubleClick(Utf8(a[0].Text), item);
                       }};
  table["drag"] = {3, 3, "drag LIST ITEM TARGET",
                   [](ScenarioContext& c, const auto& a, std::string* error) -> Step {
                     // Drag always needs an item; a bad ITEM rejects the line with Item's message.
                     std::optional<ItemRef> item = Item(a[1], error);
                     if (!item) return {};
                     return c.Driver.Drag(Utf8(a[0].Text), *item, Utf8(a[2].Text));
                   }};
  table["check"] = {1, 1, "check NAME", [](ScenarioContext& c, const auto& a, std::string*) {
                      return c.Driver.Check(Utf8(a[0].Text), true);
                    }};
  table["uncheck"] = {1, 1, "uncheck NAME", [](ScenarioContext& c, const auto& a, std::string*) {
                        return c.Driver.Check(Utf8(a[0].Text), false);
                      }};
  table["set"] = {2, 2, "set NAME \"text\"", [](ScenarioContext& c, const auto& a, std::string*) {
                    return c.Driver.SetText(Utf8(a[0].Text), Utf8(a[1].Text));
                  }};
  table["paste"] = {2, 2, "paste NAME \"text\"",
                    [](ScenarioContext& c, const auto& a, std::string*) {
                      return c.Driver.Paste(Utf8(a[0].Text), Utf8(a[1].Text));
                    }};
  table["key"] = {2, 2, "key NAME Tab|Enter|Escape|Backspace",
                  [](ScenarioContext& c, const auto& a, std::string* error) -> Step {
                    // Only these four keys are accepted here; the keys command has its own, wider
                    // table.
                    static const std::map<std::string, int> keys = {
                        {"Tab", Qt::Key_Tab},
                        {"Enter", Qt::Key_Return},
                        {"Escape", Qt::Key_Escape},
                        {"Backspace", Qt::Key_Backspace}};
                    const auto key = keys.find(a[1].Text);
                    if (key == keys.end()) {
                      *error = "key takes Tab, Enter, Escape or Backspace";
                      return {};
                    }
                    return c.Driver.PressKey(Utf8(a[0].Text), key->second);
                  }};
  table["keys"] = {1, -1, "keys KEY ...",
                   [](ScenarioContext& c, const auto& a, std::string* error) -> Step {
                     std::vector<WindowDriver::KeyStroke> strokes;
                     // Every word is converted before any step is made, so a single unknown key
                     // rejects the whole line, and the message names that word.
                     for (const ScriptWord& word : a) {
                       const auto stroke = KeyStrokeOf(word.Text);
                       if (!stroke) {
                         *error =
                             "keys takes Tab, Shift+Tab, Space, Left, Right, Up, Down, "
                             "Enter, Escape, a letter or a digit, not " +
                             word.Text;
                         return {};
                       }
                       strokes.push_back(*stroke);
                     }
                     // All the strokes go into a single driver step, in script order.
                     return c.Driver.Keys(std::move(strokes));
                   }};
  table["select"] = {2, 2, "select NAME ITEM",
                     [](ScenarioContext& c, const auto& a, std::string* error) -> Step {
                       const auto item = Item(a[1], error);
                       if (!item) return {};
                       return c.Driver.Select(Utf8(a[0].Text), *item);
                     }};
  table["spin"] = {2, 2, "spin NAME up|down",
                   [](ScenarioContext& c, const auto& a, std::string* error) -> Step {
                     // Anything other than the exact lowercase words up or down is refused; up
                     // maps to true.
                     if (a[1].Text != "up" && a[1].Text != "down") {
                       *error = "spin takes up or down";
                       return {};
                     }
                     return c.Driver.Spin(Utf8(a[0].Text), a[1].Text == "up");
                   }};
  table["hold"] = {3, 3, "hold NAME up|down MS",
                   [](ScenarioContext& c, const auto& a, std::string* error) -> Step {
                     const auto ms = WholeNumber(a[2].Text);
                     // The direction and the time are checked together, so either fault gives the
                     // same message.
                     if ((a[1].Text != "up" && a[1].Text != "down") || !ms || *ms < 0) {
                       *error = "hold takes up or down and a time in milliseconds";
                       return {};
                     }
                     return c.Driver.Hold(Utf8(a[0].Text), a[1].Text == "up",
                                          static_cast<int>(*ms));
                   }};
  table["close"] = {0, 0, "close",
                    [](ScenarioContext& c, const auto&, std::string*) { return c.Driver.Close(); }};

  table["expect"] = {2, 2, "expect NAME \"text\"",
                     [](ScenarioContext& c, const auto& a, std::string*) {
                       return c.Driver.ExpectText(Utf8(a[0].Text), Utf8(a[1].Text));
                     }};
  table["expect-list"] = {2, 2, "expect-list NAME FILE",
                          [](ScenarioContext& c, const auto& a, std::string* error) -> Step {
                            // As with expect-chart, the expected lines are read while the script
                            // is parsed, so the file's content at that time is what the step
                            // compares.
                            const auto expected = ExpectedLines(c, a[1], error);
                            if (!expected) return {};
                            return c.Driver.ExpectLines(Utf8(a[0].Text), *expected);
                          }};
  table["expect-chart"] = {2, 2, "expect-chart NAME FILE",
                           [](ScenarioContext& c, const auto& a, std::string* error) -> Step {
                             const auto expected = ExpectedLines(c, a[1], error);
                             if (!expected) return {};
                             return c.Driver.ExpectChart(Utf8(a[0].Text), *expected);
                           }};
  table["expect-title"] = {1, 1, "expect-title \"text\"",
                           [](ScenarioContext& c, const auto& a, std::string*) {
                             return c.Driver.ExpectTitle(Utf8(a[0].Text));
                           }};
  table["expect-enabled"] = {1, 1, "expect-enabled NAME",
                             [](ScenarioContext& c, const auto& a, std::string*) {
                               return c.Driver.ExpectEnabled(Utf8(a[0].Text), true);
                             }};
  table["expect-disabled"] = {1, 1, "expect-disabled NAME",
                              [](ScenarioContext& c, const auto& a, std::string*) {
                                return c.Driver.ExpectEnabled(Utf8(a[0].Text), false);
                              }};
  table["expect-checked"] = {1, 1, "expect-checked NAME",
                             [](ScenarioContext& c, const auto& a, std::string*) {
                               return c.Driver.ExpectChecked(Utf8(a[0].Text), true);
                             }};
  table["expect-unchecked"] = {1, 1, "expect-unchecked NAME",
                               [](ScenarioContext& c, const auto& a, std::string*) {
                                 return c.Driver.ExpectChecked(Utf8(a[0].Text), false);
                               }};
  table["expect-visible"] = {1, 1, "expect-visible NAME",
                             [](ScenarioContext& c, const auto& a, std::string*) {
                               return c.Driver.ExpectVisible(Utf8(a[0].Text), true);
                             }};
  table["expect-hidden"] = {1, 1, "expect-hidden NAME",
                            [](ScenarioContext& c, const auto& a, std::string*) {
                              return c.Driver.ExpectVisible(Utf8(a[0].Text), false);
                            }};
  table["expect-menu"] = {2, -1, "expect-menu enabled|disabled \"Caption\" ...",
                          [](ScenarioContext& c, const auto& a, std::string* error) -> Step {
                            // At least two words are required, so there is always at least one
                            // caption after the state word.
                            if (a[0].Text != "enabled" && a[0].Text != "disabled") {
                              *error = "expect-menu takes enabled or disabled, then the captions";
                              return {};
                            }
                            // Captions start at index 1 to skip the state word; enabled maps to
                            // true.
                            return c.Driver.ExpectMenu(Captions(a, 1), a[0].Text == "enabled");
                          }};
  table["screenshot"] = {
      1, 1, "screenshot FILE", [](ScenarioContext& c, const auto& a, std::string*) -> Step {
        const QString file = Utf8(a[0].Text);
        return [&c, file]() -> StepResult {
          QWidget* window = c.Driver.ActiveWindow();
          // Having no active window reports NotYet rather than Failed. How a not-yet result is
          // handled is left to the driver, while a failed save is a plain failure.
          if (!window) return StepResult::NotYet(QStringLiteral("no window is open"));
          // The folder is made when missing, so a script can name a folder of its own.
          QDir().mkpath(QFileInfo(file).absolutePath());
          // QPixmap::save picks the image format from the file's suffix, so the name needs a known
          // image extension such as .png.
          if (!window->grab().save(file))
            return StepResult::Failed(QStringLiteral("cannot save %1").arg(file));
          return StepResult::Ok();
        };
      }};
}

}  // namespace quarvell::test
