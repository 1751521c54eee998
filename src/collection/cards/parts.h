// Small parts that several of the collection's screens use.
#pragma once

#include "engine/core/tween.h"
#include "home/frame/guides.h"
#include "shell/assets/asset_manager.h"

namespace cd::collection {

inline void SwapPanels(Node& hidden, Node& shown) {
  hidden.SetActive(false);
  shown.SetActive(true);
}

/// Of a row of tabs, the selected one is lit and cannot be pressed.
void SetSelected(Button& tab, bool selected);

/// A line of advice at the foot of the parent, shown while the guide is.
void AddHint(Parent parent, home::Guide guide, home::Guides& guides, std::string text);

/// Puts the tutorial's pointer on the row of that name, with a hand unless that points elsewhere already. Says whether
/// there was such a row.
bool PointAtRow(ScrollView& list, std::string_view name, AssetManager& assets, bool with_hand = true);

/// A burst of light around a word, over the whole parent. It lets touches through, and hides itself again.
class Flourish : public Component {
 public:
  static Flourish& AddTo(Parent parent, std::string word, AssetManager& assets);

  explicit Flourish(Node& burst) : burst_(burst) {}

  void Play();

 private:
  Node& burst_;
  Tween shine_;
};

}  // namespace cd::collection
