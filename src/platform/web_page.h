// The little of HTML that the news page needs: headings, paragraphs, list items and links.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cd {

struct WebBlock {
  enum class Kind { Title, Heading, Paragraph, ListItem, Link };

  Kind kind = Kind::Paragraph;
  std::string text;
  std::string address;  ///< A link's absolute target.

  bool operator==(const WebBlock&) const = default;
};

/// The page's text in reading order. A link is a block of its own; scripts, styles and pictures are left out. None for
/// a page whose elements nest too deeply to be read in good time.
std::optional<std::vector<WebBlock>> ParseWebPage(const std::string& html, const std::string& page_address);

}  // namespace cd
