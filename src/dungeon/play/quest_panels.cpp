/*
 * Builds the panels that lie over the dungeon: curtain, revive offer, menu, log, help, banner,
 * game over and result. Each `Add` function for a lasting panel makes its nodes once and gives
 * back a view of the parts that change, which other code fills, shows or animates later. Buttons
 * call straight into the quest's ways out with the `game` they captured. `AddResult` reads the won
 * cards while it builds, so they and their pictures must be loaded by then.
 */
#include "dungeon/play/quest_panels.h"

#include "dungeon/play/player_death.h"
#include "dungeon/play/quest_clear.h"
#include "shell/services.h"
#include "ui/card_labels.h"
#include "ui/motion.h"

namespace cd::dungeon {
namespace {

constexpr Vec2 kCardSize{108, 151};
constexpr int kCardsInARow = 4;

struct Control {
  Icon icon;
  const char* title;
  const char* text;
};

// `AddControlsHelp` makes one row for each entry, in this order.
constexpr Control kControls[] = {
    {Icon::Walk, "移動", "行きたいマスをタップします。"},
    {Icon::Sword, "攻撃", "となりの敵や宝箱をタップします。"},
    {Icon::Refresh, "向きを変える", "自分からスワイプします。ターンは進みません。"},
    {Icon::Cards, "概念・アイテム", "押すと説明と範囲が見え、上へスワイプして離すと使えます。"},
};

// Returns the node, so that a part can be built and hidden within the initializer of a view.
Node& Hidden(Node& node) {
  node.SetActive(false);
  return node;
}

Text& AddTally(Node& panel, float y, std::string caption, TexturePtr icon) {
  Node& row = AddPanel(panel, {24, y, -24, 64}, PanelStyle::Inset);
  AddPicture(row, {10, 8, 48, 48}, std::move(icon));
  AddLabel(row, {66, 0, 110, 0}, std::move(caption), {.font = Font::Bold, .align = Align::Left, .color = theme::kGold});
  // The value starts empty; `ClearAnim` counts it up later.
  return AddLabel(row, {310, 0, -16, 0}, {}, {.size = 30, .font = Font::Bold, .align = Align::Right});
}

/// Gives its back. The grid is drawn `scale` times its size, and its cards stand `spacing` apart.
Node& AddWonCard(Node& grid, Services& services, const ConceptField& card, float scale, float spacing) {
  // A long name may reach halfway into the gap to the next card.
  const float room = kCardSize.x + spacing / 2;
  const Area area{0, 0, kCardSize.x, kCardSize.y};
  Node& cell = AddGroup(grid, "Card", area);
  AddPicture(cell, {}, services.assets.GetSpriteFromOneBundle(fmt::format("concept{}", card.concept_id), true));
  // Shown for their names, which the picture letters too small at this size.
  AddCardName(cell, area, services.data.concept_title(card.concept_id), card.rare, scale, room);
  if (card.mp > 0) {
    AddLabel(cell, {76, 120, 30, 28}, std::to_string(card.mp),
             {.size = theme::kSmall, .font = Font::Bold, .outlined = true});
  } else {
    AddPassiveMark(cell, area, scale);
  }
  // The refresh after the report may or may not have put the won card among the owned ones.
  // Leaving out its own `id` keeps it from counting as an earlier copy of itself.
  const auto is_another_copy = [&card](const ConceptRef& owned) {
    return owned->concept_id == card.concept_id && owned->id != card.id;
  };
  if (std::ranges::none_of(services.data.concepts, is_another_copy)) AddBadge(cell, {0, 0, 56, 22}, "NEW");
  // Added last, so it covers the card. `TurnCard` hides this node and scales its parent, the cell,
  // so the back must remain a direct child of the cell.
  return AddPicture(cell, {}, services.assets.Ui("card_back")).node();
}

/// In centred rows, and the larger the fewer they are. Gives their backs.
std::vector<Node*> AddWonCards(Node& panel, GameController& game) {
  // Indexed by the number of cards: one card is drawn at 1.9 and three at 1.35. The entry for 0
  // keeps an empty result from dividing by zero rows below.
  constexpr std::array kScaleByCount = {1.0f, 1.9f, 1.8f, 1.35f};
  constexpr float kSpacing = 8;
  const std::vector<ConceptRef>& cards = game.data.gacha_concepts;
  // Rounds up: 5 cards give (5 + 3) / 4 = 2 rows.
  const auto rows = static_cast<float>((cards.size() + kCardsInARow - 1) / kCardsInARow);
  const float pitch = kCardSize.y + theme::kGap;
  // From 4 to 8 cards the scale is 1; 9 cards need 3 rows and shrink to two thirds, so the table
  // keeps the height of two rows.
  const float scale = cards.size() < kScaleByCount.size() ? kScaleByCount[cards.size()] : std::min(1.0f, 2.0f / rows);
  Node& table = AddGroup(panel, "Cards", {0, 574 - rows * pitch / 2, 0, rows * pitch});
  table.SetLocalScale(scale);

  std::vector<Node*> backs;
  Node* row = nullptr;
  for (const ConceptRef& card : cards) {
    // A row is begun before cards 1, 5, 9 and so on. `child_count` is read before the new row is
    // added, so it is that row's index: 1 for the fifth card, one pitch down.
    if (backs.size() % kCardsInARow == 0) {
      const Area area{0, pitch * static_cast<float>(table.child_count()), 0, pitch};
      row = &AddStack(table, "Row", area, {.columns = LayoutRules::kOneRow, .spacing = kSpacing, .fit = false});
    }
    backs.push_back(&AddWonCard(*row, game.services, *card, scale, kSpacing));
  }
  // The backs keep the order of `gacha_concepts`, on which `ClearAnim` relies to tell chest cards
  // from those of the first clear.
  return backs;
}

}  // namespace

Routine CurtainView::Close(Component& host) const {
  Widget& sheet = WidgetOf(root);
  // Made transparent before it is switched on, so that the curtain does not flash up at full
  // strength. The announcement is hidden as well, so `Announce` has to come after `Close`.
  sheet.alpha = 0.0f;
  announcement.SetActive(false);
  root.SetActive(true);
  co_await TweenFloat(host, 0.0f, 1.0f, 1.0f, [&sheet](float alpha) { sheet.alpha = alpha; });
}

void CurtainView::Announce(std::string quest_title, std::string stage_text) const {
  title.SetText(std::move(quest_title));
  stage.SetText(std::move(stage_text));
  announcement.SetActive(true);
}

CurtainView AddCurtain(Node& screen) {
  Node& root = Hidden(AddDim(screen, "Curtain", 1.0f));
  Node& announcement = AddGroup(root, "Stage");
  AddIcon(announcement, {238, 330, 64, 64}, Icon::Stairs, theme::kDarkGold);
  AddDivider(announcement, 476, 60);
  return {root, announcement, AddHeading(announcement, {20, 410, -20, 56}, {}, 34),
          AddHeading(announcement, {20, 490, -20, 44}, {})};
}

// The counts are read on each opening, since gems may have been spent or bought since the panel
// was built.
void ContinueView::Show(const Data& data) const {
  all_gems.SetText(std::to_string(data.get_all_gem()));
  paid_gems.SetText(std::to_string(data.charge_gem));
  free_gems.SetText(std::to_string(data.free_gem));
  root.SetActive(true);
}

ContinueView AddContinuePanel(Node& screen, GameController& game) {
  const Modal modal = AddModal(screen, "Continue", {468, 470}, "コンティニュー");
  AddPicture(modal.panel, {36, 90, 88, 88}, game.services.assets.Ui("gem"));
  AddLabel(modal.panel, {136, 86, -24, 96},
           fmt::format("力尽きてしまった…\nスカルジェム{}個で、\nHPを全回復して復活できます。",
                       game.data.rules.prices.revive_gems),
           {.align = Align::Left});
  AddButton(modal.panel, {32, 384, 192, 56}, "リタイア", [&game] { Retire(game); }, {.style = ButtonStyle::Danger});
  AddButton(modal.panel, {244, 384, 192, 56}, "復活する", [&game] { Continue(game); });
  // The view is filled by position, so these fields must stay in the order of its members: all
  // gems, paid, free.
  return {modal.root, AddField(modal.panel, {32, 200, -32, 52}, "所持スカルジェム"),
          AddField(modal.panel, {72, 262, -32, 44}, "有償"), AddField(modal.panel, {72, 314, -32, 44}, "無償")};
}

MenuView AddMenu(Node& screen, GameController& game) {
  // The panel does not exist yet when its own close action is made, so the action finds it by name
  // when pressed. The name must match the one given to `AddModal`.
  const auto close = [&screen] { screen.Find("QuestMenu")->SetActive(false); };
  const Modal modal = AddModal(screen, "QuestMenu", {468, 320}, "メニュー", close);
  // A tutorial quest cannot be given up, so the button is there but does not react.
  AddButton(modal.panel, {32, 234, 192, 56}, "リタイア", [&game] { Retire(game); },
            {.style = ButtonStyle::Danger, .icon = Icon::Flag})
      .SetInteractable(!game.in_tutorial_quest());
  AddButton(modal.panel, {244, 234, 192, 56}, "閉じる", close,
            {.style = ButtonStyle::Secondary, .sound = UiSound::Cancel});

  return {modal.root, AddLabel(modal.panel, {24, 88, -24, 52}, {}, {.size = theme::kLarge, .font = Font::Bold}),
          AddField(modal.panel, {32, 154, -32, 52}, "フロア")};
}

FullLogView AddFullLog(Node& screen) {
  const Modal modal =
      AddModal(screen, "FullLog", {500, 760}, "ログ", [&screen] { screen.Find("FullLog")->SetActive(false); });
  ScrollView& list = AddScrollList(modal.panel, {20, 82, -24, -24}, 6);
  // The note belongs to the panel and is no row of the list, so it has to be shown and hidden
  // separately.
  Text& empty_note = AddLabel(modal.panel, {20, 330, -24, 40}, "まだログはありません。", {.color = theme::kMutedText});
  return {modal.root, list, empty_note.node()};
}

void AddControlsHelp(Node& parent) {
  // One step below the dialogs, so that they appear over the help. OK destroys the whole canvas,
  // and the help is built anew when it is wanted again.
  Node& canvas = AddCanvas(parent, "Tutorial", theme::kDialogDepth - 1);
  const Modal modal = AddModal(canvas, "Controls", {484, 640}, "ダンジョンの歩き方");
  // The exchange hands out the current `y` and moves on by 114, so the rows stand at 88, 202, 316
  // and 430. The last ends at 534, above the button at 556; a fifth row would run into it.
  for (float y = 88; const Control& control : kControls) {
    Node& row = AddPanel(modal.panel, {24, std::exchange(y, y + 114), -24, 104}, PanelStyle::Inset);
    AddIcon(row, {16, 24, 56, 56}, control.icon);
    AddHeading(row, {88, 8, -12, 32}, control.title, 22, Align::Left);
    AddLabel(row, {88, 42, -12, -6}, control.text, {.size = 18, .align = Align::TopLeft});
  }
  AddButton(modal.panel, {142, 556, 200, 56}, "OK", [&canvas] { canvas.Destroy(); });
  modal.root.SetActive(true);
}

void AddClearBanner(Node& screen, GameController& game) {
  Node& root = AddDim(screen, "ClearBanner", 0.0f);
  Node& banner = AddGroup(root, "Banner", {0, 90, 0, 220});
  Image& rays = AddPicture(banner, {20, -140, 500, 500}, game.services.assets.Ui("rays"));
  rays.color = theme::kGold.WithAlpha(0.55f);
  rays.node().Add<Rotate>();
  AddPicture(banner, {230, 0, 80, 80}, game.services.assets.Ui("crown"));
  AddHeading(banner, {0, 74, 0, 84}, "QUEST CLEAR", 60);
  AddLabel(banner, {20, 160, -20, 40}, game.data.dungeon_info.title,
           {.size = theme::kLarge, .font = Font::Bold, .outlined = true});
  // Starts at nothing, waits half a second and grows a little past full size before it settles. It
  // is done after 1.2 seconds, well within the first wait of `Celebrate`.
  banner.SetLocalScale(0.0f);
  TweenScale(game, banner, Vec3(1.0f), 0.7f).SetDelay(0.5f).SetEase(Ease::OutBack);
}

void AddGameOver(Node& screen, GameController& game) {
  Node& root = AddDim(screen, "GameOver", 0.82f);
  Text& words = AddLabel(root, {0, 370, 0, 100}, "GAME OVER",
                         {.size = 68, .font = Font::Serif, .color = {1, 0, 0, 0}, .outlined = true});
  // Only the opacity is animated; the words start as fully transparent red. The button below does
  // not wait for the 3 seconds.
  TweenFloat(game, 0.0f, 1.0f, 3.0f, [&words](float alpha) { words.color.a = alpha; });
  AddDivider(root, 484, 80);
  AddButton(root, {150, 560, 240, 60}, "ホームへ", [&game] { QuestFinish(game); },
            {.style = ButtonStyle::Secondary, .icon = Icon::Home});
}

ResultView AddResult(Node& screen, GameController& game) {
  AssetManager& assets = game.services.assets;
  Node& root = AddBackdrop(screen, "Result", assets.Ui("bg_result"));
  AddHeading(root, {0, 20, 0, 64}, "RESULT", 48);
  Node& panel = AddPanel(root, {16, 96, -16, 764});
  AddHeading(panel, {30, 16, -30, 42}, game.data.dungeon_info.title, 26);
  AddDivider(panel, 66);

  AddSection(panel, {24, 366, -24, 30}, "手に入れた概念");
  // Without cards `AddWonCards` still adds an empty table and returns no backs, so the turning
  // loops in `ClearAnim` have nothing to do.
  if (game.data.gacha_concepts.empty())
    AddLabel(panel, {24, 520, -24, 60}, "概念は見つかりませんでした", {.color = theme::kMutedText});
  std::vector<Node*> backs = AddWonCards(panel, game);

  Node& rank = AddPanel(panel, {24, 236, -24, 112}, PanelStyle::Inset);
  AddLabel(rank, {200, 14, 150, 36}, "次のランクまで", {.size = 17, .align = Align::Right, .color = theme::kMutedText});
  // The initializers run in the order written, which is also the order in which the nodes are
  // added. The rank-up badge therefore comes after the gauge that it overlaps. The texts start
  // empty, and the hidden parts wait for `ClearAnim` to switch them on.
  return {.souls = AddTally(panel, 84, "ソウル", assets.Ui("soul")),
          .formula = AddLabel(panel, {170, 84, 170, 64}, {}, {.align = Align::Right, .color = theme::kMutedText}),
          .experience = AddTally(panel, 160, "経験値", assets.Ui("star")),
          .rank = AddHeading(rank, {16, 12, 190, 40}, {}, 28, Align::Left),
          .to_next = AddLabel(rank, {352, 14, -16, 36}, {},
                              {.size = theme::kLarge, .font = Font::Bold, .align = Align::Right}),
          .bar = AddGauge(rank, {16, 68, -16, 24}, theme::kCyan),
          // It celebrates rather than labels, and is read from afar.
          .rank_up = Hidden(AddBadge(rank, {150, 60, 160, 40}, "RANK UP!", theme::kAmber, theme::kBody).node()),
          .first_clear = Hidden(AddBadge(panel, {334, 358, 150, 32}, Glyph(Icon::Crown) + " 初回クリア").node()),
          .proceed = Hidden(AddButton(root, {150, 878, 240, 60}, "次へ", [&game] { QuestClearFinish(game); }).node()),
          .card_backs = std::move(backs)};
}

}  // namespace cd::dungeon
