/*
 * Tests cover how ShowHelp maps a help command to a page in the help folder and passes it to the
 * viewer hook. A page that is not there is reported through the message handler instead. The
 * second test checks that the shipped help data has a page for each listed context number.
 */
#include "platform/qt/help.h"

#include <gtest/gtest.h>

#include "platform/qt/message_box.h"
#include "support/temp_folder.h"

namespace quarvell {

TEST(Help, OpensThePageOfTheCommandOrSaysItIsMissing) {
  test::TempFolder folder;
  folder.Write("contents.htm", "<html></html>");
  folder.Write("context5.htm", "<html></html>");
  SetHelpFolder(folder.path());
  std::vector<HelpRequest> shown;
  SetHelpViewer([&](const HelpRequest& r) { shown.push_back(r); });
  std::vector<MessageRequest> boxes;
  SetMessageHandler([&](const MessageRequest& r) {
    boxes.push_back(r);
    return MsgResult::OK;
  });

  // Contents and context 5 have pages, but Search maps to index.htm, which was not written, so a
  // message box results.
  ShowHelp(HelpCommand::Contents);
  ShowHelp(HelpCommand::Context, 5);
  ShowHelp(HelpCommand::Search);  // no index page here

  // The hooks capture local vectors by reference, so they are cleared before any ASSERT can return
  // early.
  SetHelpViewer(nullptr);
  SetMessageHandler(nullptr);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].Page, folder / "contents.htm");
  EXPECT_EQ(shown[1].Context, 5);
  EXPECT_EQ(shown[1].Page, folder / "context5.htm");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0].Text.contains(QStringLiteral("index.htm")));
}

TEST(Help, EveryContextNumberOfTheWindowsHasAShippedPage) {
  // Each page name must exist under data/help in the source tree.
  for (int context : {2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 18, 19})
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(QUARVELL_SOURCE_DIR) / "data/help" /
                                        HelpPageName(HelpCommand::Context, context)))
        << context;
  EXPECT_EQ(HelpPageName(HelpCommand::Search, 0), "index.htm");
}

}  // namespace quarvell
