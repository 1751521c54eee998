/*
 * Builds the data of a chosen quest by hand and checks which bundles it needs and which prologue
 * it has. One driven game serves throughout, so later expectations rest on the fields set earlier.
 */
#include <gtest/gtest.h>

#include "data/save_keys.h"
#include "home/quest/quest_rules.h"
#include "tests/support/driver.h"

namespace cd::home {
namespace {

using Names = std::vector<std::string>;

TEST(QuestNeeds, BundlesAndPrologue) {
  test::Driver game;
  game.CreatePlayer([](server::Player& player) { player.parties[0].cards = {player.AddCard(52).id}; });
  game.EnterHome();
  Data& data = game.data();
  const auto nothing_loaded = [](const std::string&) { return false; };

  // No monsters are named, and the resident's story is gone.
  data.use_friend_chara = true;
  // The floors 3,3,4 come back as block3, block3, block4, so repeats are not merged, and the
  // leading 1002 is what PrologueOf returns below.
  data.dungeon_info = {.id = 104, .group_id = 102, .floor_detail = "1002,3,3,4,120"};
  EXPECT_EQ(QuestBundles(data, nothing_loaded), (Names{"xo", "block3", "block3", "block4", "block1", "rw", "my"}));

  data.chara_story_id = 5;
  data.dungeon_info.enemy_kind = "21,,999";
  data.dungeon_floors = {{.arrangement = "1.21.2.2.1,2.28.3.3.1,1.14.4.4.1,1."}};
  const auto loaded = [](const std::string& name) { return name == "xo" || name.starts_with("block"); };
  EXPECT_EQ(QuestBundles(data, loaded),
            (Names{data.enemy_row(21)[EnemyColumn::ModelBundle], "vq", "rw", "uy", "my", "vm"}));

  EXPECT_EQ(PrologueOf(data), 1002);
  data.save().Save(save_quest_id, 104);
  EXPECT_EQ(PrologueOf(data), 0) << "a resumed quest";
  // Taken away so that the next expectation rests on clear_dungeons alone.
  data.save().Delete(save_quest_id);
  data.clear_dungeons.push_back(104);
  EXPECT_EQ(PrologueOf(data), 0) << "a cleared quest";
}

}  // namespace
}  // namespace cd::home
