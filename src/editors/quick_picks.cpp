#include "editors/quick_picks.h"

#include "platform/random_source.h"

namespace quarvell {
namespace {

PickChoice ChoiceFor(QuickPick button, const GameRecord& game) {
  // The away team is credited fewer points when the home credit is greater: it is the
  // favourite. Equal credits give the favourite column the home team.
  const bool awayFavoured = game.HomeSpread > game.AwaySpread;
  switch (button) {
    case QuickPick::Random:
      return RandomBetween(1, 2) == 1 ? PickChoice::Away : PickChoice::Home;
    case QuickPick::Clear:
      return PickChoice::None;
    case QuickPick::Home:
      return PickChoice::Home;
    case QuickPick::Away:
      return PickChoice::Away;
    case QuickPick::Favorites:
      return awayFavoured ? PickChoice::Away : PickChoice::Home;
    case QuickPick::Underdogs:
      return awayFavoured ? PickChoice::Home : PickChoice::Away;
  }
  return PickChoice::None;
}

}  // namespace

bool ApplyQuickPick(QuickPick button, PicksScreen& screen, const std::array<GameRecord, 16>& week) {
  for (int i = 0; i < kSlots; ++i) {
    PickRowScreen& row = screen.Rows[static_cast<std::size_t>(i)];
    if (row.Visible) row.Choice = ChoiceFor(button, week[static_cast<std::size_t>(i)]);
  }
  return button == QuickPick::Random || button == QuickPick::Clear;
}

}  // namespace quarvell
