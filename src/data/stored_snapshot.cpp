/*
 * Cuts a snapshot's flat lists into floors, keeps each floor's encoded pieces, and joins them into
 * whole lists. Both `Changed` and `Encode` walk the lists with cursors that must advance floor by
 * floor, since a group's start is known only from the end of the one before. `Encode` trusts a
 * piece that is not stale without comparing it, so each change to a floor's records must be
 * reported before the next call.
 */
#include "data/stored_snapshot.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "data/save_codecs.h"

namespace cd {
namespace {

/// The records of the group that begins at `at`, its closing one included; `at` moves past them. Empty when the
/// list ends before the group does.
template <typename Field>
std::span<const Field> TakeGroup(const std::vector<Field>& fields, std::size_t& at) {
  // With ids 4, 7, -1, 9, -1 the first call gives three records and leaves `at` at 3; the second
  // gives two and leaves it at 5.
  const std::size_t first = at;
  while (at < fields.size() && fields[at].id != kEndOfFloorId) ++at;
  // A floor without monsters still has its closing record, so an empty span can only mean an
  // unclosed group.
  if (at == fields.size()) return {};
  return std::span(fields).subspan(first, ++at - first);
}

/// The squares of that floor, which begin at `at`; `at` moves past them. None when the list ends before they do.
std::optional<std::span<const MasuField>> Squares(const QuestSnapshot& snapshot, std::size_t floor, std::size_t& at) {
  const FloorField& field = snapshot.floors[floor];
  // Negative sizes count as zero, and the product is taken in `size_t`. A floor of 5 by 4 takes 20
  // squares.
  const auto count = static_cast<std::size_t>(std::max(0, field.height)) * std::max(0, field.width);
  if (at + count > snapshot.masus.size()) return std::nullopt;
  return std::span(snapshot.masus).subspan(std::exchange(at, at + count), count);
}

}  // namespace

void StoredSnapshot::Changed(std::size_t floor) {
  // An index past the end needs no mark, because new entries start out stale.
  if (floor < floors_.size()) floors_[floor].stale = true;
}

void StoredSnapshot::Changed(const QuestSnapshot& before, const QuestSnapshot& after) {
  // With another number of floors the indexes no longer match, so nothing kept can be reused.
  if (before.floors.size() != after.floors.size()) return Forget();
  std::size_t enemy[2] = {};
  std::size_t special[2] = {};
  std::size_t masu[2] = {};
  for (std::size_t index = 0; index < after.floors.size(); ++index) {
    // Each side has its own cursor: a monster gone from floor 0 shifts the later groups in `after`
    // but not in `before`.
    const auto enemies = std::pair(TakeGroup(before.enemies, enemy[0]), TakeGroup(after.enemies, enemy[1]));
    const auto specials = std::pair(TakeGroup(before.specials, special[0]), TakeGroup(after.specials, special[1]));
    const auto masus = std::pair(Squares(before, index, masu[0]), Squares(after, index, masu[1]));
    if (!masus.first || !masus.second) return Forget();
    if (before.floors[index] != after.floors[index] || !std::ranges::equal(enemies.first, enemies.second) ||
        !std::ranges::equal(specials.first, specials.second) || !std::ranges::equal(*masus.first, *masus.second)) {
      Changed(index);
    }
  }
}

StoredSnapshot::Lists StoredSnapshot::Encode(const QuestSnapshot& snapshot) {
  const std::size_t count = snapshot.floors.size();
  if (floors_.size() != count) floors_.assign(count, {});
  std::size_t enemy = 0;
  std::size_t special = 0;
  std::size_t masu = 0;
  bool fits = true;
  for (std::size_t index = 0; index < count && fits; ++index) {
    const auto enemies = TakeGroup(snapshot.enemies, enemy);
    const auto specials = TakeGroup(snapshot.specials, special);
    const auto masus = Squares(snapshot, index, masu);
    fits = !enemies.empty() && !specials.empty() && masus;
    Floor& floor = floors_[index];
    // The mark is cleared only when the floor fits and is encoded now.
    if (fits && std::exchange(floor.stale, false)) {
      floor.enemies = Archive::EncodeElements(enemies);
      floor.specials = Archive::EncodeElements(specials);
      floor.masus = Archive::EncodeElements(*masus);
      floor.floor = Archive::EncodeElements(std::span(&snapshot.floors[index], 1));
    }
  }
  // Lists that do not fall into the floors are stored as they stand.
  if (!fits || enemy != snapshot.enemies.size() || special != snapshot.specials.size() ||
      masu != snapshot.masus.size()) {
    // The kept pieces are dropped, so the next call encodes each floor afresh.
    Forget();
    return {Archive::Encode(snapshot.enemies), Archive::Encode(snapshot.specials), Archive::Encode(snapshot.masus),
            Archive::Encode(snapshot.floors)};
  }

  const auto join = [this](std::size_t elements, std::string Floor::* piece) {
    // The header counts the whole list, closing records included: groups of 3 and 2 give 5. The
    // pieces follow it without headers of their own.
    std::string joined = Archive::ListHeader(elements);
    std::size_t size = joined.size();
    for (const Floor& floor : floors_) size += (floor.*piece).size();
    joined.reserve(size);
    for (const Floor& floor : floors_) joined += floor.*piece;
    return joined;
  };
  // The order must follow the members of `Lists`; all are strings, so a swap would still compile.
  return {join(snapshot.enemies.size(), &Floor::enemies), join(snapshot.specials.size(), &Floor::specials),
          join(snapshot.masus.size(), &Floor::masus), join(count, &Floor::floor)};
}

}  // namespace cd
