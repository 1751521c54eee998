// What draws cost and what the player is given: draws, odds and presents.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/catalog/source.h"
#include "rules/rules.h"

namespace cd::content {

/// Chances of the rarities in percent, by name.
using OddsTable = std::map<std::string, rules::ByRarity, std::less<>>;

struct Draw {
  Place place;
  int id = 0;
  /// In lower case, also the name of the banner's picture.
  std::string title;
  int gems = 0;
  /// The price of a draw that costs no gems.
  int stamina = 0;
  int cards = 1;
  /// A row of the odds table; empty for a draw paid in gems, which deals by the shared rules.
  std::string odds;
  /// The concept that comes up more often than others of its rarity; 0 for none.
  int featured = 0;
  /// Whether the least rarity of the last card steps through the shared rules' step-up promises, draw after draw.
  bool step_up = false;
  /// How often one player may draw; 0 for no limit.
  int limit = 0;

  /// Such a draw takes paid gems only and comes with a select ticket.
  bool premium() const { return title.contains("Limit"); }
};

enum class PresentKind { FreeGems, PaidGems, Souls, Ticket, Concept };

struct Present {
  PresentKind kind = PresentKind::FreeGems;
  /// How many; for a concept, which one.
  int value = 0;
  std::string note;
};

struct PresentEntry {
  Place place;
  /// Counts where one of several presents is drawn.
  int weight = 0;
  Present present;
};

struct Presents {
  /// A new player's present box.
  std::vector<PresentEntry> welcome;
  /// One of these is the day's login bonus.
  std::vector<PresentEntry> login;
  /// One of these is what the day's first visiting resident leaves.
  std::vector<PresentEntry> visit;
  /// One of these is what a later visitor of the same day leaves: never gems, so that buying stamina to meet
  /// residents cannot pay for itself.
  std::vector<PresentEntry> visit_again;
  /// The one entry of what a select ticket gives, whose concept is the one that the player picks.
  std::vector<PresentEntry> ticket;
};

OddsTable ReadOdds(const std::filesystem::path& file);
std::vector<Draw> ReadDraws(const std::filesystem::path& file);
Presents ReadPresents(const std::filesystem::path& file);

}  // namespace cd::content
