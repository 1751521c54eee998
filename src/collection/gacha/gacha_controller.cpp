/*
 * Runs the result scene as a small state machine. Greet picks the opening lines, the first press
 * starts StartAnim, and after the deal the player turns cards by touch or through AllOpen. Both
 * ways go through OpenCard and FinishTurn, which move a card from Closed through Turning to Open.
 * An index p means the same card in data_.gacha_concepts, tap_enable_ and the table. When no card
 * is left unopened, the button that leads back replaces the one that turns all.
 */
#include "collection/gacha/gacha_controller.h"

#include <algorithm>

#include "collection/gacha/result_scenes.h"
#include "data/lists.h"

namespace cd::collection {
namespace {

constexpr float kConjureSeconds = 3.2f;
constexpr float kOpenInterval = 0.3f;
/// Keeps the tap that ends the host's lines from starting the deal.
constexpr float kGuidePause = 0.1f;
constexpr int kHighRarity = 4;
constexpr int kOmenOdds = 4;
constexpr char kGreeting[] = "sw_serif01";

// Returns 1 for an empty list, so StartAnim still has a rarity to colour the omen by.
int BestRarity(const std::vector<ConceptRef>& cards) {
  int best = 1;
  for (const ConceptRef& card : cards) best = std::max(best, card->rare);
  return best;
}

}  // namespace

void BuildGachaScene(Services& services, Node& root) { root.Add<GachaController>(services); }

void GachaController::OnStart() {
  services_.dialogs.NowLoading(false);
  services_.sound.PlayBGM(Bgm::Gacha);
  Greet();
}

void GachaController::Greet() {
  if (data_.tutorial_step() != TutorialStep::TutorialQuest) {
    const bool omen = BestRarity(data_.gacha_concepts) == rules::kTopRarity && engine().random().Int(0, kOmenOdds) == 0;
    services_.sound.PlayVoice(omen ? "sw_reply03" : kGreeting);
    return;
  }
  // Makes Update ignore presses until the witch's lines are over and MessWait clears it.
  mess_wait_ = true;
  gacha_objs_->room.ShowPrompt(false);
  services_.dialogs.ShowCharaDialog(
      "vm",
      {"彼女は「星詠みの魔女」\n抽象的な概念に形を与えてくれる存在です。", "さぁ、お客様！\n欲望に身を任せるのです！"},
      [this] {
        services_.sound.PlayVoice(kGreeting);
        After(kGuidePause, [this] {
          MessWait();
          gacha_objs_->room.ShowPrompt(true);
        });
      });
}

// Turning reacts to a held pointer, so one stroke across the table opens several cards. Details
// need a fresh press on an open card, so the stroke that turned a card does not also open its
// sheet.
void GachaController::Update() {
  if (mess_wait_ || all_opening_) return;
  const Input& input = engine().input();
  if (!opened_) {
    if (input.pointer_pressed()) Start(StartAnim());
    return;
  }
  if (!input.pointer_held() || IsPointerOverUIObject(input.pointer_position())) return;
  const std::optional<std::size_t> p = gacha_objs_->table.CardAt(input.pointer_position());
  if (!p) return;
  if (tap_enable_[*p] == CardState::Closed) OpenCard(*p);
  if (tap_enable_[*p] == CardState::Open && input.pointer_pressed()) TapCard(*p);
}

// Keeps a touch on a button or an open panel from also reaching the card beneath it.
bool GachaController::IsPointerOverUIObject(Vec2 point) const { return RaycastUi(engine(), point) != nullptr; }

Routine GachaController::StartAnim() {
  opened_ = true;
  // The shuffled list is stored back before anything is indexed, because later steps look cards up
  // in it by position.
  data_.gacha_concepts = random_sort_list_gacha(engine().random(), data_.gacha_concepts);
  const std::size_t count = std::min(data_.gacha_concepts.size(), kReadingOrder.size());
  // Takes the ids of the whole draw, even beyond the ten that can be laid out, so that IsNew never
  // mistakes a card of this draw for an older copy.
  for (const ConceptRef& card : data_.gacha_concepts) get_ids_.push_back(card->id);
  tap_enable_.assign(count, CardState::Closed);
  gacha_objs_->table.Prepare(std::span(data_.gacha_concepts).first(count));

  const Color omen = RarityColor(BestRarity(data_.gacha_concepts));
  co_await gacha_objs_->room.Conjure(count == 1 ? "tap1" : "tap", kConjureSeconds, omen);
  gacha_objs_->table.Deal();
  gacha_objs_->controls.SetActive(true);
  // Without cards no FinishTurn would ever offer the way back.
  if (count == 0) OfferReturn();
}

// The card must be Closed. Marking it Turning at once stops a finger that stays on it, or a
// running AllOpenLoad, from turning it again.
void GachaController::OpenCard(std::size_t p) {
  tap_enable_[p] = CardState::Turning;
  const int rare = data_.gacha_concepts[p]->rare;
  services_.sound.PlaySE(Se::Card);
  if (rare == kHighRarity) services_.sound.PlaySE(Se::Rare4);
  if (rare == rules::kTopRarity) services_.sound.PlaySE(Se::Rare5);
  gacha_objs_->table.Turn(p).OnComplete([this, p] { FinishTurn(p); });
}

void GachaController::FinishTurn(std::size_t p) {
  gacha_objs_->table.Label(p, IsNew(p));
  // Must precede AllAreOpen, or the last card would never count as open.
  tap_enable_[p] = CardState::Open;
  if (AllAreOpen()) {
    services_.sound.PlayVoice("sw_reply02");
    OfferReturn();
  }

  const int chara = data_.gacha_concepts[p]->character;
  if (chara == 0 || std::ranges::find(data_.gacha_charas, chara) == data_.gacha_charas.end()) return;
  // A run of AllOpen holds characters back in a queue so that their panel does not interrupt it;
  // otherwise the character appears at once.
  if (all_opening_) {
    all_get_chara_.push_back(chara);
  } else {
    ShowCharacter(chara);
  }
}

void GachaController::OfferReturn() {
  gacha_objs_->hint.SetText("カードをタップすると詳細を確認できます");
  gacha_objs_->all_open.SetActive(false);
  gacha_objs_->finish.SetActive(true);
}

void GachaController::TapCard(std::size_t p) {
  gacha_objs_->detail.SetActive(true);
  gacha_objs_->sheet.Show(*data_.gacha_concepts[p], IsNew(p));
}

void GachaController::AllOpen() {
  if (all_opening_) return;
  // Each run queues the characters of its own cards.
  all_get_chara_.clear();
  all_opening_ = true;
  Start(AllOpenLoad());
}

Routine GachaController::AllOpenLoad() {
  for (const std::size_t p : kReadingOrder) {
    // Skips places that a smaller draw leaves unused and cards already turned by hand. With three
    // cards, only positions 1, 0 and 2 are visited.
    if (p >= tap_enable_.size() || tap_enable_[p] != CardState::Closed) continue;
    OpenCard(p);
    // Ten closed cards start turning over 2.7 seconds. A single card needs no pause, so the run
    // ends before its turn does and FinishTurn shows its character directly.
    if (tap_enable_.size() > 1) co_await Seconds(kOpenInterval);
  }
  all_opening_ = false;
  CharaDialogClose();
}

// Called at the end of a run and again by the panel's OK button, so the queue empties one
// character per press.
void GachaController::CharaDialogClose() {
  if (all_get_chara_.empty()) return;
  ShowCharacter(all_get_chara_.front());
  all_get_chara_.pop_front();
}

void GachaController::ShowCharacter(int chara) {
  gacha_objs_->chara_panel.SetActive(true);
  gacha_objs_->chara_name.SetText(data_.chara_name(chara));
  gacha_objs_->chara_figure.Show(chara);
}

void GachaController::FinishGacha() {
  if (!AllAreOpen()) return;
  data_.fromscene = FromScene::Gacha;
  services_.dialogs.GoScene(kMainScene);
}

bool GachaController::AllAreOpen() const {
  // Also true when there are no cards, which lets FinishGacha leave after an empty draw.
  return std::ranges::all_of(tap_enable_, [](CardState state) { return state == CardState::Open; });
}

bool GachaController::IsNew(std::size_t p) const {
  return IsFirstCopy(data_.concepts, data_.gacha_concepts[p]->concept_id, get_ids_);
}

}  // namespace cd::collection
