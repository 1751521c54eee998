#include "content/models/figures/monsters.h"

#include "content/models/figures/motions.h"
#include "content/models/models.h"

namespace cd::content {

void MakeMonsters(const Stage& stage) {
  // Those that ask for no size of their own are grown to fill their square.
  constexpr float kCommonScale = 1.2f;
  for (const auto& family : {Beasts(), Haunts(), Bosses()}) {
    for (auto [name, figure] : family) {
      if (figure.scale == 1) figure.scale = kCommonScale;
      Model model = Rig(figure);
      for (const Clip& clip : DrainClips()) model.clips.push_back(clip);
      AddModel(stage, name, name, model);
    }
  }
}

}  // namespace cd::content
