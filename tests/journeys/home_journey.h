// What the journeys through the home scene share.
#pragma once

#include <gmock/gmock.h>

#include "data/save_keys.h"
#include "tests/support/driver.h"

namespace cd::test {

class HomeJourney : public ::testing::Test {
 protected:
  static constexpr char kError[] = "エラーが発生しました。";

  HomeJourney() = default;
  /// Plays on a world of its own, such as one with other rules.
  explicit HomeJourney(std::shared_ptr<World> world) : game(1, std::move(world)) {}

  /// Enters with an account that `grant` has changed, and puts the news away.
  void Enter(const std::function<void(server::Player&)>& grant = {}) {
    game.CreatePlayer(grant);
    game.EnterHome();
    game.Tap("Close");
    Settle();
  }

  /// Waits until the tab bar can be touched, as it always can once nothing is loading or asking.
  void Settle() {
    game.PointOf("ホーム");
    EXPECT_FALSE(game.data().connecting);
  }

  void OpenTab(std::string_view tab) {
    game.Tap(tab);
    Settle();
  }

  void Photograph(std::string_view control, std::string_view name) {
    game.PointOf(control);
    game.Wait(0.4f);
    game.Shot(name);
  }

  /// Reads a dialog and answers it.
  void Answer(std::string_view message, std::string_view button = "OK") {
    game.WaitFor(message);
    game.Tap(button);
  }

  void ExpectAgreement() {
    const server::Player account = game.Account();
    const Data& data = game.data();
    EXPECT_EQ(data.soul, account.soul);
    EXPECT_EQ(data.free_gem, account.free_gem);
    EXPECT_EQ(data.charge_gem, account.charge_gem);
    EXPECT_EQ(data.stamina, account.stamina);
    EXPECT_EQ(data.extension, account.extension);
    EXPECT_EQ(data.concepts.size(), account.cards.size());
    EXPECT_THAT(game.ShownTexts(), ::testing::IsSupersetOf({std::to_string(account.soul),
                                                            std::to_string(account.free_gem + account.charge_gem)}));
  }

  SaveStore& save() const { return game.services().platform.save; }

  Driver game;
};

}  // namespace cd::test
