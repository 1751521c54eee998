#include "dungeon/floors/floor_generator.h"

#include <algorithm>
#include <optional>

#include "dungeon/floors/masu.h"

namespace cd::dungeon {
namespace {

constexpr int kSmallestRoom = 3;
/// The rock between a room and each edge of its section.
constexpr int kMargin = 2;
/// Only a floor with far too many rooms fails this often; it then gets one fewer.
constexpr int kAttemptsPerRoomCount = 200;
constexpr int kNoOwner = -1;

/// The cells from `first` to `last` on one axis.
struct Span {
  int length() const { return last - first + 1; }
  bool Contains(int line) const { return line >= first && line <= last; }
  int End(int sign) const { return sign > 0 ? last : first; }

  int first;
  int last;
};

struct Box {
  int area() const { return x.length() * y.length(); }

  Span x;
  Span y;
};

/// Lets one rule serve all four directions: `along` is the axis of the way, `across` the other one.
struct Way {
  bool horizontal() const { return step.x != 0; }
  int sign() const { return step.x + step.y; }
  auto along(const auto& value) const { return horizontal() ? value.x : value.y; }
  auto across(const auto& value) const { return horizontal() ? value.y : value.x; }
  Point Cell(int on_along, int on_across) const {
    return horizontal() ? Point{on_along, on_across} : Point{on_across, on_along};
  }
  Way Reversed() const { return {-step}; }

  Point step;
};

/// A straight piece of corridor.
struct Path {
  Point start;
  Point goal;
  Way way;
  int owner;  ///< The section whose room it leaves, or `kNoOwner` for a connector along a border.
};

/// One try at a floor.
class Draft {
 public:
  Draft(const GeneratorSettings& settings, Random& random) : settings_(settings), random_(random) {}

  /// False when the largest section is too small to be cut again.
  bool CutSections() {
    const int shortest = settings_.room_min + 2 * kMargin;
    sections_ = {{{0, settings_.side - 1}, {0, settings_.side - 1}}};
    while (std::ssize(sections_) < settings_.room_count) {
      Box& largest = *std::ranges::max_element(sections_, {}, &Box::area);
      const auto axis = largest.x.length() > largest.y.length() ? &Box::x : &Box::y;
      const Span whole = largest.*axis;
      if (whole.length() < 2 * shortest) return false;

      Box rest = largest;
      (rest.*axis).first = Draw({whole.first + shortest, whole.last + 1 - shortest});
      (largest.*axis).last = (rest.*axis).first - 1;
      sections_.push_back(rest);
    }
    return true;
  }

  /// False when some room cannot be reached.
  bool PlaceRoomsAndCorridors() {
    split_other_.resize(sections_.size());
    for (int section = 0; section < std::ssize(sections_); ++section) {
      PlaceRoom(sections_[section]);
      if (sections_.size() > 1) AddStubs(section);
    }
    for (std::size_t i = 0, path_count = paths_.size(); i < path_count; ++i) Join(paths_[i]);
    RouteExplore(0);
    return reach_room_.size() == sections_.size();
  }

  FloorLayout SetMap() const {
    FloorLayout layout{.height = settings_.side, .width = settings_.side, .room_count = settings_.room_count};
    layout.maparr.assign(static_cast<std::size_t>(layout.width) * layout.height, kSolidCell);
    const auto paint = [&](const Box& box, int value) {
      for (int y = box.y.first; y <= box.y.last; ++y) {
        std::fill_n(layout.maparr.begin() + layout.IndexOf({box.x.first, y}), box.x.length(), value);
      }
    };
    const auto between = [](int a, int b) { return Span{std::min(a, b), std::max(a, b)}; };
    for (int number = 1; const Box& room : rooms_) paint(room, number++);
    for (const Path& path : paths_) {
      paint({between(path.start.x, path.goal.x), between(path.start.y, path.goal.y)}, kCorridor);
    }
    return layout;
  }

 private:
  int Draw(Span span) { return random_.Int(span.first, span.last + 1); }
  int DrawInnerLine(Span span) { return Draw({span.first + 1, span.last - 1}); }

