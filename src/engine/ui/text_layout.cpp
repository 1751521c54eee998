#include "engine/ui/text_layout.h"

#include <algorithm>
#include <charconv>
#include <span>

#include <unicode/utf8.h>

namespace cd {
namespace {

constexpr std::string_view kOpenTag = "<color=#";
constexpr std::string_view kCloseTag = "</color>";
constexpr float kSmallestSize = 6;
constexpr float kTolerance = 0.01f;
/// A paragraph's last line should be at least this wide, in multiples of the size: about four full-width letters.
constexpr float kShortestLastLine = 3.9f;

struct Letter {
  char32_t code = 0;
  std::optional<Color> color;
  float advance = 0;
  LineStart start = LineStart::Never;
};

/// Widths are in multiples of the font size.
struct Line {
  std::span<const Letter> letters;
  float width = 0;
};

std::optional<Color> ParseColor(std::string_view hex) {
  std::uint32_t value = 0;
  const char* end = hex.data() + hex.size();
  if (hex.size() != 6 || std::from_chars(hex.data(), end, value, 16).ptr != end) return {};
  return Color::Hex(value);
}

/// The length of the tag that `rest` starts with, or 0; the tag is applied to `colors`.
std::size_t ReadTag(std::string_view rest, std::vector<Color>& colors) {
  if (rest.starts_with(kCloseTag)) {
    if (!colors.empty()) colors.pop_back();
    return kCloseTag.size();
  }
  if (kOpenTag.starts_with(rest) || kCloseTag.starts_with(rest)) return rest.size();
  if (!rest.starts_with(kOpenTag)) return 0;
  const std::size_t end = rest.find('>');
  if (end == std::string_view::npos) return rest.size();
  const auto color = ParseColor(rest.substr(kOpenTag.size(), end - kOpenTag.size()));
  if (!color) return 0;
  colors.push_back(*color);
  return end + 1;
}

/// Calls `visit(code, bytes, color)` for each letter outside the tags.
void ForEachLetter(std::string_view text, const auto& visit) {
  std::vector<Color> colors;
  for (std::size_t at = 0; at < text.size();) {
    if (const std::size_t tag = text[at] == '<' && text.size() > 1 ? ReadTag(text.substr(at), colors) : 0) {
      at += tag;
      continue;
    }
    const std::size_t begin = at;
    UChar32 code = 0;
    U8_NEXT(text, at, text.size(), code);
    if (code < 0 || code == '\r') continue;
    visit(static_cast<char32_t>(code), text.substr(begin, at - begin),
          colors.empty() ? std::nullopt : std::optional(colors.back()));
  }
}

std::vector<Letter> ReadLetters(Fonts& fonts, std::string_view text, Font font) {
  std::vector<Letter> letters;
  ForEachLetter(text, [&](char32_t code, std::string_view, std::optional<Color> color) {
    letters.push_back({code, color, code == '\n' ? 0 : fonts.Advance(font, code)});
  });
  return letters;
}

bool IsDigit(char32_t code) { return (code >= U'0' && code <= U'9') || (code >= U'０' && code <= U'９'); }

/// Kana and the common ideographs: the letters that count what a number stands before, as in 20個, 3倍 or 2マス.
bool IsJapaneseLetter(char32_t code) {
  return (code >= 0x3041 && code <= 0x30FF) || (code >= 0x4E00 && code <= 0x9FFF);
}

/// Polite endings that the dictionary parts into two phrases, くだ|さい, しま|しょう and 寄せま|しょう, though each is
/// one word.
constexpr std::array<std::u32string_view, 4> kWholeEndings{U"ください", U"下さい", U"しましょう", U"ましょう"};

void MarkLineStarts(Fonts& fonts, std::span<Letter> letters) {
  std::u32string codes;
  for (const Letter& letter : letters) codes += letter.code;
  std::vector<LineStart> starts = fonts.LineStarts(codes);
  for (const std::u32string_view ending : kWholeEndings) {
    for (std::size_t at = codes.find(ending); at != std::u32string::npos; at = codes.find(ending, at + 1)) {
      for (std::size_t i = at + 1; i < at + ending.size(); ++i)
        starts[i] = std::min(starts[i], LineStart::WithinPhrase);
    }
  }
  for (std::size_t i = 0; i < letters.size(); ++i) {
    // The rules would let a number end a line and its counter start the next.
    const bool counts = i > 0 && IsDigit(letters[i - 1].code) && IsJapaneseLetter(letters[i].code);
    letters[i].start = counts ? LineStart::Never : starts[i];
  }
}

/// How far a line may cut into what is wider than the line itself.
enum class Cut {
  /// Into a phrase, where the strict rules let a line begin; a wider number or Latin word makes its line too wide.
  Phrase,
  /// Also into a number or a Latin word.
  Word,
};

Line MakeLine(std::span<const Letter> letters) {
  Line line{letters};
  for (const Letter& letter : letters) line.width += letter.advance;
  return line;
}

/// Lines break between phrases; one that is wider than the line is cut as far as `cut` allows.
std::vector<Line> BreakLines(std::span<const Letter> letters, float max_width, Cut cut) {
  std::vector<Line> lines;
  std::size_t begin = 0;
  std::size_t last_phrase = 0;
  std::size_t last_start = 0;
  float width = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (letters[i].code == '\n') {
      lines.push_back(MakeLine(letters.subspan(begin, i - begin)));
      begin = i + 1;
      width = 0;
      continue;
    }
    if (letters[i].start == LineStart::Phrase) last_phrase = i;
    if (letters[i].start != LineStart::Never) last_start = i;
    width += letters[i].advance;
    if (width <= max_width + kTolerance || letters[i].code == ' ') continue;
    std::size_t next = last_phrase > begin ? last_phrase : last_start;
    if (next <= begin && cut == Cut::Word) next = i;
    if (next <= begin) continue;
    std::size_t end = next;
    while (end > begin && letters[end - 1].code == ' ') --end;
    lines.push_back(MakeLine(letters.subspan(begin, end - begin)));
    begin = next;
    width = MakeLine(letters.subspan(begin, i + 1 - begin)).width;
  }
  lines.push_back(MakeLine(letters.subspan(begin)));
  return lines;
}

/// Top, Center and Bottom.
bool CentredAcross(Align align) { return static_cast<int>(align) % 3 == 1; }

/// How many of the lines begin inside a phrase.
std::ptrdiff_t CutPhrases(std::span<const Line> lines) {
  return std::ranges::count_if(lines, [](const Line& line) {
    return !line.letters.empty() && line.letters.front().start == LineStart::WithinPhrase;
  });
}

/// Narrows the lines for as long as they stay as many and cut no more phrases, so that the last is not left with a
/// letter or two.
void Balance(std::span<const Letter> letters, std::vector<Line>& lines) {
  for (;;) {
    const float narrower = std::ranges::max(lines, {}, &Line::width).width - 0.5f;
    std::vector<Line> tried = BreakLines(letters, narrower, Cut::Phrase);
    if (tried.size() != lines.size() || std::ranges::max(tried, {}, &Line::width).width > narrower + kTolerance ||
        CutPhrases(tried) > CutPhrases(lines)) {
      return;
    }
    lines = std::move(tried);
  }
}

/// Moves letters from a paragraph's second-to-last line down to its last until that is no longer a lone letter or two,
/// for as long as the line above stays the wider. The rest of the paragraph keeps its breaks, so the left edge and
/// the lines above read as before.
void FillLastLines(std::span<const Letter> letters, std::vector<Line>& lines, float max_width) {
  const auto begin_of = [&](const Line& line) {
    return static_cast<std::size_t>(line.letters.data() - letters.data());
  };
  for (std::size_t last = 1; last < lines.size(); ++last) {
    const std::size_t start = begin_of(lines[last]);
    const bool ends_paragraph = last + 1 == lines.size() || letters[begin_of(lines[last + 1]) - 1].code == '\n';
    if (!ends_paragraph || letters[start - 1].code == '\n' || lines[last].width >= kShortestLastLine) continue;
    const std::size_t above = begin_of(lines[last - 1]);
    const std::size_t end = start + lines[last].letters.size();
    // A phrase that was cut for being wider than the line may be cut elsewhere, but a whole one stays whole.
    const LineStart lowest = std::min(letters[start].start, LineStart::Phrase);
    for (std::size_t next = start - 1; next > above; --next) {
      if (letters[next].start < lowest) continue;
      std::size_t cut = next;
      while (cut > above && letters[cut - 1].code == ' ') --cut;
      const Line upper = MakeLine(letters.subspan(above, cut - above));
      const Line lower = MakeLine(letters.subspan(next, end - next));
      if (lower.width > max_width + kTolerance || upper.width < lower.width) break;
      lines[last - 1] = upper;
      lines[last] = lower;
      if (lower.width >= kShortestLastLine) break;
    }
  }
}

Vec2 Extent(std::span<const Line> lines, float size, float line_spacing) {
  return Vec2(std::ranges::max(lines, {}, &Line::width).width, 1 + (lines.size() - 1.0f) * line_spacing) * size;
}

void PlaceLetters(std::span<const Letter> letters, std::span<const Line> lines, const TextFormat& format, Vec2 box,
                  TextLayout& layout) {
  const Letter* first = letters.data();
  const Vec2 side = Vec2(static_cast<int>(format.align) % 3, static_cast<int>(format.align) / 3) / 2.0f;
  float baseline = (box.y - layout.extent.y) * side.y + kAscent * layout.size;
  for (const Line& line : lines) {
    float x = (box.x - line.width * layout.size) * side.x;
    for (const Letter& letter : line.letters) {
      layout.letters.push_back({letter.code, {x, baseline}, letter.color, static_cast<int>(&letter - first)});
      x += letter.advance * layout.size;
    }
    baseline += format.line_spacing * layout.size;
  }
}

}  // namespace

TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextFormat& format, Vec2 box) {
  std::vector<Letter> letters = ReadLetters(fonts, text, format.font);
  TextLayout layout{.size = format.size};
  if (letters.empty()) return layout;
  if (format.wrap && MakeLine(letters).width * format.size > box.x) MarkLineStarts(fonts, letters);

  std::vector<Line> lines;
  for (;; layout.size -= 1) {
    // Numbers and Latin words stay whole while smaller letters can still make room for them.
    const bool last_try = !format.shrink || layout.size <= kSmallestSize;
    const bool cut_words = format.wrap && (last_try || layout.size < format.size / 2);
    lines = BreakLines(letters, box.x / layout.size, cut_words ? Cut::Word : Cut::Phrase);
    layout.extent = Extent(lines, layout.size, format.line_spacing);
    if (last_try || glm::all(glm::lessThanEqual(layout.extent, box + kTolerance * layout.size))) break;
  }
  if (lines.size() > 1) {
    if (CentredAcross(format.align))
      Balance(letters, lines);
    else
      FillLastLines(letters, lines, box.x / layout.size);
    layout.extent = Extent(lines, layout.size, format.line_spacing);
  }
  layout.lines = static_cast<int>(lines.size());
  PlaceLetters(letters, lines, format, box, layout);
  return layout;
}

std::string StripTags(std::string_view text) {
  std::string plain;
  ForEachLetter(text, [&](char32_t, std::string_view bytes, const auto&) { plain += bytes; });
  return plain;
}

int CountLetters(std::string_view text) {
  int count = 0;
  ForEachLetter(text, [&](char32_t, std::string_view, const auto&) { ++count; });
  return count;
}

}  // namespace cd
