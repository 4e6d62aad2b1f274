/*
 * Chooses the output folders and shapes file texts and confirmations. OutputFolder falls back to
 * the program folder when the subfolder is absent. TextFileBytes ends every line with CR LF, while
 * JoinLines leaves the last line bare. FileNamePart makes user text usable inside a file name.
 */
#include "output/output_files.h"

#include "data/program_state.h"

namespace quarvell {
namespace fs = std::filesystem;

fs::path OutputFolder(const fs::path& programFolder, const std::string& subfolder) {
  // The error_code overload makes a missing or unreadable folder give false instead of throwing,
  // so the program folder is used.
  std::error_code ec;
  const fs::path folder = programFolder / subfolder;
  return fs::is_directory(folder, ec) ? folder : programFolder;
}

fs::path TextFileFolder(const fs::path& programFolder) {
  return OutputFolder(programFolder, kTextFilesFolder);
}

fs::path WebPageFolder(const fs::path& programFolder) {
  return OutputFolder(programFolder, kWebpagesFolder);
}

std::string TextFileBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  // An empty list gives empty bytes.
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}

std::string TextFileCreatedText(const std::string& fileName) {
  return "A text file named " + fileName + " was created.";
}

std::string WebPageCreatedText(const std::string& fileName) {
  return "A Web Page named " + fileName + " was created.\r\n\r\n" +
         "Don't forget to update your Zovira Raza Index Page.";
}

std::string FileNamePart(const std::string& text, int teamNumber) {
  std::string part;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // The byte is read as unsigned, so characters 128..255 pass unchanged. Only slashes, control
    // characters and DEL are replaced; for example, "N/Y" becomes "N_Y".
    part += (c == '/' || c == '\\' || byte < 32 || byte == 127) ? '_' : c;
  }
  // "." or ".." would name the folder itself or its parent, so the team number is used instead:
  // team 7 gives "Team7".
  if (part.empty() || part == "." || part == "..") part = "Team" + std::to_string(teamNumber);
  return part;
}

}  // namespace quarvell
