/*
 * Keeps a table of the squares that each concept reaches and of the damage of up to two blows, and
 * answers lookups into it by concept id. The id alone picks the row. The level then picks a damage
 * through `AtLevel`, while `concept_range` hands back the whole range and leaves the level to its
 * caller. The table is constant, so the three lookups share no changing state and can be called in
 * any order. An id outside the table gets a default answer, not an error.
 */
#include "data/concept_reach.h"

#include "data/directions.h"
#include "data/rule_tables.h"

namespace cd {
namespace {

// The rows fill these members by position, so a new member belongs at the end: put in between, it
// would shift the meaning of the numbers in the table. Whatever a row leaves out becomes 0.
struct Reach {
  Range range;
  // Indexed by level minus 1: with {10, 12, 12, 15}, level 1 gives 10, levels 2 and 3 give 12, and
  // level 4 gives 15.
  ByLevel<int> power{};
  // Filled in for concept 89 alone, whose first blow is 40 at each level and whose second is 10,
  // 15, 20 and 20.
  ByLevel<int> second_power{};
};

/// Two squares ahead, and at the top level two behind as well.
constexpr Range kFrontAndBack{
    .shape = RangeShape::Line, .length = {2, 2, 2, 2}, .multi = true, .behind_at_top_level = true};

// A row's place is its id minus 1. The numbers at the right are only comments, so a row put in or
// taken out in the middle moves all the later concepts. Too many rows fail to compile, but missing
// ones at the end are filled with defaults and read as `kSelf` without damage. `Line(3)` has the
// same length at each level, while the `Line({3, 3, 3, 5})` of concept 29 grows to 5 at level 4.
// `Around` stores the pattern's function, not its squares, which lets the table be constant
// although the patterns return vectors.
constexpr std::array<Reach, kConceptCount> kReaches = {{
    {kSelf},                                         // 1
    {Line(3), {10, 12, 12, 15}},                     // 2
    {Around(wide_range), {12, 13, 13, 14}},          // 3
    {kSelf},                                         // 4
    {Line(3)},                                       // 5
    {Line(3)},                                       // 6
    {Line(1)},                                       // 7
    {Line(1)},                                       // 8
    {Around(round_range), {20, 25, 25, 30}},         // 9
    {Around(round_range)},                           // 10
    {Line(1), {20, 25, 25, 30}},                     // 11
    {kSelf},                                         // 12
    {Line(1)},                                       // 13
    {Ahead(2), {20, 21, 21, 22}},                    // 14
    {kSelf},                                         // 15
    {kSelf},                                         // 16
    {Around(slanting_range), {15, 17, 17, 20}},      // 17
    {Line(2)},                                       // 18
    {Line(1), {8, 10, 10, 12}},                      // 19
    {kSelf},                                         // 20
    {kSelf},                                         // 21
    {kSelf},                                         // 22
    {kSelf},                                         // 23
    {Line(5), {30, 35, 35, 35}},                     // 24
    {Line(1)},                                       // 25
    {kSelf},                                         // 26
    {Line(1), {0, 0, 0, 5}},                         // 27
    {Line(1)},                                       // 28
    {Line({3, 3, 3, 5}), {5, 5, 5, 5}},              // 29
    {kSelf},                                         // 30
    {kSelf},                                         // 31
    {kFrontAndBack, {11, 14, 14, 14}},               // 32
    {Line(1)},                                       // 33
    {Line(5), {27, 30, 30, 33}},                     // 34
    {kSelf},                                         // 35
    {{RangeShape::RandomTarget}, {10, 12, 15, 15}},  // 36
    {kSelf},                                         // 37
    {kSelf},                                         // 38
    {kSelf},                                         // 39
    {kSelf},                                         // 40
    {kSelf},                                         // 41
    {kSelf},                                         // 42
    {kSelf},                                         // 43
    {kSelf},                                         // 44
    {kSelf},                                         // 45
    {Line(1), {17, 20, 20, 23}},                     // 46
    {kRoom},                                         // 47
    {kRoom},                                         // 48
    {Pierce(2), {12, 14, 14, 16}},                   // 49
    {Pierce(2), {12, 14, 14, 16}},                   // 50
    {Line(kUnlimited)},                              // 51
    {Line(1)},                                       // 52
    {kRoom},                                         // 53
    {kSelf},                                         // 54
    {Around(round_range)},                           // 55
    {Pierce(kUnlimited), {14, 17, 17, 20}},          // 56
    {Line(1)},                                       // 57
    {Line(1), {16, 20, 20, 24}},                     // 58
    {kSelf},                                         // 59
    {Line(1)},                                       // 60
    {Line(1)},                                       // 61
    {kSelf},                                         // 62
    {kSelf},                                         // 63
    {kSelf},                                         // 64
    {kSelf},                                         // 65
    {kSelf},                                         // 66
    {kSelf},                                         // 67
    {kSelf},                                         // 68
    {kSelf},                                         // 69
    {kSelf},                                         // 70
    {Around(round_range), {40, 40, 40, 40}},         // 71
    {kSelf},                                         // 72
    {kSelf},                                         // 73
    {kSelf},                                         // 74
    {kSelf},                                         // 75
    {kSelf},                                         // 76
    {kSelf},                                         // 77
    {kSelf},                                         // 78
    {kSelf},                                         // 79
    {kSelf},                                         // 80
    {kSelf},                                         // 81
    {kSelf},                                         // 82
    {kSelf},                                         // 83
    {kSelf},                                         // 84
    {kSelf},                                         // 85
    {kSelf},                                         // 86
    {kSelf},                                         // 87
    {Line(1), {25, 27, 30, 30}},                     // 88
    {Ahead(2), {40, 40, 40, 40}, {10, 15, 20, 20}},  // 89
    {Line(1)},                                       // 90
    {Line({3, 3, 5, 5}), {22, 25, 25, 25}},          // 91
    {Around(round_range), {20, 25, 30, 30}},         // 92
    {kSelf},                                         // 93
    {Around(frl_range), {30, 35, 35, 35}},           // 94
    {Line(1)},                                       // 95
    {kRoom, {25, 25, 25, 25}},                       // 96
    {kSelf},                                         // 97
    {kRoom},                                         // 98
    {Line(kUnlimited), {20, 20, 20, 20}},            // 99
    {Around(round_range)},                           // 100
    {kSelf},                                         // 101
    {kRoom, {3, 4, 5, 5}},                           // 102
    {kRoom, {20, 25, 30, 30}},                       // 103
    {kRoom, {25, 25, 25, 25}},                       // 104
    {kSelf},                                         // 105
    {Line(1)},                                       // 106
    {kSelf},                                         // 107
    {kRoom},                                         // 108
    {Line(1), {30, 35, 40, 40}},                     // 109
    {kSelf},                                         // 110
    {kRoom, {25, 27, 30, 30}},                       // 111
}};

}  // namespace

// Refers to static storage in both cases, the table or `kSelf`, so a caller may keep the
// reference. Both arms must stay existing `Range` objects: one built on the spot would leave the
// caller with a reference to a dead temporary. The id is tested before the cast, because 0 minus 1
// as `std::size_t` would be a huge index.
const Range& concept_range(int cid) {
  return cid >= 1 && cid <= kConceptCount ? kReaches[static_cast<std::size_t>(cid - 1)].range : kSelf;
}

// The id is checked here and the level in `AtLevel`, so level 0 or 5 gives 0 as well. A 0 holds
// for the level asked only: concept 27 gives 0 at levels 1 to 3 and 5 at level 4.
int concept_power(int cid, int lv) {
  return cid >= 1 && cid <= kConceptCount ? AtLevel(kReaches[static_cast<std::size_t>(cid - 1)].power, lv) : 0;
}

// Concept 89 at level 2 gives 15 here and 40 from `concept_power`. The two are never added up, so
// a caller that wants both blows has to ask for both.
int concept_second_power(int cid, int lv) {
  return cid >= 1 && cid <= kConceptCount ? AtLevel(kReaches[static_cast<std::size_t>(cid - 1)].second_power, lv) : 0;
}

}  // namespace cd
