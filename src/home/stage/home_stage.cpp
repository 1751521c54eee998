/*
 * Fills the hall with models and, on a visit whose present has not yet been announced, starts the
 * talk. `SetUp` clears what stood before, then chooses between a visit and the leader alone by the
 * saved story id, the visiting resident and the party's leader. The loaded models are kept in
 * `figures_`, which both the taps and the story read, so neither has anything to work on until the
 * loads have ended. The end of the talk comes back through a callback, which either hides the
 * story or requests the present and saves the flag that stops a replay.
 */
#include "home/stage/home_stage.h"

#include "data/save_keys.h"
#include "engine/core/text.h"
#include "engine/render/animator.h"
#include "home/quest/quest_rules.h"
#include "home/stage/hall_tab.h"
#include "shell/stage.h"

namespace cd::home {
namespace {

constexpr std::string_view kDoll = "td";
constexpr float kFigureScale = 1.1f;
constexpr float kReplySeconds = 1.5f;
/// The stories that end with a present.
constexpr std::array present_story{6,  12, 18, 24, 30, 35, 40,  45,  50,  55,  60, 65,
                                   70, 75, 80, 85, 90, 95, 100, 105, 110, 115, 120};

void SetAllActive(const std::array<Node*, 2>& nodes, bool active) {
  for (Node* node : nodes) node->SetActive(active);
}

// Gems win over souls: 5 gems give the gem line whatever "soul" holds, while 0 gems and 300 souls
// give "300ソウル". A missing key counts as 0, but a reply with neither key, or with an amount that
// does not parse, throws.
std::string PresentMessage(const JsonTree& gift) {
  if (!gift.Has("free_gem") && !gift.Has("soul")) throw ReplyError("a present of nothing");
  const auto amount = [&gift](const char* key) -> std::int64_t {
    const std::optional<std::int64_t> value = gift.Has(key) ? ParseInt64(gift[key].ToString()) : 0;
    if (!value) throw ReplyError("a present's amount is no integer");
    return *value;
  };
  const std::int64_t gems = amount("free_gem");
  return (gems > 0 ? fmt::format("スカルジェム × {}", gems) : fmt::format("{}ソウル", amount("soul"))) +
         "\nがプレゼントボックスに送られました";
}

}  // namespace

// `view` is kept by reference and must outlive the stage. The story manager is a component on the
// story's node and writes to the view's two boxes.
HomeStage::HomeStage(HomeController& home, const HallView& view)
    : home_(home),
      data_(home.services.data),
      view_(view),
      story_(view.story.Add<CharaStoryManager>(home.services.sound, view.boxes[0], view.boxes[1])) {
  story_.CharaStoryComplete = [this] { CharaStoryComplete(); };
  Clear();
}

void HomeStage::Clear() {
  view_.figures.DestroyChildren();
  // Dropping the models also makes `CharaTap` return early until new ones are placed.
  figures_ = {};
  view_.story.SetActive(false);
  SetAllActive(view_.alone, false);
  SetAllActive(view_.visit, false);
}

Routine HomeStage::SetUp() {
  Clear();
  data_.chara_story_id = data_.save().Load<int>(save_chara_story_id).value_or(0);
  if (data_.chara_story_id != 0) ShowVisitHint();
  std::vector<StoryItem> rows;
  std::ranges::copy_if(data_.charastory_data, std::back_inserter(rows),
                       [this](const StoryItem& row) { return row.sid == data_.chara_story_id; });
  // A visit needs the story's first character to be the present leader; if the player has since
  // chosen another, the leader stands alone. `rows.front()` is read only when a resident is
  // visiting.
  if (VisitingResident(data_) != 0 && rows.front().chara_id1 == Leader()) {
    co_await PlaceVisit(std::move(rows));
  } else {
    co_await PlaceLeaderAlone();
  }
}

void HomeStage::ShowVisitHint() {
  const TutorialStep step = data_.tutorial_step();
  if (!IsHintDue(step, TutorialHint::ResidentVisit)) return;
  tutorial_chara_story = true;
  // Saved in the step that `IsHintDue` tests, so the hint is not due again.
  data_.SaveTutorialStep(WithHintShown(step, TutorialHint::ResidentVisit));
  // The visitor's story starts beneath it at once, and the hint must hide none of its box.
  home_.services.dialogs.ShowSystemDialogAt(
      kBetweenButtonsAndTalk, {"クエストから戻ってくると\nヴォルモハウスの住人が遊びに来ることがあります。",
                               "物語に関わる話やプレゼントをもらえることもあるのでチェックしましょう。",
                               "遊びに来た住人はクエストで使用することができます。"});
}

Routine HomeStage::PlaceLeaderAlone() {
  // Taken before the wait, so the id stored below belongs to the model that was loaded, even if
  // the party changes meanwhile.
  const int leader = Leader();
  Node* model = co_await home_.services.dialogs.CharacterLoad(
      data_.chara_code(leader), view_.figures,
      {.layer = kStageLayer, .scale = Vec3(kFigureScale), .angles = {0, -45, 0}});
  figures_[0] = {.chara_id = leader, .model = model};
  SetAllActive(view_.alone, true);
}

// The rows come by value because the routine uses them after its waits, when a caller's list could
// be gone.
Routine HomeStage::PlaceVisit(std::vector<StoryItem> rows) {
  co_await PlaceBeside(0, rows.front().chara_id1, rows.front().anim);
  co_await PlaceBeside(1, rows.front().chara_id2, rows.front().anim2);
  // Only now, with both figures standing, are the places to tap switched on.
  SetAllActive(view_.visit, true);
  // The present of this visit has been announced: both figures stay, but the talk does not start
  // again.
  if (data_.save().Load<int>(save_chara_story_already).value_or(0) != 0) co_return;
  view_.story.SetActive(true);
  const auto& [leader, visitor] = figures_;
  story_.MessageStartList(rows, leader.Get<Animator>(), visitor.Get<Animator>(), leader.Get<BlendShapeAnim>(),
                          visitor.Get<BlendShapeAnim>());
}

// Places the two as mirror images: the leader at x = 0.85 turned by -45 degrees, the visitor at x
// = -0.85 turned by 45. The doll is also loaded with "td_story".
Routine HomeStage::PlaceBeside(int who, int chara_id, std::string first_anim) {
  const std::string code = data_.chara_code(chara_id);
  const float side = who == 0 ? 1 : -1;
  Node* model = co_await home_.services.dialogs.CharacterLoad(
      code, view_.figures,
      {.layer = kStageLayer, .scale = Vec3(kFigureScale), .angles = {0, -45 * side, 0}, .pos = {0.85f * side, 0, 0.2f}},
      code == kDoll ? "td_story" : "");
  // Set only for the doll, and only if her first animation is "ChangeWait01"; `CharaTap` then uses
  // another voice and leaves her pose alone.
  figures_[who] = {.chara_id = chara_id, .model = model, .changed = code == kDoll && first_anim == "ChangeWait01"};
  view_.boxes[who].SetSpeaker(data_.chara_name(chara_id));
}

void HomeStage::CharaTap(int who) {
  const Figure& figure = figures_[who];
  if (!figure.model) return;
  home_.services.sound.PlayCharacterVoice(figure.changed ? "tdb" : data_.chara_code(figure.chara_id),
                                          CharaVoiceKind::Reply, who);
  // The zero is part of the text, so a 3 plays "Reaction03"; the numbers must stay at one digit.
  if (!figure.changed) PlayState(figure.model.get(), fmt::format("Reaction0{}", home_.engine().random().Int(1, 4)));
  if (BlendShapeAnim* face = figure.Get<BlendShapeAnim>()) {
    face->Voice(true);
    face->After(kReplySeconds, [face] { face->Voice(false); });
  }
}

// Runs when the talk ends, and again from the error dialog as the retry. Story 24 is in the list
// and requests its present; story 25 is not, and just hides the talk.
void HomeStage::CharaStoryComplete() {
  if (std::ranges::count(present_story, data_.chara_story_id) > 0) {
    home_.Start(CharaStoryCompleteLoad());
  } else {
    view_.story.SetActive(false);
  }
}

Routine HomeStage::CharaStoryCompleteLoad() {
  DialogController& dialogs = home_.services.dialogs;
  const Reply reply = co_await dialogs.Exchange(data_.requests.get_present());
  // Tells a reply without a gift, which is no error, from one with a message to show.
  std::optional<std::string> message;
  const bool read = TryRead(reply, [&](const JsonTree& json) {
    if (json.Has("gift")) message = PresentMessage(json["gift"]);
  });
  if (!read) {
    dialogs.ErrorDialog([this] { CharaStoryComplete(); });
    co_return;
  }
  view_.story.SetActive(false);
  if (!message) co_return;
  // Saved before the dialog opens, so the talk is not repeated even if the player never closes it.
  data_.save().Save(save_chara_story_already, 1);
  dialogs.Tell("プレゼント", *message, [this] { home_.hall().GiftCheck(/*set_list=*/false); });
}

}  // namespace cd::home
