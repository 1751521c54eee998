#include "content/models/figures/monsters.h"

#include "content/models/figures/motions.h"
#include "content/models/models.h"

namespace cd::content {

void MakeMonsters(const Stage& stage) {
  for (const auto& family : {Beasts(), Haunts(), Bosses()}) {
    for (const auto& [name, figure] : family) {
      Model model = Rig(figure);
      for (const Clip& clip : DrainClips()) model.clips.push_back(clip);
      AddModel(stage, name, name, model);
    }
  }
}

}  // namespace cd::content
