#include "data/files_save.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

namespace quarvell {
namespace {

// Each case: the outcomes of the files in turn ('o' saved, 'w' saved with a warning, 'f'
// failed), the files written, and the text of the failure.
TEST(FilesSave, SaysWhichFilesWereSavedAndWhichWasNot) {
  struct Case {
    const char* Outcomes;
    std::vector<std::string> Written;
    std::string Error;  // empty for success
    std::string Warning;
  };
  const Case cases[] = {
      {"oo", {"A", "B"}, "", ""},
      {"wo", {"A", "B"}, "", "A warned"},
      {"fo", {}, "A failed", ""},
      {"of", {"A"}, "B failed\r\n\r\n\"A\" was saved. \"B\" was not saved.", ""},
      {"wf", {"A"}, "B failed\r\n\r\n\"A\" was saved. \"B\" was not saved.", "A warned"},
      {"oof", {"A", "B"}, "C failed\r\n\r\n\"A\" and \"B\" were saved. \"C\" was not saved.", ""},
      {"ooof",
       {"A", "B", "C"},
       "D failed\r\n\r\n\"A\", \"B\" and \"C\" were saved. \"D\" was not saved.",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Outcomes);
    FilesSave save;
    std::vector<std::string> written;
    for (const char* o = c.Outcomes; *o; ++o) {
      const std::string file(1, static_cast<char>('A' + (o - c.Outcomes)));
      save.Then(file, [&] {
        written.push_back(file);
        if (*o == 'f') return FileResult::Failure(file + " failed", ENOSPC);
        if (*o == 'w') return FileResult::WrittenWithWarning(file + " warned", EIO);
        return FileResult::Success();
      });
    }
    // A failure ends the save: the file after it is never written.
    const std::string outcomes = c.Outcomes;
    const std::size_t failed = outcomes.find('f');
    EXPECT_EQ(written.size(), failed == std::string::npos ? outcomes.size() : failed + 1);
    for (const std::string file : {"A", "B", "C", "D"})
      EXPECT_EQ(save.Wrote(file),
                std::find(c.Written.begin(), c.Written.end(), file) != c.Written.end())
          << file;
    EXPECT_EQ(static_cast<bool>(save), c.Error.empty());
    EXPECT_EQ(save.Result().Error, c.Error);
    EXPECT_EQ(save.Result().Warning, c.Warning);
  }
}

}  // namespace
}  // namespace quarvell
