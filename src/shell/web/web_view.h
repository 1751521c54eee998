// Shows a simple web page in a scroll list: headings, paragraphs, list items and links.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/web_page.h"
#include "ui/theme.h"

namespace cd {

class WebView : public Component {
 public:
  /// Fills its node's widget.
  explicit WebView(Platform& platform) : platform_(platform) {}
  void OnCreated() override;

  /// Fetches the page anew; the view must be shown. Links to pages below `url` open here, all others in the browser.
  void Load(std::string url);
  void Stop();

 private:
  void Open(const std::string& url);
  Routine Fetch(std::string url);
  void Show(const std::vector<WebBlock>& blocks);

  Platform& platform_;
  std::string home_;
  ScrollView* page_ = nullptr;
  Node* spinner_ = nullptr;
  Node* failure_ = nullptr;
};

}  // namespace cd
