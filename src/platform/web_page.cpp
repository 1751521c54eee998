#include "platform/web_page.h"

#include <optional>
#include <span>
#include <utility>

#include <gumbo.h>

#include "engine/core/text.h"
#include "platform/url.h"

namespace cd {
namespace {

using Kind = WebBlock::Kind;

constexpr int kDeepestElement = 64;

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

std::vector<WebBlock> ParseWebPage(const std::string& html, const std::string& page_address) {
  GumboOutput* document = gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size());
  std::vector<WebBlock> blocks = PageReader(page_address).Read(*document->root);
  gumbo_destroy_output(&kGumboDefaultOptions, document);
  return blocks;
}

}  // namespace cd
