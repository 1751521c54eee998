/*
 * Drives the last tab: its menu entries either swap in one of the tab's own panels or hand over to
 * dialogs and services elsewhere. BuildOptionView creates the widgets and receives callbacks that
 * lead back here. The sound, help and gallery panels are filled when they are opened, so they show
 * the current save and progress. Volumes are addressed by a channel index that kChannels and the
 * view's controls share.
 */
#include "home/menu/option_tab.h"

#include "data/save_keys.h"
#include "home/menu/account_link.h"
#include "home/menu/gem_services.h"
#include "home/menu/news_panel.h"
#include "home/menu/support.h"

namespace cd::home {
namespace {

struct Channel {
  std::string_view key;
  void (SoundManager::*apply)(float);
};
// The order must match the captions in AddVolumes, since both are indexed by channel.
constexpr std::array<Channel, kVolumeCount> kChannels{
    {{save_bgm, &SoundManager::SetBGM}, {save_voice, &SoundManager::SetVoice}, {save_se, &SoundManager::SetSE}}};

struct GalleryEntry {
  int gallery_story_id;
  /// Its clear unlocks the story.
  int gallery_quest_id;
};
constexpr GalleryEntry kGallery[] = {{1, 1},  {2, 5},  {3, 10},  {4, 15},  {5, 25},  {6, 35},  {7, 45},
                                     {8, 50}, {9, 60}, {10, 70}, {11, 80}, {12, 90}, {13, 100}};

}  // namespace

// The callbacks capture this, so the tab must stay at its address once built.
OptionTab::OptionTab(HomeController& home)
    : home_(home),
      services_(home.services),
      view_(BuildOptionView(home, Entries(), [this](int channel, float value) { ChangeVolume(channel, value); })) {}

std::vector<MenuEntry> OptionTab::Entries() {
  return {
      {"ギャラリー", "icon_gallery", [this] { Gallery(); }},
      {"お知らせ", "icon_news", [this] { home_.news().Information(); }},
      {"サウンド", "icon_sound", [this] { Option(); }},
      {"スタミナ回復", "stamina", [this] { MenuRecoveryStamina(home_); }},
      {"所持数拡張", "icon_storage", [this] { MenuExtendStorage(home_); }},
      {"アカウント連携", "icon_link", [this] { FacebookAuthentication(home_); }},
      {"ヘルプ", "icon_help", [this] { Help(); }},
      {"お問い合わせ", "icon_mail", [this] { Contact(services_); }},
      {"タイトルへ", "icon_title", [this] { GoTitle(); }},
  };
}

void OptionTab::Option() {
  SwapPanels(view_.menu, view_.sound);
  for (int channel = 0; channel < kVolumeCount; ++channel) {
    // A channel that has no saved value starts at full volume.
    const float volume = services_.data.save().Load<float>(kChannels[channel].key).value_or(SoundManager::kFullVolume);
    view_.volumes[channel].slider.SetValue(volume);
    view_.volumes[channel].value.SetText(fmt::format("{}", volume));
  }
}

void OptionTab::ChangeVolume(int channel, float value) {
  view_.volumes[channel].value.SetText(fmt::format("{}", value));
  services_.data.save().Save(kChannels[channel].key, value);
  (services_.sound.*kChannels[channel].apply)(value);
}

void OptionTab::Help() {
  SwapPanels(view_.menu, view_.help);
  view_.user_id.SetText("ユーザーID:" + services_.data.save().Load<std::string>(save_viewer_id).value_or(""));
}

void OptionTab::Gallery() {
  SwapPanels(view_.menu, view_.gallery.root);
  view_.gallery.Reset("ギャラリー");
  int row = 0;
  for (; row < std::ssize(kGallery); ++row) {
    // Stops at the first quest not yet cleared: with quests 1, 5 and 15 cleared but not 10, rows
    // for stories 1 and 2 appear and story 4 stays hidden.
    if (std::ranges::count(services_.data.clear_dungeons, kGallery[row].gallery_quest_id) == 0) break;
    AddTitledRow(
        view_.gallery.list.content(), services_.assets.Ui("icon_gallery"), row % 2 == 1,
        fmt::format("ストーリー{}", row + 1), [this, row] { GallerySelect(row); }, UiSound::None);
  }
  // row is now the number of rows added.
  view_.gallery_note.SetActive(row == 0);
}

void OptionTab::GallerySelect(int row) {
  services_.dialogs.Ask("確認", fmt::format("ストーリー{}を再生しますか？", row + 1), [this, row] {
    // Both fields are set before the scene change, so they are in place when the story scene
    // starts.
    services_.data.story_id = kGallery[row].gallery_story_id;
    services_.data.fromscene = FromScene::Gallery;
    home_.GoScene(kStoryScene);
  });
}

void OptionTab::GoTitle() {
  services_.dialogs.Ask("確認", "タイトルに戻りますか？", [this] { home_.GoScene(kTitleScene); });
}

}  // namespace cd::home
