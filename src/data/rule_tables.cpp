/*
 * Answers questions about characters and concepts from constant tables. Strength is worked out in
 * two steps: the value of the shared level curve is scaled by the character's percentage, then
 * fixed bonuses are added for the skill steps learned. `LearnedSkillSteps` decides both those
 * bonuses and the flags of `SkillFlags`, so the two agree. Ids and levels count from 1 and the
 * tables from 0, so lookups take 1 off.
 */
#include "data/rule_tables.h"

#include <algorithm>
#include <array>

#include "rules/levels.h"

namespace cd {
namespace {

// How one value of a character grows: `percent` scales the level curve, where 100 stands for the
// curve itself, and `skill_bonus` holds a fixed amount for each skill step, not a percentage.
struct Growth {
  float percent;
  std::array<std::int64_t, kSkillSteps> skill_bonus;
};

struct CharaGrowth {
  Growth hp;
  Growth atk;
};

// Row 0 is character 1. In each row the two percentages add up to 200, as in 76 and 124, and no
// skill step raises both HP and attack. The first step, learned from level 1, adds nothing to
// either.
constexpr std::array<CharaGrowth, kCharaCount> kCharaGrowth = {{
    {.hp = {100.0f, {0, 0, 30, 0, 0, 0}}, .atk = {100.0f, {0, 0, 0, 20, 0, 0}}},
    {.hp = {106.0f, {0, 0, 30, 0, 0, 30}}, .atk = {94.0f, {0, 0, 0, 0, 20, 0}}},
    {.hp = {90.0f, {0, 0, 0, 0, 30, 0}}, .atk = {110.0f, {0, 0, 20, 0, 0, 20}}},
    {.hp = {120.0f, {0, 30, 0, 0, 30, 30}}, .atk = {80.0f, {0, 0, 20, 0, 0, 0}}},
    {.hp = {76.0f, {0, 0, 30, 0, 0, 0}}, .atk = {124.0f, {0, 20, 0, 0, 20, 20}}},
    {.hp = {72.0f, {0, 0, 0, 0, 0, 30}}, .atk = {128.0f, {0, 20, 20, 20, 0, 0}}},
}};

struct ConceptRule {
  std::array<int, rules::kTopConceptLevel> uses;
  ConceptKind kind;
};

using enum ConceptKind;

// A row's place is its id less 1, so inserting or removing one in the middle shifts all later ids.
// Rows left out at the end would compile as zeros, so `kConceptCount` must match. The `Passive`
// rows, and no others, have 0 uses.
constexpr std::array<ConceptRule, kConceptCount> kConceptRules = {{
    {{15, 15, 20, 20}, Support},  // 1
    {{10, 10, 15, 15}, Attack},   // 2
    {{5, 5, 10, 10}, Attack},     // 3
    {{3, 5, 7, 7}, Heal},         // 4
    {{10, 10, 15, 15}, Attack},   // 5
    {{10, 10, 15, 15}, Attack},   // 6
    {{10, 10, 15, 15}, Attack},   // 7
    {{10, 10, 15, 15}, Attack},   // 8
    {{15, 15, 20, 20}, Attack},   // 9
    {{10, 11, 13, 15}, Attack},   // 10
    {{15, 15, 20, 20}, Attack},   // 11
    {{1, 2, 3, 4}, Support},      // 12
    {{4, 5, 7, 7}, Support},      // 13
    {{5, 5, 10, 10}, Attack},     // 14
    {{10, 13, 16, 20}, Support},  // 15
    {{20, 23, 26, 30}, Heal},     // 16
    {{10, 10, 15, 15}, Attack},   // 17
    {{15, 18, 21, 25}, Support},  // 18
    {{7, 7, 10, 10}, Attack},     // 19
    {{10, 12, 15, 15}, Heal},     // 20
    {{15, 15, 20, 20}, Support},  // 21
    {{3, 5, 5, 5}, Heal},         // 22
    {{3, 4, 5, 5}, Support},      // 23
    {{10, 10, 15, 15}, Attack},   // 24
    {{3, 4, 5, 6}, Attack},       // 25
    {{2, 3, 4, 5}, Support},      // 26
    {{10, 12, 15, 15}, Attack},   // 27
    {{3, 4, 5, 5}, Attack},       // 28
    {{5, 7, 10, 10}, Attack},     // 29
    {{30, 30, 30, 30}, Support},  // 30
    {{2, 3, 4, 5}, Support},      // 31
    {{10, 10, 15, 15}, Attack},   // 32
    {{10, 11, 13, 15}, Support},  // 33
    {{30, 30, 30, 30}, Attack},   // 34
    {{30, 30, 30, 30}, Heal},     // 35
    {{30, 30, 30, 30}, Attack},   // 36
    {{30, 30, 30, 30}, Support},  // 37
    {{0, 0, 0, 0}, Passive},      // 38
    {{0, 0, 0, 0}, Passive},      // 39
    {{0, 0, 0, 0}, Passive},      // 40
    {{0, 0, 0, 0}, Passive},      // 41
    {{5, 6, 7, 7}, Support},      // 42
    {{5, 6, 8, 10}, Support},     // 43
    {{2, 3, 4, 5}, Heal},         // 44
    {{0, 0, 0, 0}, Passive},      // 45
    {{7, 7, 10, 10}, Attack},     // 46
    {{5, 5, 8, 8}, Attack},       // 47
    {{3, 4, 5, 6}, Attack},       // 48
    {{6, 6, 8, 8}, Attack},       // 49
    {{6, 6, 8, 8}, Attack},       // 50
    {{3, 4, 5, 6}, Support},      // 51
    {{5, 6, 7, 8}, Support},      // 52
    {{5, 6, 8, 10}, Support},     // 53
    {{2, 3, 4, 5}, Support},      // 54
    {{5, 5, 8, 8}, Attack},       // 55
    {{4, 4, 7, 7}, Attack},       // 56
    {{5, 6, 7, 8}, Attack},       // 57
    {{3, 3, 5, 5}, Attack},       // 58
    {{3, 3, 3, 3}, Support},      // 59
    {{4, 4, 5, 5}, Support},      // 60
    {{4, 4, 5, 5}, Support},      // 61
    {{2, 3, 4, 5}, Support},      // 62
    {{5, 5, 5, 5}, Support},      // 63
    {{0, 0, 0, 0}, Passive},      // 64
    {{1, 2, 2, 3}, Support},      // 65
    {{0, 0, 0, 0}, Passive},      // 66
    {{0, 0, 0, 0}, Passive},      // 67
    {{0, 0, 0, 0}, Passive},      // 68
    {{0, 0, 0, 0}, Passive},      // 69
    {{2, 3, 4, 5}, Support},      // 70
    {{10, 10, 15, 15}, Attack},   // 71
    {{0, 0, 0, 0}, Passive},      // 72
    {{5, 5, 5, 5}, Support},      // 73
    {{3, 3, 3, 3}, Support},      // 74
    {{3, 3, 3, 3}, Support},      // 75
    {{5, 7, 10, 10}, Heal},       // 76
    {{3, 3, 4, 4}, Support},      // 77
    {{10, 10, 10, 10}, Support},  // 78
    {{5, 5, 5, 5}, Support},      // 79
    {{3, 3, 3, 3}, Support},      // 80
    {{3, 5, 5, 5}, Support},      // 81
    {{0, 0, 0, 0}, Passive},      // 82
    {{0, 0, 0, 0}, Passive},      // 83
    {{0, 0, 0, 0}, Passive},      // 84
    {{3, 4, 5, 5}, Support},      // 85
    {{3, 3, 3, 3}, Support},      // 86
    {{0, 0, 0, 0}, Passive},      // 87
    {{10, 10, 10, 20}, Attack},   // 88
    {{3, 3, 3, 5}, Attack},       // 89
    {{5, 6, 8, 10}, Attack},      // 90
    {{3, 3, 3, 5}, Attack},       // 91
    {{5, 5, 5, 5}, Attack},       // 92
    {{1, 1, 1, 1}, Support},      // 93
    {{3, 3, 5, 5}, Attack},       // 94
    {{4, 4, 6, 6}, Support},      // 95
    {{3, 4, 5, 5}, Attack},       // 96
    {{5, 5, 5, 5}, Support},      // 97
    {{3, 4, 5, 6}, Attack},       // 98
    {{5, 6, 8, 10}, Attack},      // 99
    {{5, 6, 8, 10}, Attack},      // 100
    {{2, 3, 4, 5}, Support},      // 101
    {{3, 3, 3, 5}, Attack},       // 102
    {{5, 5, 5, 8}, Attack},       // 103
    {{2, 2, 3, 3}, Attack},       // 104
    {{3, 4, 5, 6}, Support},      // 105
    {{2, 2, 2, 3}, Support},      // 106
    {{3, 3, 3, 3}, Support},      // 107
    {{3, 3, 3, 3}, Attack},       // 108
    {{2, 2, 2, 3}, Attack},       // 109
    {{0, 0, 0, 0}, Passive},      // 110
    {{1, 1, 1, 2}, Attack},       // 111
}};

// Level 9 gives 1, level 10 gives 2 and level 50 gives 6, which is all of `kSkillSteps`. From
// level 60 the count would be 7 or more, and `at` in the loops below would throw.
int LearnedSkillSteps(int lv) { return lv / kLevelsPerSkillStep + 1; }

std::int64_t Strength(const Growth& growth, std::int64_t base, int lv, bool skill_on) {
  // Each product is rounded to single precision, so 120% of 60 is 71.
  const float ratio = growth.percent * 0.01f;
  // The cast cuts off the fraction. Working in double or in whole numbers would change some
  // results, so the types are part of the rule.
  auto value = static_cast<std::int64_t>(ratio * static_cast<float>(base));
  if (!skill_on) return value;
  // The bonuses come after the scaling and so are not scaled themselves. Character 4 at level 25
  // has steps 0 to 2: HP gains 0 + 30 + 0, attack 0 + 0 + 20.
  for (int step = 0; step < LearnedSkillSteps(lv); ++step) value += growth.skill_bonus.at(step);
  return value;
}

}  // namespace

std::int64_t exp_data(int index, LevelColumn column) {
  switch (column) {
    // Worked out, not looked up, so this column does not throw for an index outside the table.
    case LevelColumn::Level: return index + 1;
    case LevelColumn::ExpStep: return rules::kLevels.at(index).exp_step;
    case LevelColumn::AccumulatedExp: return rules::kLevels.at(index).accumulated_exp;
    case LevelColumn::Hp: return rules::kLevels.at(index).hp;
    case LevelColumn::Atk: return rules::kLevels.at(index).atk;
  }
  return 0;
}

// Level 0 becomes index -1, which `at` sees as a huge unsigned number and turns away with
// std::out_of_range; the three below do the same.
std::int64_t next_exp(int lv) { return exp_data(lv - 1, LevelColumn::ExpStep); }
std::int64_t accumulation_exp(int lv) { return exp_data(lv - 1, LevelColumn::AccumulatedExp); }
std::int64_t lv_hp(int lv) { return exp_data(lv - 1, LevelColumn::Hp); }
std::int64_t lv_atk(int lv) { return exp_data(lv - 1, LevelColumn::Atk); }

int get_chara_lv(std::int64_t exp) {
  // Finds the first row whose total is above `exp`; its index is the number of rows reached, which
  // is the level. With totals of 0, 10 and 30, an `exp` of 9 gives 1, 10 gives 2, and 30 or more
  // gives 3, the top. The rows must stay sorted by `accumulated_exp`.
  return static_cast<int>(std::ranges::upper_bound(rules::kLevels, exp, {}, &rules::Level::accumulated_exp) -
                          rules::kLevels.begin());
}

std::int64_t chara_hp(int cid, int lv, bool skill_on) {
  return Strength(kCharaGrowth.at(cid - 1).hp, lv_hp(lv), lv, skill_on);
}

std::int64_t chara_atk(int cid, int lv, bool skill_on) {
  return Strength(kCharaGrowth.at(cid - 1).atk, lv_atk(lv), lv, skill_on);
}

std::vector<int> SkillFlags(int lv) {
  std::vector<int> flags(kSkillSteps);
  // Level 25 gives 1, 1, 1, 0, 0, 0.
  for (int step = 0; step < LearnedSkillSteps(lv); ++step) flags.at(step) = 1;
  return flags;
}

// Concept 4 at level 3 reads the third number of its row {3, 5, 7, 7}, which is 7.
int concept_mp(int cid, int lv) { return kConceptRules.at(cid - 1).uses.at(lv - 1); }

// The range test comes first and keeps the unchecked index inside the table; `concept_mp` throws
// for an id that fails it.
ConceptKind concept_type(int cid) { return cid >= 1 && cid <= kConceptCount ? kConceptRules[cid - 1].kind : Support; }

}  // namespace cd
