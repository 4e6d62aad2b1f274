#pragma once
// Steps of the analysts' window tests through their Print buttons.

#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "support/window_driver.h"

namespace quarvell::test {

// Print, a destination option of the dialog, OK.
inline std::vector<Step> PrintTo(WindowDriver& driver, int option) {
  return {driver.Click("cmdPrint"), driver.Click(QStringLiteral("OpOutput(%1)").arg(option)),
          driver.Click("cmdOK")};
}

// The box of a file that could not be written: it names the file, and says nothing was
// created; then answered.
inline std::vector<Step> ExpectWriteFailure(WindowDriver& driver, const QString& fileName) {
  return {driver.Do([&driver, fileName] {
            const MessageRequest* box = driver.PendingBox();
            ASSERT_NE(box, nullptr);
            EXPECT_NE(box->Text.indexOf(fileName), -1);
            EXPECT_EQ(box->Text.indexOf("created"), -1);
          }),
          driver.Answer(MsgResult::OK)};
}

}  // namespace quarvell::test
