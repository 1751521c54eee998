/*
 * Fetches a page, parses it on a worker and rebuilds its blocks as widgets in a scroll list.
 * `Load` and taps on links both pass through `Open`, which hands addresses outside `home_` to the
 * device and starts `Fetch` for the others. Each new fetch first ends the one before it.
 */
#include "shell/web/web_view.h"

#include "platform/url.h"
#include "ui/motion.h"

namespace cd {
namespace {

constexpr float kTextSize = 18;
/// A news page is text: a longer reply is no page that the view is meant to show, and it would take long to read.
constexpr std::size_t kLargestPage = 512U << 10;

TextStyle StyleOf(WebBlock::Kind kind) {
  switch (kind) {
    case WebBlock::Kind::Title: return {theme::kHeading, Font::Bold, Align::TopLeft, theme::kPaleGold};
    case WebBlock::Kind::Heading: return {theme::kBody, Font::Bold, Align::TopLeft, theme::kGold};
    default: return {.size = kTextSize, .align = Align::TopLeft};
  }
}

}  // namespace

void WebView::OnCreated() {
  page_ = &AddScrollList(*this, {});
  const Vec2 middle = WidgetOf(node()).size() / 2.0f;
  spinner_ = &AddIcon(*this, {middle.x - 28, middle.y - 28, 56, 56}, Icon::Refresh).node();
  spinner_->Add<Rotate>(1.0f);
  failure_ = &AddLabel(*this, {}, "ページを読み込めませんでした。", {.color = theme::kMutedText}).node();
  Stop();
}

// `home_` is set before `Open` tests against it. Links opened later leave it alone, so they are
// still judged by the page first loaded.
void WebView::Load(std::string url) {
  home_ = std::move(url);
  Open(home_);
}

void WebView::Stop() {
  StopAllRoutines();
  spinner_->SetActive(false);
  failure_->SetActive(false);
}

void WebView::Open(const std::string& url) {
  if (!IsWithin(url, home_)) {
    platform_.device.OpenAddress(url);
    return;
  }
  // Without this, an earlier fetch still waiting would add its blocks to the same list.
  Stop();
  Start(Fetch(url));
}

// Takes the address by value: a tapped link's string belongs to its button's handler, and clearing
// the page removes that button.
Routine WebView::Fetch(std::string url) {
  page_->Clear();
  spinner_->SetActive(true);
  const auto exchange = platform_.http.Send({.url = url, .reply_limit = kLargestPage});
  co_await Until([&exchange] { return exchange->done; });
  std::optional<std::vector<WebBlock>> blocks;
  if (exchange->ok()) {
    // Off the frame, since even a page of fitting size and depth takes a while to parse.
    Job<std::optional<std::vector<WebBlock>>> reading =
        platform_.workers.Run([html = exchange->body, url] { return ParseWebPage(html, url); });
    // The job holds its own copies of the body and the address, so `Stop` may end this routine
    // while it waits.
    co_await Until([&reading] { return reading.ready(); });
    blocks = reading.Take();
  }
  spinner_->SetActive(false);
  // A failed exchange and an unreadable page both leave `blocks` without a value; a page with no
  // blocks still counts as loaded.
  failure_->SetActive(!blocks);
  if (blocks) Show(*blocks);
}

void WebView::Show(const std::vector<WebBlock>& blocks) {
  for (const WebBlock& block : blocks) {
    if (block.kind == WebBlock::Kind::Link) {
      AddButton(page_->content(), {0, 0, -24, 44}, block.text, [this, address = block.address] { Open(address); },
                {.style = ButtonStyle::Secondary, .icon = Icon::Link});
      continue;
    }
    if (block.kind == WebBlock::Kind::Heading) AddDivider(page_->content(), 0);
    const std::string bullet = block.kind == WebBlock::Kind::ListItem ? "・" : "";
    AddLabel(page_->content(), {0, 0, -24, 24}, bullet + block.text, StyleOf(block.kind)).GrowWithText();
  }
}

}  // namespace cd
