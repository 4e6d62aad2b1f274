#pragma once
// The program folders committed under tests/scenarios/fixtures, copied into the folder a
// scenario or a window test runs in.

#include <filesystem>
#include <string>
#include <string_view>

namespace quarvell::test {

// tests/scenarios/fixtures/`name` in the source tree.
std::filesystem::path FixturePath(std::string_view name);

// Copies the program folder `from` (a fixture, or a scenario's folder kept) into `to`
// (created when missing), folders with what they hold, replacing files of the same name.
// Names starting with "." are skipped, so that an empty fixture can hold a ".keep" file.
// On a failure: false, and `error` says what failed.
bool CopyProgramFolder(const std::filesystem::path& from, const std::filesystem::path& to,
                       std::string& error);

}  // namespace quarvell::test
