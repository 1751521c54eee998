// Who stands in the hall: the party's leader and, after some quests, a visiting resident with a story and a present.
#pragma once

#include "home/stage/hall_view.h"
#include "shell/message/chara_story_manager.h"

namespace cd::home {

class HomeStage {
 public:
  HomeStage(HomeController& home, const HallView& view);

  /// Clears the stage and ends when its figures stand.
  Routine SetUp();
  Routine PlaceLeaderAlone();
  /// 0 is the leader and 1 the visitor.
  void CharaTap(int who);
  void TapNext() { story_.TapNext(); }

  /// The hint about visits has just been shown, and the quest's party panel owes its sequel.
  bool tutorial_chara_story = false;

 private:
  struct Figure {
    template <typename T>
    T* Get() const {
      return model ? model->Get<T>() : nullptr;
    }

    int chara_id = 0;
    Handle<Node> model;
    /// The doll, showing her other face.
    bool changed = false;
  };

  void Clear();
  void ShowVisitHint();
  Routine PlaceVisit(std::vector<StoryItem> rows);
  Routine PlaceBeside(int who, int chara_id, std::string first_anim);
  void CharaStoryComplete();
  Routine CharaStoryCompleteLoad();
  int Leader() const { return data_.PartyIds(data_.party_num).front(); }

  HomeController& home_;
  Data& data_;
  const HallView& view_;
  CharaStoryManager& story_;
  std::array<Figure, 2> figures_;
};

}  // namespace cd::home
