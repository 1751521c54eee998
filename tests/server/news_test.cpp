#include <regex>

#include <gmock/gmock.h>

#include "content/stage/stage.h"
#include "tests/server/harness.h"

namespace cd::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

/// The news page that a server started on `options` serves, on a folder of its own.
std::string News(server::ServerOptions options) {
  const TempFolder elsewhere;
  options.data_dir = elsewhere.path();
  const server::Server server(options);
  const HttpReply reply = HttpGet(server.port(), "/news");
  EXPECT_EQ(reply.status, 200);
  return reply.body;
}

// The news states what a featured draw promises, which quest opens the events and at what level they are played, and
// so follows the rules by which the server deals and opens them and the game plays them.
TEST_F(ServerTest, TheNewsStatesTheFeaturedDrawsPromisesAndTheEventsByTheRules) {
  server::ServerOptions options = Options();
  EXPECT_THAT(News(options),
              AllOf(HasSubstr("ほかの★5概念の3倍出やすくなっています。10回引くと★4以上が1枚確定です。"),
                    HasSubstr("3つ目のクエストをクリアすると"), HasSubstr("操作するのはLv.40の住人本人です。")));
  options.rules.draws = {.featured_weight = 1000, .featured_least_rarity = 5};
  options.rules.opening.quest_that_opens_events = 1;
  options.rules.events.resident_level = 45;
  // A promise of the top rarity reads as the limited and step-up draws' explanations say it.
  EXPECT_THAT(News(options), AllOf(HasSubstr("★5概念の1000倍出やすく"), HasSubstr("10回引くと★5が1枚確定"),
                                   HasSubstr("1つ目のクエストをクリアすると"), HasSubstr("Lv.45の住人本人")));
}

// The welcome presents, the wheel's best prize, the cards of a featured draw and the number of chapters are the
// catalog's, by which the server gives and deals.
TEST_F(ServerTest, TheNewsStatesThePresentsAndChaptersOfTheCatalog) {
  const TempFolder catalog;
  server::ServerOptions options = Options();
  fs::copy(options.catalog_dir, catalog.path(), fs::copy_options::recursive);
  options.catalog_dir = catalog.path();
  EXPECT_THAT(News(options), AllOf(HasSubstr("全20章"),
                                   HasSubstr("<ul>\n<li>スカルジェム 150個</li>\n"
                                             "<li>有償スカルジェム 50個</li>\n<li>1000ソウル</li>\n"
                                             "<li>セレクトチケット 1個</li>\n</ul>"),
                                   HasSubstr("スカルジェムが最大30個当たります。")));

  const auto change = [&](const char* file, const char* pattern, const char* replacement) {
    const fs::path path = catalog.path() / file;
    content::WriteFile(path, std::regex_replace(content::ReadFile(path), std::regex(pattern), replacement));
  };
  change("economy/presents.csv", "\nwelcome,,free_gems,150,", "\nwelcome,,free_gems,120,");
  change("economy/presents.csv", "\nwelcome,,paid_gems,50,[^\n]*", "");
  change("economy/presents.csv", "\nwelcome,,ticket,1,([^\n]*)", "\nwelcome,,ticket,2,$1\nwelcome,,concept,2,");
  change("economy/presents.csv", "\nlogin,3,free_gems,30,", "\nlogin,3,free_gems,50,");
  // A title is the catalog's own text: escaped, and a mark within it left as it stands.
  change("tables/concept.csv", "\n2,1,火の玉,", "\n2,1,火の玉<&>{event_level},");
  // The quest tab never lists the hidden group, so it is no chapter.
  change("economy/draws.csv", "\n7,pickup_vm,50,0,10,", "\n7,pickup_vm,50,0,12,");
  change("quests/groups.csv", "\n101,", "\n21,0,隠し部屋\n22,0,第21章 館の外\n101,");
  EXPECT_THAT(News(options), AllOf(HasSubstr("全21章"),
                                   HasSubstr("<ul>\n<li>スカルジェム 120個</li>\n"
                                             "<li>1000ソウル</li>\n<li>セレクトチケット 2個</li>\n"
                                             "<li>概念「火の玉&lt;&amp;&gt;{event_level}」</li>\n</ul>"),
                                   HasSubstr("スカルジェムが最大50個当たります。"), HasSubstr("12回引くと★4以上")));
}

}  // namespace
}  // namespace cd::test
