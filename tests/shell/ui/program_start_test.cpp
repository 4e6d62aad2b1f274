// The program's real start: the start-up window loads the data files, then its timer opens
// the main window, which closes the start-up window.
#include "shell/ui/program_start.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "data/player_record.h"
#include "data/program_state.h"
#include "platform/qt/pointer_and_sound.h"
#include "shell/ui/main_window.h"
#include "support/season_builder.h"
#include "support/temp_folder.h"
#include "widgets/ui/window_openers.h"

namespace quarvell {
namespace {

QWidget* VisibleWindow(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
  return nullptr;
}

TEST(StartQuarvell, TheStartUpWindowLoadsThenTheMainWindowOpens) {
  test::TempFolder folder;
  folder.Write("1997.NFL", test::ShippedFile("1997.NFL"));
  std::vector<PlayerRecord> pool = {test::NamedPlayer("Delta"), test::NamedPlayer("Sierra")};
  ASSERT_TRUE(SavePoolFile(folder.path(), pool));
  folder.Write("Vorn97.ini", "[Quarvell]\r\nCurrentWeek=7\r\n");

  ProgramState state;
  WindowOpeners openers;
  StartQuarvell(state, openers, folder.path(), 200);

  // The start-up window shows at once, with the data files loaded and the hourglass on.
  ASSERT_NE(VisibleWindow("frmSplash"), nullptr);
  EXPECT_EQ(VisibleWindow("frmMain"), nullptr);
  EXPECT_EQ(state.PoolSize(), 2);
  EXPECT_TRUE(state.SeasonGames[0][0].IsGame());
  EXPECT_TRUE(IsHourglass());

  // When its time is up the main window opens with the settings read, and the start-up
  // window is gone.
  ASSERT_TRUE(QTest::qWaitFor([] { return VisibleWindow("frmMain") != nullptr; }, 5000));
  EXPECT_TRUE(QTest::qWaitFor([] { return VisibleWindow("frmSplash") == nullptr; }, 5000));
  EXPECT_EQ(state.CurrentWeek, 7);
  EXPECT_FALSE(IsHourglass());
  EXPECT_TRUE((folder / "TxtFiles").has_filename() &&
              std::filesystem::is_directory(folder / "TxtFiles"));

  delete VisibleWindow("frmMain");  // without its close, which would end the application
}

}  // namespace
}  // namespace quarvell
