#include "home/menu/news_panel.h"

#include "engine/ui/scroll_view.h"

namespace cd::home {
namespace {

constexpr int kLastLevelWithoutNews = 20;
constexpr Vec2 kPanelSize{504, 800};
constexpr Area kPage{22, 80, -22, -24};
constexpr float kFadeHeight = 44;

/// Melts the page's lowest lines into the panel while more of the page lies below, so that a line that the page's
/// edge cuts reads as one that goes on; at the page's end it clears and leaves the last line whole.
class PageFade : public Component {
 public:
  PageFade(const Node& page, Node& panel) : page_(page), panel_(panel) {}

  void LateUpdate() override {
    // The colour of the panel's own gradient behind the fade.
    const Bounds panel = WidgetOf(panel_).ScreenBounds();
    const Bounds fade = WidgetOf(node()).ScreenBounds();
    const float depth = (panel.max.y - fade.center().y) / std::max(1.0f, panel.size().y);
    const BoxStyle& ground = panel_.Get<Box>()->style;
    const Color behind = Lerp(ground.top, ground.bottom, std::clamp(depth, 0.0f, 1.0f));
    Box& box = *node().Get<Box>();
    box.style.top = behind.WithAlpha(0);
    box.style.bottom = behind;
    const ScrollView* list = page_.GetInChildren<ScrollView>();
    WidgetOf(node()).alpha = list && list->normalized_position() > 0.001f ? 1.0f : 0.0f;
  }

 private:
  const Node& page_;
  Node& panel_;
};

}  // namespace

NewsPanel::NewsPanel(Node& parent, Services& services)
    : info_url_(services.dialogs.GetVersion() > kLastLevelWithoutNews ? services.platform.settings.news_url : ""),
      modal_(AddModal(parent, "News", kPanelSize, "お知らせ", [this] { InformationClose(); })),
      web_view_(AddGroup(modal_.panel, "Page", kPage).Add<WebView>(services.platform)) {
  Box& fade = AddShape(modal_.panel, {kPage.x, kPanelSize.y + kPage.h - kFadeHeight, kPage.w, kFadeHeight}, Color(), 0);
  fade.node().name = "PageFade";
  fade.node().Add<PageFade>(web_view_.node(), modal_.panel);
}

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
