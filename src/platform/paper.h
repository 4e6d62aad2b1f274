#pragma once
// The two paper sizes the printouts are laid out for, and the one the system's locale uses.

#include <string_view>

#include "platform/printer.h"

namespace quarvell {

enum class Paper { Letter, A4 };

// The whole sheet, upright, in twips.
PageExtent SheetOf(Paper paper);

// The paper of the locale's paper category (LC_ALL, else LC_PAPER, else LANG): Letter where
// the locale's paper is Letter (the United States, Canada), A4 elsewhere and when the locale
// says nothing.
Paper PaperOfLocale();
// The same from a locale name such as "en_US.UTF-8" or "de_DE@euro".
Paper PaperOfLocaleName(std::string_view name);

}  // namespace quarvell
