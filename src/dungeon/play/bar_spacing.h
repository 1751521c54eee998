// Keeps the HP bars of neighbouring actors from lying on one another.
#pragma once

#include <functional>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/node.h"

namespace cd::dungeon {

struct BarPlace;
class DamagePop;
class HPSlider;

/// A bar's footprint on the screen, y up.
struct Footprint {
  Vec2 min{0};
  Vec2 max{0};
};

/// How far each footprint must rise so that none overlaps another, nor one of `fixed` that it stands above the middle
/// of. The lowest on the screen, which stands nearest the camera, keeps its place; one behind it rises just clear of
/// what it would cover. One lower across something fixed is left where it is, to come down below it, unless that
/// would take it below `floor`.
std::vector<float> Lifts(std::span<const Footprint> footprints, std::span<const Footprint> fixed = {},
                         float floor = std::numeric_limits<float>::lowest());

/// The same, and then how far each must come down again so that none reaches into a panel at the top of the screen
/// that spans part of its width, nor into one of `fixed`: a bar under one drops just below it, and the bars below it
/// make way in turn.
std::vector<float> Shifts(std::span<const Footprint> footprints, std::span<const Footprint> panels,
                          std::span<const Footprint> fixed = {}, float floor = std::numeric_limits<float>::lowest());

/// Whether a body lies behind one of the panels at the top of the screen, or beyond the top above one that spans it,
/// but for a sliver.
bool OutOfSight(Footprint body, std::span<const Footprint> panels);

/// On the canvas of the bars: puts each over its actor, then spreads those that would overlap. It ticks before the
/// bars, which are made after it.
class BarSpacing : public Component {
 public:
  /// What the bars keep clear of in a frame, given on the canvas as footprints are.
  using Faces = std::function<std::vector<Footprint>()>;

  /// The bars stay below `panels` and off what `faces` gives, and come down past a face no lower than `floor`, where
  /// the panels at the bottom of the screen begin. The bar of an actor hidden by a panel at the top of the screen
  /// stays hidden with it.
  explicit BarSpacing(std::vector<Footprint> panels = {}, Faces faces = {},
                      float floor = std::numeric_limits<float>::lowest())
      : panels_(std::move(panels)), faces_(std::move(faces)), floor_(floor) {}

  void LateUpdate() override;

  /// Each bar says when it is shown and hidden, and `made` is its place among the bars in the order of their making.
  void Shown(HPSlider& bar, int made, bool shown);
  /// The next bar's place.
  int Made() { return made_++; }
  /// The bars shown, where they stand now, for the numbers to keep clear of.
  std::vector<BarPlace> Places() const;
  /// The numbers put on the canvas, oldest first; some may have gone.
  std::vector<Handle<DamagePop>>& pops() { return pops_; }

 private:
  // The canvas also holds the hidden bars of every floor built so far, which a frame has no need to walk.
  std::vector<std::pair<int, HPSlider*>> shown_;
  std::vector<Handle<DamagePop>> pops_;
  std::vector<Footprint> panels_;
  Faces faces_;
  float floor_;
  int made_ = 0;
};

}  // namespace cd::dungeon
