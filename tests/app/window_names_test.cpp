// Every name under which a window is registered, and every name a menu item opens, is one of
// the program's window names.
#include "widgets/window_names.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <set>

#include "app/registered_windows.h"
#include "data/program_state.h"
#include "shell/ui/main_window.h"
#include "widgets/ui/window_openers.h"

namespace quarvell {
namespace {

TEST(WindowNames, AreUnique) {
  std::set<std::string_view> seen;
  for (std::string_view name : windows::kAll) EXPECT_TRUE(seen.insert(name).second) << name;
}

TEST(WindowNames, NameEveryRegisteredWindow) {
  WindowOpeners openers;
  RegisterWindows(openers);
  ASSERT_FALSE(openers.Names().empty());
  for (const std::string& name : openers.Names()) EXPECT_TRUE(windows::IsWindowName(name)) << name;
}

TEST(WindowNames, NameEveryWindowOfTheMenu) {
  ProgramState state;
  WindowOpeners openers;
  RegisterWindows(openers);
  frmMain main(state, openers);
  int items = 0;
  for (QAction* action : main.menuBar()->findChildren<QAction*>()) {
    const QVariant window = action->property(frmMain::kWindowProperty);
    if (!window.isValid()) continue;
    ++items;
    EXPECT_TRUE(windows::IsWindowName(window.toString().toStdString()))
        << window.toString().toStdString();
    // An item is enabled exactly when its window is registered (the spreads item also needs
    // the current season, which is open here).
    EXPECT_EQ(action->isEnabled(), openers.Find(window.toString().toStdString()) != nullptr)
        << window.toString().toStdString();
  }
  EXPECT_GE(items, 40);
}

}  // namespace
}  // namespace quarvell
