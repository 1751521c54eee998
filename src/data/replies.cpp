/*
 * Turns the JSON entries of server replies into the game's records and tests, while doing so, the
 * values that later serve as table indices or file names. Both card readers start from `ReadCard`
 * and differ in the id limit and in where the number of uses comes from. `ReadCharacter` derives
 * the level from the experience, then strength and skills from that level. A failed `Require`
 * throws out of the reader, so its caller gets a whole record or none.
 */
#include "data/replies.h"

#include <algorithm>

#include "data/enemy_stats.h"
#include "data/rule_tables.h"
#include "engine/core/text.h"

namespace cd {
namespace {

void Require(bool holds, const char* otherwise) {
  if (!holds) throw ReplyError(otherwise);
}

/// The highest id that both the built-in rules and the downloaded table know.
int LastId(int built_in, const MasterTable& table) { return std::min(built_in, static_cast<int>(table.size())); }

/// The server ends such lists with a separator.
std::string CutText(const JsonTree& node) { return DropLastCharacter(node.Text()); }

/// A text from which a bundle's name, and so an address and a file name, is made.
std::string BundleNameText(const JsonTree& node) {
  std::string text = node.Text();
  // Both kinds of slash and two dots in a row are turned away: "a.b" passes, "a/b" and "a..b"
  // throw.
  Require(text.find_first_of("/\\") == std::string::npos && !text.contains(".."), "a name holds a path");
  return text;
}

bool AreEnemyKinds(std::string_view text) {
  const auto kinds = ParseIntList(text);
  // A text that does not parse fails at once; an empty list passes, since `all_of` holds for no
  // elements.
  return kinds && std::ranges::all_of(*kinds, [](int kind) { return kind >= 1 && kind <= kEnemyKindCount; });
}

/// What every card has, at its first level.
ConceptField ReadCard(const JsonTree& entry, int last_concept_id) {
  // Tested before `concept_type` sees it, which would take an unknown id for `Support` without
  // complaint.
  const int concept_id = entry["conceptId"].IntIn(1, last_concept_id);
  return {.id = entry["id"].Int(),
          .concept_id = concept_id,
          .rare = entry["rare"].IntIn(1, rules::kTopRarity),
          .lv = 1,
          .type = concept_type(concept_id),
          .get_time = entry["datetime"].Date()};
}

}  // namespace

bool IsAccepted(const Reply& reply) {
  constexpr int kAccepted = 200;
  int result = 0;
  return TryRead(reply, [&](const JsonTree& json) { result = json["result"].Int(); }) && result == kAccepted;
}

// `reply` is tested first because `Has` needs a tree to look in. A "result" that is there must be
// 200.
bool IsNotRefused(const Reply& reply) { return reply && (!reply->Has("result") || IsAccepted(reply)); }

ConceptField ReadOwnedConcept(const JsonTree& entry) {
  ConceptField card = ReadCard(entry, kConceptCount);
  card.locked = entry["lock"].Int();
  // The count starts at 0 and levels start at 1, so a count of 2 is level 3. The range keeps the
  // level inside the row that `concept_mp` reads next.
  card.lv = entry["strengthenCount"].IntIn(0, rules::kTopConceptLevel - 1) + 1;
  card.mp = concept_mp(card.concept_id, card.lv);
  return card;
}

ConceptField ReadWonConcept(const JsonTree& entry, const MasterTables& tables) {
  // The row is looked up in the downloaded table, so the id must exist there too: with 100 rows
  // there, the limit is 100 and not 111.
  ConceptField card = ReadCard(entry, LastId(kConceptCount, tables.concept_data));
  card.mp = ParseInt(tables.concept_row(card.concept_id).at(ConceptColumn::Uses)).value();
  return card;
}

int ReadCardCharacter(const JsonTree& id, const MasterTables& tables) {
  return id.IntIn(0, LastId(kCharaCount, tables.chara_data));
}

CharacterField ReadCharacter(const JsonTree& entry, const MasterTables& tables) {
  const int id = entry["characterId"].IntIn(1, LastId(kCharaCount, tables.chara_data));
  const std::int64_t exp = get_json_long(entry["experience"]);
  // `get_chara_lv` gives 0 for a negative amount, and level 0 has no row in the level curve, so
  // the strength lookups below would throw std::out_of_range instead of `ReplyError`.
  Require(exp >= 0, "negative experience");
  const auto special = ParseIntList(entry["special"].Text());
  Require(special && !special->empty(), "\"special\" is no list of numbers");

  const int lv = get_chara_lv(exp);
  return {.id = id,
          .name = tables.chara_name(id),
          .lv = lv,
          .hp = chara_hp(id, lv, /*skill_on=*/true),
          .atk = chara_atk(id, lv, /*skill_on=*/true),
          .exp = exp,
          .desire = entry["desire"].Int(),
          .skill = SkillFlags(lv),
          .special = *special,
          .get_time = entry["datetime"].Date()};
}

DungeonGroupItem ReadDungeonGroup(const JsonTree& entry) {
  return {.id = entry["id"].Int(),
          .events = entry["events"].Int(),
          .title = entry["grouptitle"].Text(),
          .type = CutText(entry["type"]),
          .from_time = entry["form"].Date(),
          .end_time = entry["end"].Date(),
          .cleared = true};
}

DungeonField ReadDungeon(const JsonTree& entry) {
  DungeonField quest{.id = entry["id"].Int(),
                     .group_id = entry["groupid"].Int(),
                     .title = entry["title"].Text(),
                     .stamina = entry["stamina"].Int(),
                     .gimmick = CutText(entry["gimmick"]),
                     .floor = entry["floor"].Int(),
                     .room = entry["room"].Int(),
                     .size = entry["size"].Int(),
                     .size_max = entry["size_max"].Int(),
                     .floor_info = entry["floorinfo"].Text(),
                     .enemy = entry["enemy"].Int(),
                     .enemy_kind = CutText(entry["enemykind"]),
                     .enemy_rank = entry["enemyrank"].Int(),
                     .floor_detail = BundleNameText(entry["trap"]),
                     .clearsoul_magnification = entry["clearsoul_magnification"].Int(),
                     .clear_exp = entry["clear_exp"].Int()};
  // `CutText` has already taken off the closing separator, so the list is tested in the form in
  // which the quest keeps it.
  Require(AreEnemyKinds(quest.enemy_kind), "an unknown monster kind");
  return quest;
}

FloorItem ReadFloorItem(const JsonTree& entry) {
  return {.id = entry["floorid"].Int(), .map = entry["map"].Text(), .arrangement = entry["Arrangement"].Text()};
}

// Only "featured" may be absent, and it then counts as 0.
GachaItem ReadGacha(const JsonTree& entry) {
  return {.id = entry["id"].Int(),
          .title = BundleNameText(entry["title"]),
          .point = entry["point"].Int(),
          .price = entry["price"].Int(),
          .emissions = entry["emissions"].Int(),
          .featured = entry.Has("featured") ? entry["featured"].Int() : 0,
          .from_time = entry["start_date"].Date(),
          .end_time = entry["end_date"].Date()};
}

}  // namespace cd
