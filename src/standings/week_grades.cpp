#include "standings/week_grades.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__) && defined(__x86_64__)
#define QUARVELL_GRADE_SSE2 1
#include <emmintrin.h>
#endif

namespace quarvell {
namespace {

using SlotBytes = std::array<std::uint8_t, 16>;

// Slots 0..14 of a week; slot 15 holds no game.
constexpr SlotBytes WeekSlots() {
  SlotBytes slots{};
  for (int s = 0; s < kSlots; ++s) slots[static_cast<std::size_t>(s)] = 0xFF;
  return slots;
}
alignas(16) constexpr SlotBytes kWeekSlots = WeekSlots();

// Eight slots to a 64-bit word, one byte each. A mark is the high bit of a slot's byte.
namespace words {

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
constexpr std::uint64_t kMarks = 0x8080808080808080ull;
constexpr std::uint64_t kBelow31 = 0x6161616161616161ull;  // 0x80 - 31 in every byte
constexpr std::uint64_t kEvenBytes = 0x00FF00FF00FF00FFull;
constexpr std::uint64_t kLanes16 = 0x0001000100010001ull;

using SlotWords = std::array<std::uint64_t, 2>;

// The same sixteen bytes as two words, in the machine's byte order (every operation below
// treats the bytes of a word alike, so the order does not matter).
SlotWords Words(const SlotBytes& bytes) { return std::bit_cast<SlotWords>(bytes); }

// Marks the bytes that are zero.
constexpr std::uint64_t ZeroBytes(std::uint64_t x) { return ~(((x & kLow7) + kLow7) | x) & kMarks; }

// Marks the bytes that name a team (1..30). Each byte's low seven bits plus 127 reaches the
// high bit when they are at least 1, plus 97 when they are at least 31; no sum leaves its byte.
constexpr std::uint64_t TeamBytes(std::uint64_t x) {
  const std::uint64_t low = x & kLow7;
  return (low + kLow7) & ~(low + kBelow31) & ~x & kMarks;
}

// 0xFF in every marked byte.
constexpr std::uint64_t Widen(std::uint64_t marks) { return (marks >> 7) * 0xFF; }

// The eight bytes summed in pairs into four 16-bit lanes (each at most 510).
constexpr std::uint64_t PairSums(std::uint64_t x) {
  return (x & kEvenBytes) + ((x >> 8) & kEvenBytes);
}
// The sum of four 16-bit lanes, while it stays below 65,536.
constexpr unsigned LaneSum(std::uint64_t lanes) {
  return static_cast<unsigned>((lanes * kLanes16) >> 48);
}
// The number of marks in two words: each byte's count (0..2), summed over the bytes.
constexpr unsigned CountMarks(std::uint64_t a, std::uint64_t b) {
  return static_cast<unsigned>((((a >> 7) + (b >> 7)) * kOnes) >> 56);
}

}  // namespace words

#if QUARVELL_GRADE_SSE2
// All sixteen slots in one 128-bit register, one byte each; a byte of a mask is 0xFF or 0.
inline Tally GradeWeekSse2(const PreparedWeek& week, const SlotBytes& picks,
                           const SlotBytes& points) {
  auto load = [](const SlotBytes& b) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(b.data()));
  };
  const __m128i x = load(picks), c = load(points);
  const __m128i ones = _mm_set1_epi8(1), zero = _mm_setzero_si128();
  // A team is 1..30: the byte less one (0 wrapping to 255) is at most 29.
  const __m128i less1 = _mm_sub_epi8(x, ones);
  const __m128i team = _mm_and_si128(_mm_cmpeq_epi8(_mm_min_epu8(less1, _mm_set1_epi8(29)), less1),
                                     load(kWeekSlots));
  const __m128i decided = _mm_and_si128(team, load(week.Decided));
  // A pick that names the winner wins, even if the loser is the same team.
  const __m128i win = _mm_and_si128(_mm_cmpeq_epi8(x, load(week.Winner)), decided);
  const __m128i loss =
      _mm_andnot_si128(win, _mm_and_si128(_mm_cmpeq_epi8(x, load(week.Loser)), decided));
  const __m128i tie = _mm_andnot_si128(_mm_or_si128(win, loss), decided);
  // Four sums of bytes per half, each at most 8 x 255, in the 16-bit fields of one word:
  // wins + 16 x losses (at most 15 each), ties, points won, points tied.
  const __m128i winsLosses =
      _mm_or_si128(_mm_and_si128(win, ones), _mm_and_si128(loss, _mm_set1_epi8(16)));
  __m128i sums = _mm_sad_epu8(winsLosses, zero);
  sums = _mm_add_epi64(sums, _mm_slli_epi64(_mm_sad_epu8(_mm_and_si128(tie, ones), zero), 16));
  sums = _mm_add_epi64(sums, _mm_slli_epi64(_mm_sad_epu8(_mm_and_si128(c, win), zero), 32));
  sums = _mm_add_epi64(sums, _mm_slli_epi64(_mm_sad_epu8(_mm_and_si128(c, tie), zero), 48));
  sums = _mm_add_epi64(sums, _mm_unpackhi_epi64(sums, sums));
  const auto f = static_cast<std::uint64_t>(_mm_cvtsi128_si64(sums));
  const auto field = [f](int at) { return static_cast<unsigned>((f >> at) & 0xFFFF); };
  return Tally::OfWeek(field(0) & 15, field(0) >> 4, field(16), _mm_movemask_epi8(team) != 0,
                       2 * field(32) + field(48));
}
#endif

}  // namespace

