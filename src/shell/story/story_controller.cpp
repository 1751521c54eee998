// The story scene: a speaker walks in and tells one story.
#include "data/texts.h"
#include "engine/core/text.h"
#include "engine/core/tween.h"
#include "shell/draw_results.h"
#include "shell/scenes.h"
#include "shell/stage.h"
#include "shell/story/story_numbers.h"

namespace cd {
namespace {

constexpr Vec3 kStand{1.47f, 0.0f, 0.0f};
constexpr Vec3 kMonkStand{1.47f, -0.23f, -1.61f};
constexpr Vec3 kWalk{2.6f, 0.0f, 0.0f};
constexpr float kWalkSeconds = 2.5f;
/// The speaker who does not walk in.
constexpr char kMonk[] = "hk";

struct Speaker {
  std::string bundle;
  // Follows the bundle unless given: {"my"} means model "my" from bundle "my".
  std::string model = bundle;
};

Speaker SpeakerOf(int story_id) {
  switch (story_id) {
    case kFirstStory: return {"vm", "vm_story"};
    case 16:
    case 24: return {kMonk};
    case 17:
    case 21: return {"my"};
    case 18:
    case 22: return {"pt"};
    case 19:
    case 23: return {"kb"};
    case 20: return {"td", "td_story"};
    default: return {"vm"};
  }
}

// Builds the room, the speaker's node and the hidden message box in OnCreated, then lets StartLoad
// bring in the model, play the walk and open the text. From there MessageController drives the
// scene through two callbacks: StoryVoice gives a line its voice and pose, and CompleteWait picks
// what follows.
class StoryController : public Component {
 public:
  explicit StoryController(Services& services) : services_(services), data_(services.data) {}

  void OnCreated() override {
    const Vec3 stand = speaker_.bundle == kMonk ? kMonkStand : kStand;
    Node& room = node().AddChild("Room");
    room.SetLocalPosition(stand);
    AddSet(services_.assets, room, "Story");
    Node& eye = AddStageCamera(room, 0).node();
    eye.SetLocalPosition({0.0f, 1.5f, 5.6f});
    eye.LookAt(stand + Vec3(0.0f, 0.9f, 0.0f));
    chara_ = node().AddChild("Chara");
    // Starts 2.6 short of the stand, for most speakers at x = 1.47 - 2.6 = -1.13; StartLoad then
    // moves the node on to 1.47.
    chara_->SetLocalPosition(stand - kWalk);
    if (speaker_.bundle == kMonk) {
      // The monk walks on the spot, and an eye that moves the other way brings him in.
      Node& dolly = AddStageEye(room, 0, "Dolly").node();
      dolly.SetLocalPosition(eye.local_position() + kWalk);
      dolly.SetLocalRotation(eye.local_rotation());
      dolly.SetActive(false);
      chara_hk_ = {&eye, &dolly};
    }

    cv_ = AddCanvas(node(), "Story");
    cv_->SetActive(false);
    const MessageBox box = AddMessageBox(*cv_, {12, 740, -12, kMessageBoxHeight});
    box.SetSpeaker(get_chara_name_id(speaker_.bundle == "td" ? "td1" : speaker_.bundle));
    message_ = cv_->Add<MessageController>(box);
    message_->StoryVoice = [this](int line) { StoryVoice(line); };
    message_->CompleteWait = [this] { CompleteWait(); };
    AddTapArea(*cv_, {}, "TapNext", [this] { message_->TapNext(); });
  }

  void OnStart() override { Start(StartLoad()); }

 private:
  Routine StartLoad() {
    co_await services_.assets.Load(speaker_.bundle, BundleLoadMode::Gauge);
    model_ = services_.assets.Instantiate(speaker_.bundle, speaker_.model, *chara_);
    // The model may be missing. The story then goes on without a figure, since the later uses of
    // `model_` allow for null.
    if (model_) message_->bsa = model_->Get<BlendShapeAnim>();
    services_.dialogs.NowLoading(false);
    services_.sound.PlayBGM(Bgm::Story);
    PlayState(model_.get(), "storywalk");
    if (chara_hk_[1]) {
      chara_hk_[0]->SetActive(false);
      chara_hk_[1]->SetActive(true);
      chara_->SetPosition(kMonkStand);
      TweenMove(*this, *chara_hk_[1], Axis::X, kStand.x, kWalkSeconds).SetEase(Ease::Linear);
    } else {
      TweenMove(*this, *chara_, Axis::X, kStand.x, kWalkSeconds).SetEase(Ease::Linear);
    }
    // The text opens after 2.4 of the walk's 2.5 seconds.
    co_await Seconds(kWalkSeconds - 0.1f);

    cv_->SetActive(true);
    if (model_ && speaker_.model == "pt") model_->SetLocalEuler({0, -20, 0});
    PlayState(model_.get(), "storywait");
    // With an id of 0 the story comes from the floor's detail, whose first piece is read as a
    // number; if that fails, the id stays 0.
    if (data_.story_id == 0) data_.story_id = ParseInt(Split(data_.dungeon_info.floor_detail).front()).value_or(0);
    std::vector<std::string> lines;
    for (const StoryItem& row : data_.story_data) {
      if (row.sid != data_.story_id) continue;
      // Both lists grow together, so that a line number from the message controller also finds its
      // row here.
      story_list_.push_back(row);
      lines.push_back(row.text);
    }
    message_->MessageStartList(lines);
    if (!lines.empty()) StoryVoice(0);
  }

  void StoryVoice(int line) {
    const StoryItem& row = story_list_.at(line);
    if (!row.voice.empty()) services_.sound.PlayVoice(row.voice);
    PlayState(model_.get(), row.anim);
  }

  void CompleteWait() {
    // On a first playing, story 14 leads to the draw, 1001 to the dungeon, and 15 or 1000 to the
    // main scene. A replay from the gallery goes to the main scene whatever the id.
    const bool replay = data_.fromscene == FromScene::Gallery;
    if (!replay && data_.story_id == kFirstStory) {
      Start(GachaPlayLoad());
    } else {
      services_.dialogs.GoScene(!replay && data_.story_id > kLastOrdinaryStory ? kDangeonScene : kMainScene);
    }
  }

  Routine GachaPlayLoad() {
    const Reply reply = co_await services_.dialogs.Exchange(data_.requests.gacha(kStepUpGacha));
    if (!TryRead(reply, [this](const JsonTree& json) { TakeDrawnCards(services_, json["ConceptList"].Items()); })) {
      // A retry starts a fresh routine and sends the request again; the tutorial step is saved
      // only once the cards have been read.
      co_return services_.dialogs.ErrorDialog([this] { Start(GachaPlayLoad()); });
    }
    data_.SaveTutorialStep(TutorialStep::TutorialQuest);
    co_await RevealDrawnCards(services_, kGachaScene);
  }

  Services& services_;
  Data& data_;
  // Members are initialised in declaration order, so this must stay below `data_`. The speaker is
  // fixed here, before StartLoad replaces an id of 0, which therefore gets the default "vm".
  Speaker speaker_ = SpeakerOf(data_.story_id);
  std::vector<StoryItem> story_list_;
  Handle<Node> chara_;
  /// For the monk only: the eye that stays, and the eye that moves in.
  std::array<Handle<Node>, 2> chara_hk_;
  Handle<Node> model_;
  Handle<Node> cv_;
  Handle<MessageController> message_;
};

}  // namespace

void BuildStoryScene(Services& services, Node& root) { root.Add<StoryController>(services); }

}  // namespace cd
