/*
 * Finds a way over a floor's squares, around walls and whoever stands in between. SearchRoute
 * returns all the steps from the floor's own position, SearchMove just the first step from a given
 * start. Each call builds a Search, which grows a list of nodes linked by parent index and, on
 * reaching the target, walks those links back.
 */
#include "dungeon/play/route_search.h"

namespace cd::dungeon {
namespace {

// Limits steps taken plus the distance left, so a start whose estimate is already 16 gives an
// empty route without any search.
constexpr int kLongestRoute = 15;

// `parent` is an index, not a pointer, because the list of nodes moves in memory as it grows. The
// start keeps -1.
struct SearchNode {
  Point cell;
  int parent = -1;
  DirectionCode step = DirectionCode::None;
  int g = 0;
  int f = 0;
  int manhattan = 0;
  bool closed = false;
};

// An ally's object doesn't count as an obstacle, even if it bars entry.
bool Obstructed(const Masu& masu) {
  const auto in_the_way = [](const SpecialObject* object) {
    return object->noentry() && object->type != SpecialObjectType::Ally;
  };
  return masu.enemy || std::ranges::any_of(masu.obj, in_the_way);
}

/// Best first, in passes of equal estimated length. It knows the layout and who stands where, not the squares' kinds.
class Search {
 public:
  Search(const FloorController& floor, Point start, Point target)
      : floor_(floor), target_(target), seen_(floor.masus.size()) {
    Add({.cell = start});
  }

  std::vector<DirectionCode> Run() {
    // The bound rises only after an empty pass, so nodes added with the same estimate are still
    // handled before longer ones.
    for (int bound = nodes_.front().f; bound <= kLongestRoute;) {
      std::vector<int> pass;
      for (int i = 0; i < std::ssize(nodes_); ++i) {
        if (!nodes_[i].closed && nodes_[i].f == bound) pass.push_back(i);
      }
      if (pass.empty()) ++bound;
      // Among equal estimates the node nearest by Manhattan distance goes first, then the one
      // added earlier, which keeps the result repeatable.
      std::ranges::sort(pass, {}, [this](int i) { return std::pair(nodes_[i].manhattan, i); });
      for (const int i : pass) {
        if (Expand(i)) return RouteToLastNode();
      }
    }
    return {};
  }

 private:
  void Add(SearchNode node) {
    const Point left = target_ - node.cell;
    node.f = node.g + Distance(node.cell, target_);
    node.manhattan = std::abs(left.x) + std::abs(left.y);
    // Marked on adding, not on expanding, so a square enters the list at most once.
    seen_[floor_.At(node.cell)->index] = true;
    nodes_.push_back(node);
  }

  /// True when it has reached the target.
  bool Expand(int index) {
    nodes_[index].closed = true;
    const Masu& from = *floor_.At(nodes_[index].cell);
    for (const DirectionCode direction : kDirections) {
      const Masu* next = from.GetMasu(direction);
      if (!next || seen_[next->index] || floor_.maparr[next->index] == kSolidCell) continue;
      // The target is exempt, so a route to an occupied square can be found. A solid target is
      // still refused by the test above.
      if (next->pos != target_ && (Obstructed(*next) || floor_.ExistPlayer(*next))) continue;
      // A diagonal step is barred if either end is a corridor.
      if (IsDiagonal(direction) && (floor_.maparr[from.index] == kCorridor || floor_.maparr[next->index] == kCorridor))
        continue;
      Add({.cell = next->pos, .parent = index, .step = direction, .g = nodes_[index].g + 1});
      // Stops at once, which leaves the target as the last node, where RouteToLastNode begins.
      if (next->pos == target_) return true;
    }
    return false;
  }

  std::vector<DirectionCode> RouteToLastNode() const {
    std::vector<DirectionCode> route;
    for (const SearchNode* node = &nodes_.back(); node->parent >= 0; node = &nodes_[node->parent])
      route.push_back(node->step);
    std::ranges::reverse(route);
    return route;
  }

  const FloorController& floor_;
  Point target_;
  std::vector<bool> seen_;
  std::vector<SearchNode> nodes_;
};

}  // namespace

std::vector<DirectionCode> SearchRoute(const FloorController& floor, Point target) {
  std::vector<DirectionCode> route = Search(floor, floor.pos(), target).Run();
  // When something stands on the target, the route ends on the square before it: four steps become
  // three.
  if (!route.empty() && Obstructed(*floor.At(target))) route.pop_back();
  return route;
}

DirectionCode SearchMove(const FloorController& floor, Point start, Point target) {
  const std::vector<DirectionCode> route = Search(floor, start, target).Run();
  // A route of one step also gives None, so a start next to the target doesn't move onto it.
  return route.size() > 1 ? route.front() : DirectionCode::None;
}

}  // namespace cd::dungeon