PreparedWeek PrepareWeek(const std::array<GameRecord, 16>& week, GradingMode mode) {
  PreparedWeek prepared;
  for (std::size_t s = 0; s < static_cast<std::size_t>(kSlots); ++s) {
    const GameRecord& game = week[s];
    const bool spread = mode == GradingMode::AgainstSpread;
    const bool decided = spread ? game.SpreadWinner != kNotPlayed : game.IsPlayed();
    prepared.Decided[s] = decided ? 0xFF : 0;
    prepared.Winner[s] = spread ? game.SpreadWinner : game.Winner;
    prepared.Loser[s] = spread ? game.SpreadLoser : game.Loser;
  }
  return prepared;
}

PreparedWeeks::PreparedWeeks(const SeasonGames& games, GradingMode mode, int first, int last) {
  for (int w = std::max(first, 0); w <= std::min(last, kWeeks - 1); ++w)
    Week[static_cast<std::size_t>(w)] = PrepareWeek(games[static_cast<std::size_t>(w)], mode);
}

Tally GradeWeekInWords(const PreparedWeek& week, const std::array<std::uint8_t, 16>& picks,
                       const std::array<std::uint8_t, 16>& points) {
  using namespace words;
  const SlotWords x = Words(picks), c = Words(points), slots = Words(kWeekSlots);
  const SlotWords winner = Words(week.Winner), loser = Words(week.Loser);
  const SlotWords decidedGames = Words(week.Decided);
  SlotWords win, loss, tie;
  std::uint64_t played = 0, wonPoints = 0, tiedPoints = 0;
  for (std::size_t h = 0; h < 2; ++h) {
    const std::uint64_t team = TeamBytes(x[h]) & slots[h];
    const std::uint64_t decided = team & decidedGames[h];
    // A pick that names the winner wins, even if the loser is the same team.
    win[h] = ZeroBytes(x[h] ^ winner[h]) & decided;
    loss[h] = ZeroBytes(x[h] ^ loser[h]) & decided & ~win[h];
    tie[h] = decided & ~win[h] & ~loss[h];
    played |= team;
    wonPoints += PairSums(c[h] & Widen(win[h]));
    tiedPoints += PairSums(c[h] & Widen(tie[h]));
  }
  // Lanes of at most 2 x 1,020 + 1,020: their sum, at most 12,240, fits.
  return Tally::OfWeek(CountMarks(win[0], win[1]), CountMarks(loss[0], loss[1]),
                       CountMarks(tie[0], tie[1]), played != 0,
                       LaneSum(2 * wonPoints + tiedPoints));
}

Tally GradeWeek(const PreparedWeek& week, const std::array<std::uint8_t, 16>& picks,
                const std::array<std::uint8_t, 16>& points) {
#if QUARVELL_GRADE_SSE2
  return GradeWeekSse2(week, picks, points);
#else
  return GradeWeekInWords(week, picks, points);
#endif
}

Tally GradeWeeks(const PreparedWeeks& weeks, const PlayerRecord& player, int first, int last,
                 Tally* each) {
  Tally sum;
  for (int w = std::max(first, 0); w <= std::min(last, kWeeks - 1); ++w) {
    const auto i = static_cast<std::size_t>(w);
    const Tally week = GradeWeek(weeks.Week[i], player.Picks[i], player.ConfPts[i]);
    if (each) each[i] = week;
    sum += week;
  }
  return sum;
}

}  // namespace quarvell
