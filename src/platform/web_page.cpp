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
/// Elements whose text runs to their own end tag, whatever it holds.
constexpr std::string_view kTextElements[] = {"iframe", "noembed",  "noframes", "script",
                                              "style",  "textarea", "title",    "xmp"};
/// An element whose text runs to the end of the page.
constexpr std::string_view kLastElement = "plaintext";
/// Elements whose content is read as drawings or formulas, in which the elements above hold markup again.
constexpr std::string_view kForeignElements[] = {"svg", "math"};
/// Elements that an end tag of another name does not reach past: the parser ignores such an end tag.
constexpr std::string_view kSpecialElements[] = {"address",
                                                 "applet",
                                                 "area",
                                                 "article",
                                                 "aside",
                                                 "base",
                                                 "basefont",
                                                 "bgsound",
                                                 "blockquote",
                                                 "body",
                                                 "br",
                                                 "button",
                                                 "caption",
                                                 "center",
                                                 "col",
                                                 "colgroup",
                                                 "dd",
                                                 "details",
                                                 "dir",
                                                 "div",
                                                 "dl",
                                                 "dt",
                                                 "embed",
                                                 "fieldset",
                                                 "figcaption",
                                                 "figure",
                                                 "footer",
                                                 "form",
                                                 "frame",
                                                 "frameset",
                                                 "h1",
                                                 "h2",
                                                 "h3",
                                                 "h4",
                                                 "h5",
                                                 "h6",
                                                 "head",
                                                 "header",
                                                 "hgroup",
                                                 "hr",
                                                 "html",
                                                 "iframe",
                                                 "img",
                                                 "input",
                                                 "keygen",
                                                 "li",
                                                 "link",
                                                 "listing",
                                                 "main",
                                                 "marquee",
                                                 "menu",
                                                 "meta",
                                                 "nav",
                                                 "noembed",
                                                 "noframes",
                                                 "noscript",
                                                 "object",
                                                 "ol",
                                                 "p",
                                                 "param",
                                                 "plaintext",
                                                 "pre",
                                                 "script",
                                                 "search",
                                                 "section",
                                                 "select",
                                                 "source",
                                                 "style",
                                                 "summary",
                                                 "table",
                                                 "tbody",
                                                 "td",
                                                 "template",
                                                 "textarea",
                                                 "tfoot",
                                                 "th",
                                                 "thead",
                                                 "title",
                                                 "tr",
                                                 "track",
                                                 "ul",
                                                 "wbr",
                                                 "xmp",
                                                 "mi",
                                                 "mo",
                                                 "mn",
                                                 "ms",
                                                 "mtext",
                                                 "annotation-xml",
                                                 "foreignobject",
                                                 "desc"};
/// Elements that the end tag of a special element does not reach past.
constexpr std::string_view kScopeElements[] = {"applet", "caption", "html",   "table",   "td",
                                               "th",     "marquee", "object", "template"};

