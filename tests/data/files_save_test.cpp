#include "data/files_save.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

#include "data/data_saves.h"
#include "data/program_state.h"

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

// A save of "A" then "B" with files this run will not write: a refusal stops the whole save
// unless the file may be left out; a file left out after "A" was written is told with the
// outcome and holds no unsaved change.
TEST(FilesSave, AFileThisRunWillNotWriteStopsTheSaveOrIsLeftOut) {
  struct Case {
    const char* Name;
    std::vector<std::string> Refused;
    bool LeaveOutB;
    std::vector<std::string> Written;
    bool Finished;
    bool SettledB;
  };
  const std::string refusal =
      "\"B\" was not saved: the file could not be read (Input/output "
      "error), and saving would replace what it holds.\r\nMake the file "
      "readable and start the program again.";
  const Case cases[] = {
      {"none refused", {}, true, {"A", "B"}, true, true},
      {"B refused and needed", {"B"}, false, {}, false, false},
      {"B refused and left out", {"B"}, true, {"A"}, true, true},
      {"A refused", {"A"}, true, {}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ProgramState state;
    state.ProgramFolder = "/folder";
    for (const std::string& file : c.Refused)
      state.Protected.Note({state.PathOf(file), LoadStatus::Unreadable, "Input/output error"});
    std::vector<std::string> written;
    const auto write = [&written](const std::string& file) {
      return [&written, file] {
        written.push_back(file);
        return FileResult::Success();
      };
    };
    const FilesSave save = SaveFiles(state, {{"A", state.PathOf("A"), write("A")},
                                             {"B", state.PathOf("B"), write("B"), c.LeaveOutB}});
    EXPECT_EQ(written, c.Written);
    EXPECT_EQ(save.Finished(), c.Finished);
    EXPECT_EQ(save.Settled("B"), c.SettledB);
    EXPECT_EQ(static_cast<bool>(save), c.Refused.empty());
    if (c.Written == std::vector<std::string>{"A"}) {
      EXPECT_EQ(save.Result().Error, refusal + "\r\n\r\n\"A\" was saved. \"B\" was not saved.");
    }
  }
}

// A file left out after a failure is not left out: the failure ended the save.
TEST(FilesSave, NothingIsLeftOutAfterAFailure) {
  FilesSave save;
  save.Then("A", [] { return FileResult::Failure("A failed", ENOSPC); })
      .LeftOut("B", FileResult::Failure("B refused", EACCES));
  EXPECT_FALSE(save.Finished());
  EXPECT_FALSE(save.Settled("B"));
  EXPECT_EQ(save.Result().Error, "A failed");
}

}  // namespace
}  // namespace quarvell
