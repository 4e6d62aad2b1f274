// Commands that act on the active window or check what it shows.
#include <QPixmap>
#include <QWidget>

#include "support/scenario_commands.h"

namespace quarvell::test {
namespace {

QStringList Captions(const std::vector<ScriptWord>& args, std::size_t from = 0) {
  QStringList captions;
  for (std::size_t i = from; i < args.size(); ++i) captions << Utf8(args[i].text);
  return captions;
}

// ITEM: a 0-based position, or a quoted item text.
std::optional<ItemRef> Item(const ScriptWord& word, std::string* error) {
  if (word.quoted) return ItemRef{std::nullopt, Utf8(word.text)};
  const auto n = WholeNumber(word.text);
  if (!n || *n < 0) {
    *error = "an item is a 0-based position or a quoted text";
    return std::nullopt;
  }
  return ItemRef{static_cast<int>(*n), {}};
}

}  // namespace

void AddWindowCommands(CommandTable& table) {
  table["menu"] = {1, -1, "menu \"Caption\" \"Caption\" ...",
                   [](ScenarioContext& c, const auto& a, std::string*) { return c.driver.Menu(Captions(a)); }};
  table["click"] = {1, 1, "click NAME",
                    [](ScenarioContext& c, const auto& a, std::string*) { return c.driver.Click(Utf8(a[0].text)); }};
  table["dblclick"] = {1, 2, "dblclick NAME [ITEM]", [](ScenarioContext& c, const auto& a, std::string* error) -> Step {
    std::optional<ItemRef> item;
    if (a.size() > 1 && !(item = Item(a[1], error))) return {};
    return c.driver.DoubleClick(Utf8(a[0].text), item);
  }};
  table["check"] = {1, 1, "check NAME",
                    [](ScenarioContext& c, const auto& a, std::string*) { return c.driver.Check(Utf8(a[0].text), true); }};
  table["uncheck"] = {1, 1, "uncheck NAME",
                      [](ScenarioContext& c, const auto& a, std::string*) { return c.driver.Check(Utf8(a[0].text), false); }};
  table["set"] = {2, 2, "set NAME \"text\"", [](ScenarioContext& c, const auto& a, std::string*) {
    return c.driver.SetText(Utf8(a[0].text), Utf8(a[1].text));
  }};
  table["select"] = {2, 2, "select NAME ITEM", [](ScenarioContext& c, const auto& a, std::string* error) -> Step {
    const auto item = Item(a[1], error);
    if (!item) return {};
    return c.driver.Select(Utf8(a[0].text), *item);
  }};
  table["spin"] = {2, 2, "spin NAME up|down", [](ScenarioContext& c, const auto& a, std::string* error) -> Step {
    if (a[1].text != "up" && a[1].text != "down") {
      *error = "spin takes up or down";
      return {};
    }
    return c.driver.Spin(Utf8(a[0].text), a[1].text == "up");
  }};
  table["close"] = {0, 0, "close", [](ScenarioContext& c, const auto&, std::string*) { return c.driver.Close(); }};

  table["expect"] = {2, 2, "expect NAME \"text\"", [](ScenarioContext& c, const auto& a, std::string*) {
    return c.driver.ExpectText(Utf8(a[0].text), Utf8(a[1].text));
  }};
  table["expect-list"] = {2, 2, "expect-list NAME FILE", [](ScenarioContext& c, const auto& a, std::string* error) -> Step {
    const auto lines = ReadLines(c.Expected(a[1].text));
    if (!lines) {
      *error = "cannot read the expected file " + c.Expected(a[1].text).string();
      return {};
    }
    QStringList expected;
    for (const std::string& line : *lines) expected << Utf8(line);
    return c.driver.ExpectLines(Utf8(a[0].text), expected);
  }};
  table["expect-title"] = {1, 1, "expect-title \"text\"",
                           [](ScenarioContext& c, const auto& a, std::string*) { return c.driver.ExpectTitle(Utf8(a[0].text)); }};
  table["expect-enabled"] = {1, 1, "expect-enabled NAME", [](ScenarioContext& c, const auto& a, std::string*) {
    return c.driver.ExpectEnabled(Utf8(a[0].text), true);
  }};
  table["expect-disabled"] = {1, 1, "expect-disabled NAME", [](ScenarioContext& c, const auto& a, std::string*) {
    return c.driver.ExpectEnabled(Utf8(a[0].text), false);
  }};
  table["expect-checked"] = {1, 1, "expect-checked NAME", [](ScenarioContext& c, const auto& a, std::string*) {
    return c.driver.ExpectChecked(Utf8(a[0].text), true);
  }};
  table["expect-unchecked"] = {1, 1, "expect-unchecked NAME", [](ScenarioContext& c, const auto& a, std::string*) {
    return c.driver.ExpectChecked(Utf8(a[0].text), false);
  }};
  table["expect-menu"] = {2, -1, "expect-menu enabled|disabled \"Caption\" ...",
                          [](ScenarioContext& c, const auto& a, std::string* error) -> Step {
    if (a[0].text != "enabled" && a[0].text != "disabled") {
      *error = "expect-menu takes enabled or disabled, then the captions";
      return {};
    }
    return c.driver.ExpectMenu(Captions(a, 1), a[0].text == "enabled");
  }};
  table["screenshot"] = {1, 1, "screenshot FILE", [](ScenarioContext& c, const auto& a, std::string*) -> Step {
    const QString file = Utf8(a[0].text);
    return [&c, file]() -> StepResult {
      QWidget* window = c.driver.ActiveWindow();
      if (!window) return StepResult::NotYet(QStringLiteral("no window is open"));
      if (!window->grab().save(file)) return StepResult::Failed(QStringLiteral("cannot save %1").arg(file));
      return StepResult::Ok();
    };
  }};
}

}  // namespace quarvell::test
