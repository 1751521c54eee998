// What the server program draws with a fixed seed, against the catalog kept in tests/catalog/draws.txt.
#include <fmt/format.h>

#include "tests/server/program.h"
#include "tests/support/kept_output.h"

namespace cd::test {
namespace {

using nlohmann::json;

/// Each card as its concept and its rarity, and the character that a drawn one brings.
std::string Cards(const json& cards) {
  std::string text;
  for (const json& entry : cards) {
    const json& card = entry.contains("concept") ? entry["concept"] : entry;
    text += fmt::format(" {}/{}", card.at("conceptId").get<int>(), card.at("rare").get<int>());
    if (entry.value("character", 0) != 0) text += fmt::format(" with character {}", entry["character"].get<int>());
  }
  return text.empty() ? " none" : text;
}

TEST(Seeds, MakeTheDrawsAndChestsOfTheCatalog) {
  const TempFolder folder;
  const Program program(folder.path());
  Caller player{program.port()};
  std::string catalog = "# Written by ./check renew: what the server, started with --seed=3, deals a new player.\n";
  // Each request on a line of its own, with its status.
  const auto ask = [&](const std::string& uri, const std::string& fields) {
    const HttpReply reply = player.Send(uri, fields);
    catalog += fmt::format("\n{}{}{}: {}", uri, fields.empty() ? "" : " ", fields, reply.status);
    return reply.status == 200 ? json::parse(reply.body) : json::object();
  };

  // The id is the secure source's, not the seed's.
  player.viewer_id = ask("init_user", "udid=&name=&os=Android").value("viewerId", 0);
  catalog += Cards(ask("gacha", "gachaId=4").value("ConceptList", json::array()));
  for (int clear = 0; clear < 2; ++clear) {
    ask("quest_start", "id=1");
    const json won = ask("quest_results", "id=1&item_num=0&concept_num=6&soul=0");
    catalog += ", chests" + Cards(won.value("concept", json::array()));
    catalog += ", first clear" + Cards(won.value("clearconcept", json::array()));
  }
  ask("get_login_bonus", "");
  for (const json& gift : player.Ask("get_gift_list")) player.Ask("get_gift", "sqno=" + gift["sqno"].dump());
  // The step-up draw, the one for paid gems, the one for stamina, and one with a concept more likely than the rest.
  for (const char* draw : {"gachaId=4", "gachaId=5", "gachaId=1", "gachaId=6", "gachaId=6", "gachaId=6"})
    catalog += Cards(ask("gacha", draw).value("ConceptList", json::array()));
  EXPECT_TRUE(MatchesKept("catalog/draws.txt", catalog + "\n"));
}

}  // namespace
}  // namespace cd::test
