/*
 * Lays out the last tab as four panels, of which the menu is the first and the other three lead
 * back to it through SwapPanels. BuildOptionView makes the panels and returns references to the
 * widgets that change later, while its caller supplies the actions and fills in the values. Help
 * texts are completed here from constants and the rules, so their numbers follow the game's
 * settings.
 */
#include "home/menu/option_view.h"

#include <cmath>

namespace cd::home {
namespace {

using namespace theme;

/// {slots}, {minutes} and {gems} stand for the numbers that the rules give.
constexpr std::pair<const char*, const char*> kHelpTopics[] = {
    {"クエスト",
     "行きたいマスをタップして進み、最後のフロアのゴールを目指します。こちらが1回行動するたびに、敵も1回行動します。"},
    {"概念",
     "クエストに{slots}枚まで持ち込めるカードです。使える回数はクエストごとに決まっています。"
     "長押しで詳細を確認できます。"},
    {"スタミナ",
     "クエストの出発に使い、{minutes}分ごとに1回復します。スカルジェム{gems}個で最大値分を回復することもできます。"},
    {"強化", "ソウルを使うとキャラクターのレベルが上がります。同じ概念を組み合わせると概念が覚醒します。"},
    {"住人", "クエストから戻ると、住人が遊びに来ることがあります。遊びに来た住人はメインクエストで使用できます。"},
    {"データの引き継ぎ", "アカウント連携をしておくと、別の端末のタイトル画面からゲームデータを引き継げます。"},
};

Node& AddMenu(HomeController& home, const std::vector<MenuEntry>& entries) {
  Node& menu = home.AddFirstPanel(HomeTab::Option, "Options");
  AddTitleBar(menu, "その他");
  // Nine entries in three columns make three rows: 3 * 186 + 2 * 14 = 586, which fits the height
  // of 600.
  Node& grid = AddStack(menu, "Entries", {16, 116, -16, 600}, {.columns = 3, .spacing = 14});
  for (const MenuEntry& entry : entries) {
    Button& button = AddCardButton(grid, {0, 0, 160, 186}, entry.caption, entry.action, UiSound::Decide);
    AddGlow(button, {16, 10, 128, 128}, kViolet);
    AddPicture(button, {32, 26, 96, 96}, home.services.assets.Ui(entry.icon));
    AddLabel(button, {6, 134, -6, 36}, entry.caption, {.font = Font::Bold});
  }
  return menu;
}

std::vector<VolumeControl> AddVolumes(Node& sound, const std::function<void(int, float)>& change) {
  // Same order as kChannels, because the position becomes the channel passed to change.
  constexpr std::pair<Icon, const char*> kCaptions[kVolumeCount] = {
      {Icon::Music, "BGM"}, {Icon::Microphone, "ボイス"}, {Icon::Volume, "効果音"}};
  Node& panel = AddPanel(sound, {20, 140, -20, 500});
  std::vector<VolumeControl> volumes;
  for (int channel = 0; const auto& [icon, caption] : kCaptions) {
    // Rows start at 34, 182 and 330, with 14 between them; the last ends at 464 of the panel's
    // 500.
    Node& row = AddPanel(panel, {26, 34 + 148 * channel, -26, 134}, PanelStyle::Inset);
    AddIcon(row, {20, 18, 36, 36}, icon);
    AddLabel(row, {66, 16, 200, 40}, caption, {.size = kLarge, .font = Font::Bold, .align = Align::Left});
    // channel is captured by value, since the loop goes on to change it, and change is copied
    // because the slider outlives this call.
    volumes.push_back({AddSlider(row, {24, 72, -24, 44}, fmt::format("Volume{}", channel), 0, SoundManager::kFullVolume,
                                 [change, channel](float value) { change(channel, value); }),
                       AddHeading(row, {300, 16, -24, 40}, {}, kHeading, Align::Right)});
    ++channel;
  }
  return volumes;
}

Text& AddHelp(Node& help, const rules::Rules& rules) {
  Node& topics = AddScrollList(help, {16, 68, -16, -84}).content();
  for (const auto& [title, words] : kHelpTopics) {
    // The pattern is chosen at run time, hence fmt::runtime, which moves format errors from
    // compile time to run time. A topic may use any of the named arguments or none, but a literal
    // brace in its text must be doubled.
    const std::string text =
        fmt::format(fmt::runtime(words), fmt::arg("slots", kPartySlots), fmt::arg("minutes", kStaminaInterval.count()),
                    fmt::arg("gems", rules.prices.refill_gems));
    // These two values place the body and also size its card: a text 61.3 high is rounded up to
    // 62, giving a card of 44 + 62 + 14 = 120.
    constexpr float kTextTop = 44;
    constexpr float kFoot = 14;
    Node& card = AddPanel(topics, {0, 0, 500, 136}, PanelStyle::Card);
    AddSection(card, {16, 10, -16, 28}, title);
    const Text& body = AddLabel(card, {16, kTextTop, -16, -kFoot}, text, {.size = 18, .align = Align::TopLeft});
    // Each card is as tall as its text, so that the gaps between them are even.
    WidgetOf(card).SetSize({500, kTextTop + std::ceil(body.PreferredSize().y) + kFoot});
  }
  return AddLabel(AddPanel(help, {20, 700, -20, 54}, PanelStyle::Glass), {12, 0, -12, 0}, {}, {.font = Font::Bold});
}

// Like the empty present box: a picture over the note.
Node& AddGalleryNote(HomeController& home, Node& gallery) {
  Node& note = AddGroup(gallery, "Empty", {0, 250, 0, 220});
  AddPicture(note, {0, 0, 0, 128}, home.services.assets.Ui("icon_gallery"));
  AddLabel(note, {16, 140, -16, 80}, "クエストをクリアすると、\n見たストーリーがここに並びます。",
           {.color = kMutedText, .outlined = true});
  return note;
}

}  // namespace

OptionView BuildOptionView(HomeController& home, const std::vector<MenuEntry>& entries,
                           const std::function<void(int channel, float value)>& change_volume) {
  Node& menu = AddMenu(home, entries);
  const auto back_from = [&menu](Node& panel) { return [&menu, &panel] { SwapPanels(panel, menu); }; };
  Node& sound = home.AddTabPanel(HomeTab::Option, "Sound");
  AddTitleBar(sound, "サウンド", back_from(sound));
  Node& help = home.AddTabPanel(HomeTab::Option, "Help");
  AddTitleBar(help, "ヘルプ", back_from(help));
  Node& gallery = home.AddTabPanel(HomeTab::Option, "Gallery");
  // Braced initialisers run in order, so the gallery's list panel is added before the note.
  return {
      .menu = menu,
      .sound = sound,
      .volumes = AddVolumes(sound, change_volume),
      .help = help,
      .user_id = AddHelp(help, home.services.data.rules),
      .gallery = AddListPanel(gallery, back_from(gallery)),
      .gallery_note = AddGalleryNote(home, gallery),
  };
}

}  // namespace cd::home
