#include "platform/web_page.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include <gumbo.h>

#include "engine/core/text.h"
#include "platform/url.h"

namespace cd {
namespace {

using Kind = WebBlock::Kind;

constexpr int kDeepestElement = 64;

// The HTML parser's work for each tag grows with the number of open elements, and each of its errors keeps a copy of
// them: a page of 30,000 nested elements took 4 s, and one of 100,000 more than 20 GB. A page that may open more
// than this many at once is not read.
constexpr std::size_t kMostOpenElements = 256;

constexpr std::string_view kEmptyElements[] = {"area", "base", "br",    "col",    "embed", "hr",  "img",   "input",
                                               "link", "meta", "param", "source", "track", "wbr", "keygen"};
/// Elements that an element of the same name closes when it begins inside them.
constexpr std::string_view kSiblingElements[] = {"p", "li", "dt", "dd", "option", "tr", "td", "th"};
/// Elements that the parser may open again after an element around them has ended.
constexpr std::string_view kFormattingElements[] = {"a",    "b", "big",   "code",   "em",     "font", "i",
                                                    "nobr", "s", "small", "strike", "strong", "tt",   "u"};

bool IsAmong(std::string_view name, std::span<const std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

/// Whether the page keeps no more than `kMostOpenElements` elements open, give or take the few that the parser adds of
/// itself. A formatting element counts as open until its own end tag, since the parser may open it again.
bool OpensFewEnoughElements(std::string_view html) {
  std::vector<std::string> open;
  std::size_t formatting = 0;
  for (std::size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
    const bool end = at + 1 < html.size() && html[at + 1] == '/';
    const std::size_t name_at = at + (end ? 2 : 1);
    std::size_t name_end = name_at;
    while (name_end < html.size() && std::isalnum(static_cast<unsigned char>(html[name_end]))) ++name_end;
    if (name_end == name_at || !std::isalpha(static_cast<unsigned char>(html[name_at]))) continue;
    const std::string name = ToLower(html.substr(name_at, name_end - name_at));
    if (IsAmong(name, kFormattingElements)) {
      formatting = end ? formatting - std::min<std::size_t>(formatting, 1) : formatting + 1;
    } else if (end) {
      if (const auto last = std::ranges::find(open.rbegin(), open.rend(), name); last != open.rend()) {
        open.erase(std::prev(last.base()), open.end());
      }
    } else if (!IsAmong(name, kEmptyElements) &&
               !(IsAmong(name, kSiblingElements) && !open.empty() && open.back() == name)) {
      open.push_back(name);
    }
    if (open.size() + formatting > kMostOpenElements) return false;
  }
  return true;
}

std::optional<Kind> BlockKind(GumboTag tag) {
  switch (tag) {
    case GUMBO_TAG_H1: return Kind::Title;
    case GUMBO_TAG_H2:
    case GUMBO_TAG_H3:
    case GUMBO_TAG_H4: return Kind::Heading;
    case GUMBO_TAG_P:
    case GUMBO_TAG_DIV: return Kind::Paragraph;
    case GUMBO_TAG_LI: return Kind::ListItem;
    case GUMBO_TAG_A: return Kind::Link;
    default: return std::nullopt;
  }
}

class PageReader {
 public:
  explicit PageReader(std::string address) : address_(std::move(address)) {}

  std::vector<WebBlock> Read(const GumboNode& root) {
    Visit(root, 0);
    BeginBlock({});
    return std::move(blocks_);
  }

 private:
  void Visit(const GumboNode& node, int depth) {
    if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE) AddText(node.v.text.text);
    if (node.type != GUMBO_NODE_ELEMENT || depth > kDeepestElement) return;
    const GumboElement& element = node.v.element;
    if (element.tag == GUMBO_TAG_HEAD || element.tag == GUMBO_TAG_SCRIPT || element.tag == GUMBO_TAG_STYLE) return;
    if (element.tag == GUMBO_TAG_BR) open_.text += '\n';

    const std::optional<Kind> kind = BlockKind(element.tag);
    const WebBlock around{.kind = open_.kind, .address = open_.address};
    if (kind) {
      const GumboAttribute* target = kind == Kind::Link ? gumbo_get_attribute(&element.attributes, "href") : nullptr;
      BeginBlock({.kind = *kind, .address = target ? ResolveUrl(address_, target->value) : ""});
    }
    for (const void* child : std::span(element.children.data, element.children.length)) {
      Visit(*static_cast<const GumboNode*>(child), depth + 1);
    }
    if (kind) BeginBlock(around);
  }

  void AddText(std::string_view text) {
    for (const char c : text) {
      if (!Trim({&c, 1}).empty()) {
        open_.text += c;
      } else if (!open_.text.ends_with(' ')) {
        open_.text += ' ';
      }
    }
  }

  void BeginBlock(WebBlock next) {
    WebBlock finished = std::exchange(open_, std::move(next));
    finished.text = std::string(Trim(finished.text));
    if (!finished.text.empty()) blocks_.push_back(std::move(finished));
  }

  std::string address_;
  WebBlock open_;
  std::vector<WebBlock> blocks_;
};

}  // namespace

std::optional<std::vector<WebBlock>> ParseWebPage(const std::string& html, const std::string& page_address) {
  if (!OpensFewEnoughElements(html)) return std::nullopt;
  GumboOptions options = kGumboDefaultOptions;
  options.max_errors = 0;  // Nothing reads them.
  GumboOutput* document = gumbo_parse_with_options(&options, html.data(), html.size());
  std::vector<WebBlock> blocks = PageReader(page_address).Read(*document->root);
  gumbo_destroy_output(&options, document);
  return blocks;
}

}  // namespace cd
