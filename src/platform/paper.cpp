/*
 * Gives the sheet size in twips for the two papers and picks a paper from the locale variables.
 */
#include "platform/paper.h"

#include <cstdlib>
#include <string>

namespace quarvell {

PageExtent SheetOf(Paper paper) {
  // Millimetres are converted to inches and then to twips, so 210 mm gives about 11906 twips;
  // Letter gives 12240 by 15840.
  if (paper == Paper::A4) return {210 / 25.4 * 1440, 297 / 25.4 * 1440};
  return {8.5 * 1440, 11 * 1440};
}

Paper PaperOfLocaleName(std::string_view name) {
  // language[_TERRITORY][.codeset][@modifier]
  const std::size_t underscore = name.find('_');
  // A name such as C or POSIX has no territory and counts as A4.
  if (underscore == std::string_view::npos) return Paper::A4;
  std::string_view territory = name.substr(underscore + 1);
  territory = territory.substr(0, territory.find_first_of(".@"));
  return territory == "US" || territory == "CA" ? Paper::Letter : Paper::A4;
}

Paper PaperOfLocale() {
  for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first non-empty variable decides, even when it has no territory.
    if (value && *value) return PaperOfLocaleName(value);
  }
  return Paper::A4;
}

}  // namespace quarvell