bool IsAmong(std::string_view name, std::span<const std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

struct Tag {
  std::string name;  ///< In lower case.
  bool end = false;
  bool closes_itself = false;  ///< Written with "/>", which ends an element only in a drawing or a formula.
};

/// Reads the tags of a page as the HTML tokenizer does, so that what stands in a comment, in an attribute's value or in
/// the text of a script is not taken for a tag.
class TagScanner {
 public:
  explicit TagScanner(std::string_view html) : html_(html) {}

  /// The next start or end tag, or none at the end of the page, where an unfinished tag is dropped.
  std::optional<Tag> Next() {
    while ((at_ = html_.find('<', at_)) != std::string_view::npos) {
      ++at_;
      if (html_.substr(at_).starts_with("!--")) {
        SkipComment();
      } else if (html_.substr(at_).starts_with("!") || html_.substr(at_).starts_with("?")) {
        SkipPast('>');
      } else if (std::optional<Tag> tag = ReadTag()) {
        return tag;
      }
    }
    at_ = html_.size();
    return std::nullopt;
  }

  /// Passes over the text of an element that has just begun, up to its end tag.
  void SkipText(std::string_view name) {
    for (; (at_ = html_.find("</", at_)) != std::string_view::npos; ++at_) {
      const std::size_t after = at_ + 2 + name.size();
      if (after < html_.size() && ToLower(html_.substr(at_ + 2, name.size())) == name &&
          (IsSpace(html_[after]) || html_[after] == '/' || html_[after] == '>')) {
        return;
      }
    }
    at_ = html_.size();
  }

 private:
  /// Passes over a comment, which ends at "-->" or "--!>", and also as "<!-->" or "<!--->" where it begins.
  void SkipComment() {
    for (std::size_t dashes = html_.find("--", at_ + 1); dashes != std::string_view::npos;
         dashes = html_.find("--", dashes + 1)) {
      const std::string_view after = html_.substr(dashes + 2);
      if (after.starts_with(">") || after.starts_with("!>")) {
        at_ = dashes + (after.starts_with(">") ? 3 : 4);
        return;
      }
    }
    at_ = html_.size();
  }

  void SkipPast(char c) {
    const std::size_t found = html_.find(c, at_);
    at_ = found == std::string_view::npos ? html_.size() : found + 1;
  }

  /// A tag whose "<" has been read, or none when the "<" is text or begins something that is no tag.
  std::optional<Tag> ReadTag() {
    const bool end = at_ < html_.size() && html_[at_] == '/';
    const std::size_t name_at = at_ + (end ? 1 : 0);
    if (name_at >= html_.size() || !std::isalpha(static_cast<unsigned char>(html_[name_at]))) {
      // "</>" is nothing, and "</" before anything else but a letter a comment up to the next ">".
      if (end) SkipPast('>');
      return std::nullopt;
    }
    at_ = name_at;
    while (at_ < html_.size() && !IsSpace(html_[at_]) && html_[at_] != '/' && html_[at_] != '>') ++at_;
    Tag tag{.name = ToLower(html_.substr(name_at, at_ - name_at)), .end = end};
    if (!SkipAttributes(tag.closes_itself)) return std::nullopt;
    return tag;
  }

  /// Passes over the attributes and the ">" that ends the tag; false when the page ends first.
  bool SkipAttributes(bool& closes_itself) {
    const auto ends_name = [](char c) { return IsSpace(c) || c == '/' || c == '>' || c == '='; };
    while (at_ < html_.size()) {
      const char c = html_[at_];
      if (c == '>') {
        ++at_;
        return true;
      }
      closes_itself = c == '/';
      if (IsSpace(c) || c == '/') {
        ++at_;
        continue;
      }
      // A name, of which a first "=" is a part.
      ++at_;
      while (at_ < html_.size() && !ends_name(html_[at_])) ++at_;
      while (at_ < html_.size() && IsSpace(html_[at_])) ++at_;
      if (at_ >= html_.size() || html_[at_] != '=') continue;
      ++at_;
      while (at_ < html_.size() && IsSpace(html_[at_])) ++at_;
      if (at_ < html_.size() && (html_[at_] == '"' || html_[at_] == '\'')) {
        const std::size_t close = html_.find(html_[at_], at_ + 1);
        if (close == std::string_view::npos) break;
        at_ = close + 1;
      } else {
        while (at_ < html_.size() && !IsSpace(html_[at_]) && html_[at_] != '>') ++at_;
      }
    }
    at_ = html_.size();
    return false;
  }

  std::string_view html_;
  std::size_t at_ = 0;
};

/// Ends the innermost open element called `name`, as far as the parser lets an end tag reach.
void End(std::vector<std::string>& open, const std::string& name) {
  const bool special = IsAmong(name, kSpecialElements);
  for (auto at = open.rbegin(); at != open.rend(); ++at) {
    if (*at == name) {
      open.erase(std::prev(at.base()), open.end());
      return;
    }
    if (special ? IsAmong(*at, kScopeElements) : IsAmong(*at, kSpecialElements)) return;
  }
}

/// Whether the page keeps no more than `kMostOpenElements` elements open, give or take the few that the parser adds of
/// itself. A formatting element counts as open until its own end tag, since the parser may open it again.
bool OpensFewEnoughElements(std::string_view html) {
  std::vector<std::string> open;
  std::size_t formatting = 0;
  std::size_t foreign = 0;
  TagScanner scanner(html);
  while (const std::optional<Tag> tag = scanner.Next()) {
    const std::string& name = tag->name;
    if (IsAmong(name, kFormattingElements)) {
      formatting = tag->end ? formatting - std::min<std::size_t>(formatting, 1) : formatting + 1;
    } else if (tag->end) {
      End(open, name);
      foreign = std::ranges::count_if(open, [](const std::string& at) { return IsAmong(at, kForeignElements); });
    } else if (!IsAmong(name, kEmptyElements) && !(foreign > 0 && tag->closes_itself) &&
               !(IsAmong(name, kSiblingElements) && !open.empty() && open.back() == name)) {
      open.push_back(name);
      foreign += IsAmong(name, kForeignElements) ? 1 : 0;
      if (IsAmong(name, kTextElements) && foreign == 0) scanner.SkipText(name);
      if (name == kLastElement && foreign == 0) return open.size() + formatting <= kMostOpenElements;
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
