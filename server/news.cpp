#include "server/news.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace cd::server {
namespace {

using content::Catalog;
using content::Present;
using content::PresentKind;

/// A text of the catalog as it may stand in the page.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char each : text) {
    switch (each) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      default: escaped += each;
    }
  }
  return escaped;
}

std::string PresentLine(const Catalog& catalog, const Present& present) {
  switch (present.kind) {
    case PresentKind::FreeGems: return fmt::format("スカルジェム {}個", present.value);
    case PresentKind::PaidGems: return fmt::format("有償スカルジェム {}個", present.value);
    case PresentKind::Souls: return fmt::format("{}ソウル", present.value);
    case PresentKind::Ticket: return fmt::format("セレクトチケット {}個", present.value);
    case PresentKind::Concept: return fmt::format("概念「{}」", Escaped(catalog.Concept(present.value).title));
  }
  std::unreachable();
}

/// A new player's present box, an item of a list for each present.
std::string WelcomePresents(const Catalog& catalog) {
  std::string items;
  for (const content::PresentEntry& entry : catalog.presents.welcome) {
    items += fmt::format("{}<li>{}</li>", items.empty() ? "" : "\n", PresentLine(catalog, entry.present));
  }
  return items;
}

int MostLoginGems(const Catalog& catalog) {
  return std::ranges::max(catalog.presents.login, {},
                          [](const content::PresentEntry& entry) { return entry.present.value; })
      .present.value;
}

/// The cards of a featured banner's draw of several, on whose last card the featured draws' promise lies.
int FeaturedCards(const Catalog& catalog) {
  int most = 0;
  for (const content::Draw& draw : catalog.draws) {
    if (draw.featured != 0) most = std::max(most, draw.cards);
  }
  return most;
}

/// The chapters of the main story that the quest tab lists.
int Chapters(const Catalog& catalog, const rules::QuestOpening& opening) {
  return static_cast<int>(std::ranges::count_if(catalog.groups, [&opening](const content::QuestGroup& group) {
    return group.event == 0 && rules::IsListed(opening, group.id);
  }));
}

}  // namespace

std::optional<std::string> NewsPage(const std::filesystem::path& file, const Catalog& catalog,
                                    const rules::Rules& rules) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream page;
  page << in.rdbuf();
  const std::pair<std::string_view, std::string> marks[] = {
      {"{chapters}", std::to_string(Chapters(catalog, rules.opening))},
      {"{welcome_presents}", WelcomePresents(catalog)},
      {"{featured_weight}", std::to_string(rules.draws.featured_weight)},
      {"{featured_cards}", std::to_string(FeaturedCards(catalog))},
      {"{featured_least_rarity}", rules::AtLeast(rules.draws.featured_least_rarity)},
      {"{quest_that_opens_events}", std::to_string(rules.opening.quest_that_opens_events)},
      {"{event_level}", std::to_string(rules.events.resident_level)},
      {"{most_login_gems}", std::to_string(MostLoginGems(catalog))}};
  // In one pass over the page, so that a mark within a text of the catalog is left as the catalog writes it.
  const std::string source = page.str();
  std::string text;
  for (std::size_t at = 0; at < source.size();) {
    const auto found = std::ranges::find_if(
        marks, [&](const auto& entry) { return std::string_view(source).substr(at).starts_with(entry.first); });
    if (found == std::end(marks)) {
      text += source[at++];
      continue;
    }
    text += found->second;
    at += found->first.size();
  }
  return text;
}

}  // namespace cd::server
