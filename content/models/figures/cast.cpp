// The playable characters and the hosts, each with all of its states.
#include "content/models/figures/motions.h"
#include "content/models/figures/people.h"
#include "content/models/models.h"

namespace cd::content {
namespace {

Model Actor(const Figure& figure, const std::vector<Clip>& own_clips = {}) {
  Model model = Rig(figure);
  // People are seen from close by, where a monster's outline would be heavy.
  model.outline *= 0.7f;
  for (const auto& clips : {GestureClips(), own_clips})
    model.clips.insert(model.clips.end(), clips.begin(), clips.end());
  return model;
}

/// In the stories nobody is armed.
Figure EmptyHanded(Figure figure) {
  figure.right_hand = {};
  return figure;
}

/// The doll with the toy that she is always looking for.
Figure DollWithToy() {
  Figure doll = Doll();
  const Mesh toy = Ball(kWhite, 0.13) + DollFeatures(false).Size(0.13) + Cone(kRed, 0.14, 0.3).Up(-0.32);
  doll.left_hand = toy.At(-kHand.x - 0.06f, kHand.y - 0.08f, 0.16);
  return doll;
}

}  // namespace

void MakeCast(const Stage& stage) {
  AddModel(stage, "xo", "xo", Actor(Guest()));
  AddModel(stage, "vm", "vm", Actor(Butler()));
  AddModel(stage, "vm", "vm_story", Actor(EmptyHanded(Butler())));
  AddModel(stage, "my", "my", Actor(Cat()));
  AddModel(stage, "pt", "pt", Actor(Nurse()));
  AddModel(stage, "kb", "kb", Actor(Cook()));
  AddModel(stage, "td", "td", Actor(Doll(), {ChangedClip()}));
  AddModel(stage, "td", "td_story", Actor(DollWithToy(), {ChangedClip()}));
  AddModel(stage, "hk", "hk", Actor(Monk()));

  Figure keeper = Monk();
  keeper.right_hand = Held(Gem(kCyan, 0.13, 0.32).Up(0.2));
  AddModel(stage, kPrefabs, "Host/hk", Actor(keeper, {WeighingClip()}));
  AddModel(stage, kPrefabs, "Host/sw", Actor(Witch(), FortuneClips()));
}

}  // namespace cd::content
