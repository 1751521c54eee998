/*
 * Checks a quest's fields and turns them into a plan, or into nothing when a check fails.
 * PlanQuest sends each floor entry through PlanFloor, which gives an empty plan for a generated
 * floor and parsed placements for a designed one. The monster fields are judged last, because what
 * they must satisfy depends on the finished floors. AddTutorialChests works on a plan that is
 * already made.
 */
#include "dungeon/floors/quest_plan.h"

#include <algorithm>
#include <utility>

#include "dungeon/floors/object_templates.h"
#include "dungeon/floors/tiles.h"
#include "engine/core/text.h"

namespace cd::dungeon {
namespace {

constexpr int kGeneratedFloorId = 0;
constexpr std::size_t kMaxFloors = 100;
constexpr int kMaxEnemyLevel = 9999;
/// On one generated floor. All floors are built before play, so without a limit the load need never end.
constexpr std::int64_t kMaxEnemies = 200;

using Kind = Placement::Kind;

bool IsPlaceable(const Placement& entry, const FloorLayout& layout, int enemy_kinds) {
  if (!layout.Contains(entry.cell)) return false;
  switch (entry.kind) {
    case Kind::Player: return layout.At(entry.cell) != kSolidCell;
    // Id 0 is allowed and means that the kind is left open; NeedsDrawnKinds looks for it.
    case Kind::Enemy: return entry.id >= 0 && entry.id <= enemy_kinds && entry.lv >= 0 && entry.lv <= kMaxEnemyLevel;
    // RandomItem has no row among the templates, so it has to be let through by name.
    case Kind::Object: return Prefab{entry.id} == Prefab::RandomItem || TemplateOf(Prefab{entry.id});
  }
  return false;
}

std::optional<FloorPlan> PlanDesignedFloor(const FloorItem& item, int enemy_kinds) {
  const std::optional<FloorLayout> layout = ParseLayout(item.map, true);
  if (!layout) return std::nullopt;

  FloorPlan plan{.map = item.map};
  std::vector<Point> walkers;
  for (const std::string& text : Split(item.arrangement)) {
    const std::optional<std::vector<int>> parts = ParseIntList(text, '.');
    if (!parts || parts->size() < 5) return std::nullopt;
    const Placement entry{Kind{(*parts)[0]}, (*parts)[1], {(*parts)[2], (*parts)[3]}, (*parts)[4]};
    // An unknown kind is skipped before the checks, so it does not spoil the floor as a bad entry
    // of a known kind would.
    if (entry.kind < Kind::Player || entry.kind > Kind::Object) continue;
    if (!IsPlaceable(entry, *layout, enemy_kinds)) return std::nullopt;

    if (entry.kind != Kind::Object) {
      // The player and the enemies may not share a cell. Objects are not compared, so one may lie
      // under a walker.
      if (std::ranges::find(walkers, entry.cell) != walkers.end()) return std::nullopt;
      walkers.push_back(entry.cell);
    }
    // Actors look at the player's square while they are set up.
    plan.arranges.insert(entry.kind == Kind::Player ? plan.arranges.begin() : plan.arranges.end(), entry);
  }
  // Two players on different cells pass the test for shared cells, so they are counted here, as is
  // a missing one.
  if (std::ranges::count(plan.arranges, Kind::Player, &Placement::kind) != 1) return std::nullopt;
  return plan;
}

std::optional<FloorPlan> PlanFloor(std::string_view entry, std::span<const FloorItem> items, int enemy_kinds) {
  // Only the part before the first point counts, so "12.3" names floor 12. Text that is no number
  // gives an empty id, which equals neither 0 nor any item's id and so ends as a refusal.
  const std::optional<int> id = ParseInt(entry.substr(0, entry.find('.')));
  if (id == kGeneratedFloorId) return FloorPlan{};
  const auto item = std::ranges::find(items, id, [](const FloorItem& floor) { return std::optional(floor.id); });
  return item == items.end() ? std::nullopt : PlanDesignedFloor(*item, enemy_kinds);
}

// Two ranges pass: positions in block_type_name counted from 1, and everything above
// kLastTileSetValue.
bool IsTileSetValue(int value) {
  return value > kLastTileSetValue || (value >= 1 && value <= std::ssize(block_type_name));
}

bool NeedsDrawnKinds(const FloorPlan& floor, int enemies_per_room) {
  if (!floor.designed()) return enemies_per_room > 0;
  return std::ranges::any_of(floor.arranges, [](const Placement& p) { return p.kind == Kind::Enemy && p.id == 0; });
}

bool HasSoundMonsters(const DungeonField& quest, const QuestPlan& plan, int enemy_kinds) {
  const std::optional<std::vector<int>> kinds = ParseIntList(quest.enemy_kind);
  if (!kinds || std::ranges::any_of(*kinds, [&](int kind) { return kind < 1 || kind > enemy_kinds; })) return false;
  if (quest.enemy < 0) return false;
  const bool generates = !std::ranges::all_of(plan.floors, &FloorPlan::designed);
  // Multiplied in 64 bits so that large fields cannot overflow. 20 rooms with 10 enemies each make
  // 200 and pass; 21 rooms make 210 and do not. A quest with designed floors alone is not held to
  // this.
  if (generates && std::int64_t{quest.room} * quest.enemy > kMaxEnemies) return false;
  if (quest.enemy_rank < 0 || quest.enemy_rank > kMaxEnemyLevel) return false;
  // An empty list of kinds is acceptable as long as no floor has to draw from it.
  return !kinds->empty() ||
         std::ranges::none_of(plan.floors, [&](const FloorPlan& floor) { return NeedsDrawnKinds(floor, quest.enemy); });
}

}  // namespace

std::optional<QuestPlan> PlanQuest(const DungeonField& quest, std::span<const FloorItem> designed_floors,
                                   int enemy_kinds) {
  const std::vector<std::string> floor_arr = Split(quest.floor_info);
  // The first number is the quest's story.
  const std::optional<std::vector<int>> detail = ParseIntList(quest.floor_detail);
  // Three floors need at least four numbers. This must be settled before the plan is built, since
  // the range copied there would otherwise run past the end of the list.
  if (floor_arr.size() > kMaxFloors || !detail || detail->size() <= floor_arr.size()) return std::nullopt;

  QuestPlan plan{.info_bgm = {detail->begin() + 1, detail->begin() + 1 + std::ssize(floor_arr)},
                 .generator = {quest.floor, quest.room, quest.size, quest.size_max}};
  for (const std::string& entry : floor_arr) {
    std::optional<FloorPlan> floor = PlanFloor(entry, designed_floors, enemy_kinds);
    // The generator's settings matter only if some floor is generated, so a fully designed quest
    // may leave them invalid.
    if (!floor || (!floor->designed() && !plan.generator.valid())) return std::nullopt;
    plan.floors.push_back(std::move(*floor));
  }
  // The gimmick list is parsed here just to see that it is well formed; the numbers are not kept.
  const bool sound = std::ranges::all_of(plan.info_bgm, IsTileSetValue) && ParseIntList(quest.gimmick) &&
                     HasSoundMonsters(quest, plan, enemy_kinds);
  return sound ? std::optional(std::move(plan)) : std::nullopt;
}

void AddTutorialChests(QuestPlan& plan) {
  if (plan.floors.size() < 2 || !plan.floors[1].designed()) return;
  for (const Point cell : {Point{4, 10}, Point{6, 10}}) {
    // Appended at the end, so the player's entry stays first. These cells skip IsPlaceable, but
    // PopulateAsArranged passes over a cell that lies outside the floor.
    plan.floors[1].arranges.push_back({Kind::Object, std::to_underlying(Prefab::Chest), cell, 0});
  }
}

}  // namespace cd::dungeon
