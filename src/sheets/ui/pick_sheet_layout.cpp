/*
 * Holds one fixed PickSheetLayout for each pick-sheet kind and hands it out through LayoutOf. Each
 * layout is a function-local static, built on first use, so every caller gets a reference to the
 * same object for the rest of the run. The layouts share the frame constants. The windows without
 * a destination frame pass an empty rect for it and use the raised copies and week positions
 * instead.
 */
#include "sheets/ui/pick_sheet_layout.h"

namespace quarvell {
namespace {

// The frames of the standard window; the others keep them where they have them.
constexpr TwipsRect kNameFrame{210, 570, 4065, 705};
constexpr TwipsRect kGroupFrame{4440, 570, 4095, 705};
constexpr TwipsRect kOutputFrame{4455, 1500, 4095, 705};
constexpr TwipsRect kTeamFrame{210, 1500, 4095, 705};
constexpr TwipsRect kCommentFrame{195, 2430, 4155, 1335};
// The copies sit 2745 down; kCopiesUp keeps the same size at 1545, 1200 higher, just below the
// destination frame's top of 1500.
constexpr TwipsRect kCopies{4455, 2745, 4230, 630};
// Moved up into the destination frame's place.
constexpr TwipsRect kCopiesUp{4455, 1545, 4230, 630};
constexpr int kWeekTop = 3420;
// This is 1185 above kWeekTop (3420 - 2235), so the week follows the copies up.
constexpr int kWeekTopUp = 2235;

const PickSheetLayout& Standard() {
  static const PickSheetLayout layout{8970,        4620,          {105, 30, 8760, 3990},
                                      kNameFrame,  kGroupFrame,   kOutputFrame,
                                      kTeamFrame,  kCommentFrame, kCopies,
                                      kWeekTop,    4155,          QColor(0, 128, 0),
                                      std::nullopt};
  return layout;
}

const PickSheetLayout& Compact() {
  // The destination frame is empty, so the copies and week move up. This is the only banner placed
  // inside the outer frame: its top of 3390 lies within 30 + 3930.
  static const PickSheetLayout layout{
      8925,
      4560,
      {105, 30, 8715, 3930},
      kNameFrame,
      kGroupFrame,
      {},
      kTeamFrame,
      kCommentFrame,
      kCopiesUp,
      kWeekTopUp,
      4095,
      QColor(128, 0, 128),
      SheetBanner{QStringLiteral("THIS FORM PRINTS TWO PIKSHEETS PER PAGE"),
                  {4545, 3390, 3855, 255},
                  true,
                  Qt::white,
                  QColor(128, 0, 128)}};
  return layout;
}

const PickSheetLayout& Tearoff() {
  static const PickSheetLayout layout{
      8970,
      5145,
      {105, 30, 8760, 3990},
      kNameFrame,
      kGroupFrame,
      kOutputFrame,
      kTeamFrame,
      kCommentFrame,
      kCopies,
      kWeekTop,
      4695,
      QColor(0, 0, 128),
      SheetBanner{
          QStringLiteral(" This Picksheet Contains a Tear-Off Section for Players to Take Home "),
          {825, 4170, 7365, 300},
          false,
          Qt::white,
          QColor(0, 0, 128)}};
  return layout;
}

const PickSheetLayout& TopTen() {
  // The buttons sit at 4155 + 540 = 4695, as on the tear-off window. That leaves room for the
  // banner at 4215, below the outer frame.
  static const PickSheetLayout layout{
      8970,
      5145,
      {105, 30, 8760, 3990},
      kNameFrame,
      kGroupFrame,
      kOutputFrame,
      kTeamFrame,
      kCommentFrame,
      kCopies,
      kWeekTop,
      4155 + 540,
      QColor(0, 0, 0),
      SheetBanner{
          QStringLiteral(" This Picksheet Includes the Top Ten Weekly and Season Leaders. "),
          {960, 4215, 7110, 300},
          false,
          Qt::black,
          Qt::white}};
  return layout;
}

const PickSheetLayout& NoExcuse() {
  // Both the destination and team-name frames are empty. The comment frame takes the team frame's
  // top of 1500, and the outer frame shrinks to 3195 so the banner fits at 3315.
  static const PickSheetLayout layout{
      8925,
      4485,
      {105, 30, 8715, 3195},
      kNameFrame,
      kGroupFrame,
      {},
      {},
      {195, 1500, 4155, 1335},
      kCopiesUp,
      kWeekTopUp,
      4020,
      QColor(0, 0, 192),
      SheetBanner{
          QStringLiteral(" This Picksheet Includes NFL League/Division/Conference Standings "),
          {825, 3315, 7260, 300},
          false,
          Qt::white,
          QColor(0, 0, 255)}};
  return layout;
}

}  // namespace

const PickSheetLayout& LayoutOf(PickSheetKind kind) {
  switch (kind) {
    case PickSheetKind::Standard:
      return Standard();
    case PickSheetKind::Compact:
      return Compact();
    case PickSheetKind::Tearoff:
      return Tearoff();
    case PickSheetKind::TopTen:
      return TopTen();
    case PickSheetKind::NoExcuse:
      return NoExcuse();
  }
  // Reached only when kind holds a value outside the five enumerators.
  return Standard();
}

}  // namespace quarvell
