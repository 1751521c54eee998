// The result of a generation: the witch stirs her cauldron, and a panel shows the card.
#include "collection/gacha/card_sheet.h"
#include "collection/gacha/result_scenes.h"
#include "collection/gacha/witch_room.h"

namespace cd::collection {
namespace {

constexpr float kConjureSeconds = 4.5f;

// Goes from an invitation to a result: OnCreated() builds the room and a hidden result panel, the
// first press starts StartAnim(), and the button on that panel leads home.
class TradeController : public Component {
 public:
  explicit TradeController(Services& services) : services_(services) {}

  void OnCreated() override {
    room_ = &node().AddChild("Room").Add<WitchRoom>(services_.assets, "Trade", "タップして概念を生成する");
    result_ = &AddGroup(AddCanvas(node(), "Result"), "Result");
    result_->SetActive(false);
    AddHeading(*result_, {0, 18, 0, 56}, "生成結果", 38);
    AddDivider(*result_, 82, 90);
    AddButton(*result_, {130, 866, 280, 64}, "戻る", [this] { FinishGacha(); }, {.icon = Icon::Home});
  }

  void OnStart() override {
    services_.dialogs.NowLoading(false);
    services_.sound.PlayBGM(Bgm::Gacha);
  }

  void Update() override {
    if (!opened_ && engine().input().pointer_pressed()) Start(StartAnim());
  }

 private:
  Routine StartAnim() {
    // Set before the first wait and never reset, so later presses start no second conjuring.
    opened_ = true;
    const std::vector<ConceptRef>& cards = services_.data.gacha_concepts;
    // Copied before the wait, so that what is shown does not depend on the list staying as it is.
    // An empty list gives null: the result then opens with its heading and button but without a
    // card.
    const ConceptRef card = cards.empty() ? nullptr : cards.front();
    co_await room_->Conjure("trade", kConjureSeconds, theme::kGreen);
    result_->SetActive(true);
    if (card) ShowCard(*card);
  }

  void ShowCard(const ConceptField& card) {
    // A card with a character sits 50 higher and gets a plate from 750 to 850, just above the
    // button at 866. Character 0 means there is none.
    const int top = card.character == 0 ? 146 : 96;
    Node& panel = AddPanel(*result_, {36, top, CardSheet::kSize.x, CardSheet::kSize.y});
    const bool is_new = IsFirstCopy(services_.data.concepts, card.concept_id, std::array{card.id});
    CardSheet(services_, panel).Show(card, is_new);
    if (card.character != 0) ShowCharacter(card.character);
  }

  void ShowCharacter(int chara) {
    const Data& data = services_.data;
    Node& plate = AddPanel(*result_, {36, 750, -36, 100}, PanelStyle::Card, "Character");
    AddPicture(plate, {12, 10, 80, 80}, services_.assets.GetSpriteFromBundle("charaicon", data.chara_code(chara)));
    AddLabel(plate, {108, 14, -16, 26}, "この概念に宿るキャラクター",
             {.size = 18, .align = Align::Left, .color = theme::kMutedText});
    AddHeading(plate, {108, 42, -16, 44}, data.chara_name(chara), theme::kHeading, Align::Left);
  }

  void FinishGacha() {
    // Set before the change of scene, so that it is in place when the main scene starts.
    services_.data.fromscene = FromScene::Trade;
    services_.dialogs.GoScene(kMainScene);
  }

  Services& services_;
  WitchRoom* room_ = nullptr;
  Node* result_ = nullptr;
  bool opened_ = false;
};

}  // namespace

void BuildTradeScene(Services& services, Node& root) { root.Add<TradeController>(services); }

}  // namespace cd::collection
