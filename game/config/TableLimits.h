#pragma once
// Upper bounds on the counts, sizes and ranks the tables may hold. The shipped tables stay far
// below them; a value beyond one is a typo, reported with the table and line instead of being
// allowed to allocate without end or overflow the arithmetic that uses it.
namespace TableLimits {

inline constexpr int kMaxCatchZones = 64;     // zones of one catch distance
inline constexpr int kMaxSeasonRank = 1000;   // season rank ids and the ranks they match
inline constexpr int kMaxStars = 1000;        // stars of one season rank
inline constexpr int kMaxBugLevel = 1000;     // destination bug levels
inline constexpr float kMaxBugSize = 10000.0f;  // bug sizes

}  // namespace TableLimits
