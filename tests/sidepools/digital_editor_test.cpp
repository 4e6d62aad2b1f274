#include "sidepools/digital_editor.h"

#include <gtest/gtest.h>

#include "sidepools/digital_records.h"

namespace quarvell {
namespace {

DigitalPlayerRecord Player(const std::string& name, int team) {
  return test::DigitalPlayer(name, team);
}

std::vector<std::string> Lines(const DigitalEditor& editor) {
  std::vector<std::string> lines;
  for (int row = 0; row < editor.Count(); ++row) lines.push_back(editor.LineAt(row));
  return lines;
}

const TeamTable& Locations() { return DefaultTeamTables().TeamLocation; }

TEST(DigitalEditor, EntriesFromTheFileInNameOrderIgnoringCase) {
  const DigitalEditor editor({Player("zed", 30), Player("Amy", 13), Player("bob", 12)},
                             Locations());
  EXPECT_EQ(Lines(editor), (std::vector<std::string>{"Amy                 Indianapolis",
                                                     "bob                 Tennessee",
                                                     "zed                 Washington"}));
  EXPECT_EQ(editor.Entry(0).Team, 13);
  EXPECT_EQ(editor.NameAt(1), "bob");
}

// A typed name loses its blanks at both ends; one longer than 17 bytes shows whole and is
// stored as its first 17; a name of blanks only is stored empty.
TEST(DigitalEditor, TypedNamesAndWhatIsStored) {
  DigitalEditor editor({}, Locations());
  editor.Add("  Cy Young  ", 6);
  editor.Add("Abcdefghijklmnopqrs", 1);  // 19 characters
  editor.Add("   ", 2);
  EXPECT_EQ(Lines(editor),
            (std::vector<std::string>{"                    Atlanta", "Abcdefghijklmnopqrs Arizona",
                                      "Cy Young            Chicago"}));
  const auto records = editor.Records();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].Name, std::string(18, ' '));
  EXPECT_EQ(records[1].Name, "Abcdefghijklmnopq ");
  EXPECT_EQ(records[1].Team, 1);
  EXPECT_EQ(records[2].Name, "Cy Young          ");
  EXPECT_EQ(records[2].Team, 6);
  EXPECT_EQ(records[2].DigitsSeen, 0);
}

TEST(DigitalEditor, ReplaceTakesTheEntryItWasGivenWhereverItMoved) {
  DigitalEditor editor({Player("Ann", 1), Player("Bob", 2)}, Locations());
  const int bob = editor.Entry(1).Serial;
  editor.Add("Aaron", 3);  // Bob moves down a row
  const int row = editor.Replace(bob, "Abe", "Bob", 4);
  EXPECT_EQ(row, 1);
  EXPECT_EQ(Lines(editor), (std::vector<std::string>{"Aaron               Baltimore",
                                                     "Abe                 Buffalo",
                                                     "Ann                 Arizona"}));
  EXPECT_EQ(editor.Replace(bob, "Gone", "Abe", 4), -1);
}

// A team byte outside 1..30 shows no location and is kept as it was.
TEST(DigitalEditor, TeamOutsideTheTableIsKept) {
  DigitalEditor editor({Player("Ann", 200)}, Locations());
  EXPECT_EQ(editor.LineAt(0), "Ann                 ");
  EXPECT_EQ(editor.Records()[0].Team, 200);
}

// An update of what the boxes show of an entry is no change; no team chosen keeps the entry's
// team, a name left as shown keeps the entry's name columns.
TEST(DigitalEditor, ReplaceKeepsWhatTheBoxesStillShow) {
  DigitalEditor editor({Player("  Lead", 45)}, Locations());
  const int lead = editor.Entry(0).Serial;
  EXPECT_EQ(editor.NameAt(0), "Lead");
  EXPECT_EQ(editor.Replace(lead, "Lead", "Lead", std::nullopt), 0);
  EXPECT_FALSE(editor.PlayersChanged());
  // A name typed again that gives the entry's own columns is no change either.
  DigitalEditor plain({Player("Ann", 1)}, Locations());
  EXPECT_EQ(plain.Replace(plain.Entry(0).Serial, "Ann", "Ann", std::nullopt, true), 0);
  EXPECT_FALSE(plain.PlayersChanged());
  EXPECT_EQ(editor.LineAt(0), "  Lead              ");
  // A team chosen: the name columns stay.
  editor.Replace(lead, "Lead", "Lead", 6);
  EXPECT_TRUE(editor.PlayersChanged());
  EXPECT_EQ(Lines(editor), std::vector<std::string>{"  Lead              Chicago"});
  // A new name with no team chosen: the team stays.
  editor.Replace(editor.Entry(0).Serial, "Lee", "Lead", std::nullopt);
  EXPECT_EQ(Lines(editor), std::vector<std::string>{"Lee                 Chicago"});
  EXPECT_EQ(editor.Records()[0].Team, 6);
}

TEST(DigitalEditor, DeleteQuestionBreaksWithALoneCarriageReturn) {
  EXPECT_EQ(DeleteDigitalPlayerQuestion("Ann"),
            "Are you sure you want to delete Ann .\rNo record of the player will remain !");
  EXPECT_STREQ(EditModeText(DigitalEditMode::Null), "Null");
  EXPECT_STREQ(EditModeText(DigitalEditMode::Remove), "Remove");
}

}  // namespace
}  // namespace quarvell
