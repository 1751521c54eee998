// The built-in numbers of characters and concepts. Ids and levels count from 1; one outside its table is the
// caller's mistake and throws std::out_of_range.
#pragma once

#include <cstdint>
#include <vector>

#include "data/codes.h"
#include "rules/levels.h"
#include "rules/rules.h"

namespace cd {

inline constexpr int kCharaCount = 6;
inline constexpr int kGuestCharaId = 1;
inline constexpr int kSkillSteps = 6;
inline constexpr int kLevelsPerSkillStep = 10;
inline constexpr int kConceptCount = 111;

enum class LevelColumn { Level = 0, ExpStep = 1, AccumulatedExp = 2, Hp = 3, Atk = 4 };

/// A cell of the level curve, where `index` is the level less 1. An unknown column gives 0.
std::int64_t exp_data(int index, LevelColumn column);
/// The experience that it takes to rise from the level below to `lv`.
std::int64_t next_exp(int lv);
std::int64_t accumulation_exp(int lv);
std::int64_t lv_hp(int lv);
std::int64_t lv_atk(int lv);
/// The level reached with `exp`; 0 for a negative amount.
int get_chara_lv(std::int64_t exp);

/// Maximum HP and attack; `skill_on` adds the bonuses of the skills learned by that level.
std::int64_t chara_hp(int cid, int lv, bool skill_on);
std::int64_t chara_atk(int cid, int lv, bool skill_on);
/// One flag for each skill step: 1 where `lv` has reached it.
std::vector<int> SkillFlags(int lv);

/// Uses per quest at awakening level `lv`.
int concept_mp(int cid, int lv);
/// An unknown id counts as `Support`.
ConceptKind concept_type(int cid);

}  // namespace cd
