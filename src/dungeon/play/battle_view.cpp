/*
 * Builds the battle screen once and then keeps it in step with the quest. OnCreated makes the HUD
 * and the panels and binds the gestures of the cards; from then on the quest pushes its changes
 * through the Show methods, while LateUpdate reads what can change from frame to frame, such as
 * the clock and the place of the ring. Texts of varying length go through ShowFitted, which also
 * shows their panel. The menu, log, continue panel and curtain are empty until OnCreated has run,
 * so nothing that opens or closes them may be called before.
 */
#include "dungeon/play/battle_view.h"

#include "data/texts.h"
#include "dungeon/combat/concept_buttons.h"
#include "dungeon/combat/items.h"
#include "dungeon/floors/dangeon_editor_controller.h"
#include "dungeon/play/message_log.h"
#include "dungeon/play/tap_input.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "shell/services.h"
#include "ui/list_button.h"
#include "ui/motion.h"
#include "ui/scroll_helpers.h"

namespace cd::dungeon {
namespace {

constexpr Color kSpentCard{0.45f, 0.45f, 0.5f};

// Relies on each such label being a direct child of its panel. With a group put between them, the
// group would be sized and hidden in the panel's place.
Node& PanelOf(const Text& text) { return *text.node().parent(); }

/// Shows the label's panel, as tall as the text needs.
void ShowFitted(Text& label, std::string text) {
  label.SetText(std::move(text));
  Widget& panel = WidgetOf(PanelOf(label));
  // Taken before the panel is resized. A panel 100 high around a label of 80 has margins of 20, so
  // a text that needs 43.2 is rounded up to 44 and makes the panel 64 high.
  const float margins = panel.size().y - WidgetOf(label.node()).size().y;
  panel.SetSize({panel.size().x, std::ceil(label.PreferredSize().y) + margins});
  panel.node().SetActive(true);
}

}  // namespace

void BattleDisplay::OnCreated() {
  screen_ = &AddCanvas(node(), "BattleUi");
  hud_ = BuildHud(*screen_, game_);

  menu_.emplace(AddMenu(*screen_, game_));
  full_log_.emplace(AddFullLog(*screen_));
  continue_panel_.emplace(AddContinuePanel(*screen_, game_));
  curtain_.emplace(AddCurtain(*screen_));
  // The bound closures look into the card lists of hud_, so hud_ has to be filled by now and its
  // lists must stay in place afterwards.
  BindCards(hud_.concepts, &BattleDisplay::OpenExplain, Concept);
  BindCards(hud_.items, &BattleDisplay::ItemOpenExplain, UseItem);
  // Brings the tabs and their buttons into agreement with tab_ from the first frame.
  BattleTab(CardTab::Concepts);
}

// Gives both rows of cards the same behaviour: entering a card explains it, leaving closes the
// explanation, and playing closes it before the card takes effect. The slot is the index in the
// row, and is handed on unchanged as the index into the player's concepts or belongings.
void BattleDisplay::BindCards(std::span<const CardView> cards, void (BattleDisplay::*explain)(int),
                              void (*play)(GameController&, int)) {
  for (int slot = 0; slot < std::ssize(cards); ++slot) {
    BattleConcept& gesture = *cards[slot].gesture;
    gesture.call_enter = [=, this, &gesture] {
      // A finger that slides along the row must not leave several cards pressed.
      for (const CardView& other : cards) {
        if (other.gesture != &gesture) other.gesture->CancelSelect();
      }
      (this->*explain)(slot);
    };
    gesture.call_exit = [this] { CloseExplain(game_); };
    gesture.call_play = [=, this] {
      CloseExplain(game_);
      play(game_, slot);
    };
  }
}

void BattleDisplay::LateUpdate() {
  // A concept's slow motion ends the speed-up too, so the button follows the clock.
  SetStyle(*hud_.speed_button, engine().time().scale > 1.0f ? ButtonStyle::Selected : ButtonStyle::Quiet);
  // A status explanation lasts as long as a finger is down. No release event is needed, so it also
  // goes when its icon has been rebuilt under the finger.
  if (engine().input().touches().empty()) PanelOf(*hud_.status_explain).SetActive(false);
  // The ring lies on the canvas while the player's square lies in the world, so its place is
  // projected anew each frame to follow a moving camera.
  if (hud_.ring->active()) {
    hud_.ring->SetPosition(
        ScreenToUi(game_.scene.main_camera->WorldToScreenPoint(game_.floor().now_masu->position(kGroundHeight))));
  }
}

void BattleDisplay::ShowParty(const PlayerState& player) {
  AssetManager& assets = game_.services.assets;
  hud_.portrait->sprite = assets.GetSpriteFromBundle("charaicon", game_.data.chara_code(player.party_chara));
  hud_.level->SetText(fmt::format("Lv.{}", player.player_lv));
  for (int slot = 0; slot < rules::kPartySlots; ++slot) {
    const ConceptSlot& card = player.concepts[slot];
    const CardView& view = hud_.concepts[slot];
    view.gesture->SetEnabled(card.id != 0);
    // Id 0 marks an empty slot. It has no icon, kind or uses to look up, so just its gesture is
    // switched off.
    if (card.id == 0) continue;
    assets.SetImageSprite(fmt::format("concepticon{}", card.id), view.picture, true);
    view.kind->sprite = assets.Ui(fmt::format("kind{}", std::to_underlying(concept_type(card.id))));
    ShowUses(slot, card);
  }
}

void BattleDisplay::ShowHp(std::int64_t hp, std::int64_t max, bool danger) {
  hud_.hp_text->SetText(fmt::format("HP:{}/{}", hp, max));
  // Both are cast because integer division would give 0 for anything short of full: 45 of 60 has
  // to fill 0.75. `max` must be above 0.
  hud_.hp_bar->fill_amount = static_cast<float>(hp) / static_cast<float>(max);
  hud_.hp_bar->color = danger ? theme::kRed : theme::kGreen;
  hud_.hp_bar->node().Get<Flashing>()->SetEnabled(danger);
}

void BattleDisplay::ShowSouls(std::int64_t souls, bool full) {
  hud_.souls->SetText(std::to_string(souls));
  hud_.souls->color = full ? theme::kWarningText : theme::kText;
}

void BattleDisplay::ShowChests(int count) { hud_.chests->SetText(std::to_string(count)); }

void BattleDisplay::ShowUses(int slot, const ConceptSlot& card) {
  // With an mp_max of 0 there is no count to show: the counter's panel is not opened, and an mp of
  // 0 does not darken the picture as it would for a spent card.
  if (card.mp_max == 0) return;
  hud_.concepts[slot].uses->SetText(std::to_string(card.mp));
  PanelOf(*hud_.concepts[slot].uses).SetActive(true);
  hud_.concepts[slot].picture->color = card.mp == 0 ? kSpentCard : Color();
}

// Items fill the slots from the first without gaps, so a slot's number is also its index in the
// belongings. With two items, slots 0 and 1 get pictures and gestures, and the later ones lose
// both.
void BattleDisplay::ShowItems(std::span<const ItemId> items) {
  for (std::size_t slot = 0; slot < hud_.items.size(); ++slot) {
    const bool carried = slot < items.size();
    hud_.items[slot].gesture->SetEnabled(carried);
    hud_.items[slot].picture->sprite = carried
                                           ? game_.services.assets.GetSpriteFromBundle(
                                                 "battleui", fmt::format("bitem{}", std::to_underlying(items[slot])))
                                           : nullptr;
  }
}

void BattleDisplay::ShowStatuses(const PlayerState& player) {
  // The row is rebuilt from nothing on each call, so an ended status needs no removal of its own
  // and repeated calls add no duplicates.
  hud_.statuses->DestroyChildren();
  for (const BadStatusId id : player.bad_status)
    AddStatusIcon(fmt::format("bad{}", std::to_underlying(id)), 0, bad_status_explain(id));
  for (const Buff& buff : player.status) {
    // Turns take precedence over uses: 3 turns show 3, no turns but 5 uses show 5, and a buff with
    // neither passes 0 and gets no figure, like the bad statuses above.
    AddStatusIcon(fmt::format("buff{}", std::to_underlying(buff.id)),
                  buff.status_turn != 0 ? buff.status_turn : buff.status_count, status_explain(buff.id));
  }
}

void BattleDisplay::AddStatusIcon(const std::string& icon, int number, std::string explanation) {
  Image& picture = AddPicture(AddGroup(*hud_.statuses, "Status", {0, 0, 44, 62}), {0, 0, 44, 44},
                              game_.services.assets.GetSpriteFromBundle("battleui", icon));
  picture.node().name = icon;
  if (number > 0) {
    // Under the icon, which may bear a figure of its own.
    Box& tag = AddShape(picture, {6, 42, 32, 20}, theme::kNight.WithAlpha(0.85f), 10);
    AddLabel(tag, {0, -2, 0, 22}, std::to_string(number), {.size = theme::kSmall, .font = Font::Bold});
  }
  // The closure owns its text, because it is called long after this function and its argument are
  // gone.
  const auto open = [this, explanation = std::move(explanation)](int) {
    ShowFitted(*hud_.status_explain, explanation);
  };
  picture.node().Add<ListButtonEdit>().SetNum(0, open, {});
}

// The values of CardTab index both the tabs and their buttons, so the HUD must list them in the
// order of the enum.
void BattleDisplay::BattleTab(CardTab tab) {
  tab_ = tab;
  for (int index = 0; index < std::ssize(hud_.tabs); ++index) {
    const bool chosen = index == std::to_underlying(tab);
    hud_.tabs[index]->SetActive(chosen);
    SetStyle(*hud_.tab_buttons[index], chosen ? ButtonStyle::Selected : ButtonStyle::Quiet);
  }
  // Opening the items tab is what its hint asks for, so the hint goes as soon as that is done.
  if (tab == CardTab::Items) ShowHint(Hint::ItemTab, false);
}

void BattleDisplay::ShowLog(std::span<const std::string> lines) { ShowFitted(*hud_.log, Join(lines, "\n")); }

void BattleDisplay::HideLog() { PanelOf(*hud_.log).SetActive(false); }

void BattleDisplay::OpenExplain(int slot) {
  const ConceptSlot& card = game_.player.concepts[slot];
  // Checked before anything is closed, so a refused touch leaves an explanation that is already
  // open as it was.
  if (game_.touch.locked() || card.id == 0) return;
  CloseExplain(game_);
  CheckConcept(game_, slot);
  Explain(game_.data.concept_title(card.id), fmt::format("使用回数{}/{}", card.mp, card.mp_max),
          game_.data.concept_explain(card.id, card.lv));
}

void BattleDisplay::ItemOpenExplain(int slot) {
  CloseExplain(game_);
  // Here the old explanation is closed first, so a slot past the last item still clears the
  // screen.
  if (slot >= std::ssize(game_.player.belongings)) return;
  CheckItem(game_, slot);
  // Item ids count from 1 and the rows from 0: id 3 is read from row 2.
  const MasterRow& item = game_.data.item_data.at(std::to_underlying(game_.player.belongings[slot]) - 1);
  Explain(item[ItemColumn::Name], {}, item[ItemColumn::Explain]);
}

void BattleDisplay::Explain(std::string title, std::string counter, std::string body) {
  // Choosing a direction and the message log both give way to an explanation, whichever kind of
  // card it is for.
  ResetDirectionMode(game_);
  HideLog();
  hud_.explain.title->SetText(std::move(title));
  // Set even when empty, as it is for items; otherwise the count of the last concept explained
  // would remain beside an item.
  hud_.explain.counter->SetText(std::move(counter));
  ShowFitted(*hud_.explain.body, std::move(body));
}

void BattleDisplay::ShowBossName(const std::string& name) {
  hud_.boss_name->SetText(name);
  PanelOf(*hud_.boss_name).SetActive(!name.empty());
}

void BattleDisplay::ShowRing(bool shown, bool attack_button) {
  hud_.ring->SetActive(shown);
  hud_.attack_button->SetActive(attack_button);
}

void BattleDisplay::ShowAutoMode(bool on) {
  hud_.auto_badge->SetActive(on);
  SetStyle(*hud_.auto_button, on ? ButtonStyle::Selected : ButtonStyle::Quiet);
}

void BattleDisplay::ShowHud(bool shown) {
  hud_.root->SetActive(shown);
  // The map is not under the HUD's root, so it has to be switched along with it.
  game_.scene.editor->ShowMap(shown);
}

void BattleDisplay::MenuOpen() {
  // Filled at each opening, as the floor changes between openings. Floors count from 0 within the
  // quest, so index 2 of 10 reads "3/10".
  menu_->title.SetText(game_.data.dungeon_info.title);
  menu_->floor.SetText(fmt::format("{}/{}", game_.progress.now_floor + 1, game_.floor_count()));
  menu_->root.SetActive(true);
}

void BattleDisplay::MessageLogAll() {
  const std::span<const std::string> lines = game_.log.message_logs;
  full_log_->root.SetActive(true);
  full_log_->empty_note.SetActive(lines.empty());
  // The list is kept between openings and would otherwise show the earlier lines again above the
  // new ones.
  full_log_->list.Clear();
  // A span must not be asked for more than it holds, so a log shorter than the limit is taken
  // whole.
  for (const std::string& line : lines.last(std::min(lines.size(), kLinesOfFullLog)))
    AddTalkItem(full_log_->list, line);
  full_log_->list.SetNormalizedPosition(0.0f);
}

void BattleDisplay::ClosePanels() {
  for (Node* panel : {&menu_->root, &full_log_->root, &continue_panel_->root}) panel->SetActive(false);
}

void BattleDisplay::ShowClearBanner() {
  ClosePanels();
  ShowHud(false);
  AddClearBanner(*screen_, game_);
  // The banner has just been added after the curtain. Moving the curtain back to the end of the
  // canvas lets it cover the banner when it closes.
  curtain_->root.SetSiblingIndex(screen_->child_count());
}

void BattleDisplay::ShowGameOver() {
  ClosePanels();
  AddGameOver(*screen_, game_);
}

// Comes after ShowClearBanner, whose banner it looks up by name and uses at once.
ResultView BattleDisplay::ShowResult() {
  game_.scene.main_camera->SetEnabled(false);
  screen_->Find("ClearBanner")->SetActive(false);
  // The banner is already hidden at this point, so the opening curtain does not uncover it again.
  curtain_->Open();
  return AddResult(*screen_, game_);
}

}  // namespace cd::dungeon
