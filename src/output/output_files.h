#pragma once
// Where the reports' text files and web pages go, how their bytes are laid out and how
// their confirmations read.

#include <filesystem>
#include <string>
#include <vector>

namespace quarvell {

// `subfolder` of the program folder when a folder of that name exists there, otherwise the
// program folder itself.
std::filesystem::path OutputFolder(const std::filesystem::path& programFolder,
                                   const std::string& subfolder);
// The folder of the text files: "TxtFiles" when it exists, else the program folder.
std::filesystem::path TextFileFolder(const std::filesystem::path& programFolder);
// The folder of the web pages and the home page: "Webpages" when it exists, else the
// program folder.
std::filesystem::path WebPageFolder(const std::filesystem::path& programFolder);

// The lines, each ended by a carriage return and line feed.
std::string TextFileBytes(const std::vector<std::string>& lines);
// The lines joined by carriage return and line feed (none after the last).
std::string JoinLines(const std::vector<std::string>& lines);

// "A text file named <name> was created."
std::string TextFileCreatedText(const std::string& fileName);
// "A Web Page named <name> was created.", two line breaks and the index page reminder.
std::string WebPageCreatedText(const std::string& fileName);

// A part of a file name built from user data (a team's city abbreviation): "/", "\" and
// control characters become "_"; an empty part, "." or ".." becomes "Team" and the team number.
std::string FileNamePart(const std::string& text, int teamNumber);

}  // namespace quarvell
