#include "home/menu/news_panel.h"

namespace cd::home {
namespace {

constexpr int kLastLevelWithoutNews = 20;

}  // namespace

NewsPanel::NewsPanel(Node& parent, Services& services)
    : info_url_(services.dialogs.GetVersion() > kLastLevelWithoutNews ? services.platform.settings.news_url : ""),
      modal_(AddModal(parent, "News", {504, 800}, "お知らせ", [this] { InformationClose(); })),
      web_view_(AddGroup(modal_.panel, "Page", {22, 80, -22, -24}).Add<WebView>(services.platform)) {}

void NewsPanel::Information() {
  if (info_url_.empty()) return;
  modal_.root.SetActive(true);
  web_view_.Load(info_url_);
}

void NewsPanel::InformationClose() {
  web_view_.Stop();
  modal_.root.SetActive(false);
}

}  // namespace cd::home
