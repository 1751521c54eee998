// The maker's news page, in a panel over whatever tab is on show.
#pragma once

#include "shell/services.h"
#include "shell/web/web_view.h"

namespace cd::home {

class NewsPanel {
 public:
  NewsPanel(Node& parent, Services& services);

  /// Empty on a system that is too old to show the page.
  const std::string& info_url() const { return info_url_; }
  void Information();

 private:
  void InformationClose();

  std::string info_url_;
  Modal modal_;
  WebView& web_view_;
};

}  // namespace cd::home
