#pragma once
// A fresh program folder for one test, removed afterwards.

#include <filesystem>
#include <string>

namespace quarvell::test {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// The bytes of a file shipped in the project's data folder.
std::string ShippedFile(const std::string& name);

}  // namespace quarvell::test