  void PlaceRoom(const Box& section) {
    const auto draw_length = [this](Span space) {
      return Draw({settings_.room_min, std::min(settings_.room_max, space.length() - 2 * kMargin)});
    };
    const auto draw_place = [this](Span space, int length) {
      const int first = Draw({space.first + kMargin, space.last + 1 - kMargin - length});
      return Span{first, first + length - 1};
    };
    const int width = draw_length(section.x);
    const int height = draw_length(section.y);
    rooms_.push_back({draw_place(section.x, width), draw_place(section.y, height)});
  }

  /// One or two corridors from the room to borders that have a section behind them.
  void AddStubs(int section) {
    for (const std::size_t before = paths_.size(); paths_.size() == before;) {
      const int first = random_.Int(0, 4);
      int second = first;
      while (second == first) second = random_.Int(0, 4);

      for (const int index : {first, second}) {
        const Way way{StepOf(kStraightDirections[index])};
        const int beyond = way.along(sections_[section]).End(way.sign()) + way.sign();
        if (beyond >= 0 && beyond < settings_.side) AddExit(section, way, DrawInnerLine(way.across(rooms_[section])));
      }
    }
  }

  /// From beside the room to its section's border.
  void AddExit(int section, Way way, int line) {
    const int start = way.along(rooms_[section]).End(way.sign()) + way.sign();
    const int goal = way.along(sections_[section]).End(way.sign());
    paths_.push_back({way.Cell(start, line), way.Cell(goal, line), way, section});
  }

  /// Leads a stub on into the neighbouring section: to a corridor that comes from there, or else to its room.
  void Join(const Path stub) {
    const Way way = stub.way;
    const int line = way.across(stub.goal);
    const int beyond = way.along(stub.goal) + way.sign();
    const auto neighbour = std::ranges::find_if(
        sections_, [&](const Box& box) { return way.along(box).Contains(beyond) && way.across(box).Contains(line); });
    const int other = static_cast<int>(neighbour - sections_.begin());

    std::optional<int> other_line;
    for (const Path& path : paths_) {
      if (path.owner == other && path.way.step == -way.step) other_line = way.across(path.goal);
    }
    if (!other_line) {
      const Span lines = way.across(rooms_[other]);
      other_line = lines.Contains(line) ? line : DrawInnerLine(lines);
      AddExit(other, way.Reversed(), *other_line);
    }

    // The connector lies in the left or upper one of the two sections.
    const int border = std::min(way.along(stub.goal), beyond);
    if (*other_line != line) paths_.push_back({way.Cell(border, line), way.Cell(border, *other_line), way, kNoOwner});
    SetPeer(stub.owner, other);
  }

  void SetPeer(int id1, int id2) {
    split_other_[id1].push_back(id2);
    split_other_[id2].push_back(id1);
  }

  void RouteExplore(int now_room) {
    if (std::ranges::find(reach_room_, now_room) != reach_room_.end()) return;
    reach_room_.push_back(now_room);
    for (const int peer : split_other_[now_room]) RouteExplore(peer);
  }

  const GeneratorSettings& settings_;
  Random& random_;
  std::vector<Box> sections_;
  std::vector<Box> rooms_;
  std::vector<Path> paths_;
  std::vector<std::vector<int>> split_other_;  ///< For each section, those that it is joined to.
  std::vector<int> reach_room_;
};

}  // namespace

bool GeneratorSettings::valid() const {
  return IsFloorSize(side, side) && room_count >= 1 && room_min >= kSmallestRoom && room_max >= room_min &&
         room_min <= side - 2 * kMargin;
}

FloorLayout GenerateFloor(GeneratorSettings settings, Random& random) {
  const int most_per_side = settings.side / (settings.room_min + 2 * kMargin);
  settings.room_count = std::min(settings.room_count, most_per_side * most_per_side);

  // A single room is never cut and always reached, so this ends.
  for (;; --settings.room_count) {
    for (int attempt = 0; attempt < kAttemptsPerRoomCount; ++attempt) {
      Draft draft(settings, random);
      if (!draft.CutSections()) break;
      if (draft.PlaceRoomsAndCorridors()) return draft.SetMap();
    }
  }
}

}  // namespace cd::dungeon
