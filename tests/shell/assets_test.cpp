/*
 * Checks how the running app fetches, remembers and hands out bundles, against a content host that
 * records what it was asked for. LoadBundle only sets a download going and frames must pass before
 * the bundle is in, so the tests step the game or go through Load. The fixture has taken the
 * manifest and emptied the host's record by then, so TakeRequests shows a test's own requests
 * alone. Later tests follow a picture to an image, whose shown size settles how much of it is
 * kept, and stop downloads that something still waits for.
 */
#include <latch>

#include "engine/render/renderer.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/gate.h"

namespace cd::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Assets = ShellTest;

TEST_F(Assets, ABundleIsFetchedOnceAndItsPictureRemembered) {
  EXPECT_FALSE(assets().LoadBundle("concept2"));
  // True tells that the bundle has been asked for before, not that it is ready: the next line
  // still gets no picture.
  EXPECT_TRUE(assets().LoadBundle("concept2"));
  EXPECT_FALSE(assets().GetSpriteFromOneBundle("concept2", true));
  Load("concept1");
  EXPECT_THAT(host.TakeRequests(), ::testing::UnorderedElementsAre("concept1", "concept2"));

  for (const char* name : {"concept2", "concept1", "concept2"})
    EXPECT_TRUE(assets().GetSpriteFromOneBundle(name, true));
  EXPECT_EQ(save().Load<std::string>(save_concept_loaded), "concept2,concept1");
  const std::weak_ptr<Texture> shown_nowhere = assets().GetSpriteFromOneBundle("concept1", true);
  EXPECT_FALSE(shown_nowhere.expired());
  Boot();
  EXPECT_TRUE(assets().IsBundleLoaded("concept1"));
}

TEST_F(Assets, OnlyAFewBundlesAreFetchedAtOnceAndTheFirstAskedGoFirst) {
  constexpr int kFew = DownloadQueue::kMostAtOnce;
  std::vector<std::string> names;
  for (int concept_id = 1; concept_id <= 3 * kFew; ++concept_id) names.push_back(fmt::format("concept{}", concept_id));
  for (const std::string& name : names) assets().LoadBundle(name);
  int most = 0;
  const auto all_loaded = [&] {
    most = std::max(most, game.services().platform.http.in_flight());
    return std::ranges::all_of(names, [&](const std::string& name) { return assets().IsBundleLoaded(name); });
  };
  game.WaitUntil(all_loaded, "the bundles");
  // Equality asks for both halves: the queue does not go above its limit, and with three times as
  // many names waiting it does reach it. The first few start together, so their order among
  // themselves is left open below.
  EXPECT_EQ(most, kFew);
  const std::vector<std::string> asked = host.TakeRequests();
  EXPECT_THAT(asked, ::testing::UnorderedElementsAreArray(names));
  EXPECT_THAT(std::span(asked).first(kFew), ::testing::UnorderedElementsAreArray(std::span(names).first(kFew)));
}

TEST_F(Assets, AFailedDownloadIsRepeatedOnceAFrameAtMost) {
  for (const auto answer : {ContentHost::Answer::NotFound, ContentHost::Answer::Garbage}) {
    host.Set("vm", answer);
    assets().LoadBundle("vm");
    game.Step(10);
    EXPECT_FALSE(assets().IsBundleLoaded("vm"));
    // The call itself may send one request and each of the ten frames one more, which makes 11 at
    // most; fewer than 3 would mean that the failure was hardly tried again.
    EXPECT_THAT(host.TakeRequests().size(), ::testing::AllOf(::testing::Ge(3), ::testing::Le(11)));
  }
  host.Set("vm", ContentHost::Answer::Sound);
  game.Step(5);
  EXPECT_TRUE(assets().GetPrefabFromBundle("vm", "vm_story"));
}

TEST_F(Assets, NamesOutsideTheManifestAreNeitherFetchedNorWaitedFor) {
  for (const char* name : {"", "withdrawn", "../Android", "/etc/passwd"}) {
    // Load returns only once the bundle counts as loaded, so a name that the manifest lacks must
    // count as such, or its waiters would wait for ever.
    Load(name);
    EXPECT_FALSE(assets().GetSpriteFromOneBundle(name, true));
  }
  EXPECT_THAT(host.TakeRequests(), IsEmpty());
  EXPECT_FALSE(save().Exists(save_concept_loaded));
}

TEST_F(Assets, AVariantAnswersToTheRequestedName) {
  host.Alias("x.hd", "vm");
  host.Alias("x.sd", "my");
  // The fixture's manifest is older than the two aliases, so it is fetched again. Of the variants,
  // hd stands first and wins over the sd asked for; the vm prefab found below proves it, as x.sd
  // holds my.
  FetchManifest();
  assets().bundleVariants = {"hd", "sd"};
  Load("x.sd");
  EXPECT_THAT(host.TakeRequests(), ElementsAre("x.hd"));
  EXPECT_TRUE(assets().GetPrefabFromBundle("x.sd", "vm"));
}

TEST_F(Assets, TheLatestRequestForAnImageWinsAndADestroyedImageIsLeftAlone) {
  Load("concept2");
  Node& canvas = AddCanvas(scene(), "Cards");
  Image& card = AddPicture(canvas, {});
  Image& doomed = AddPicture(canvas, {});
  assets().SetImageSprite("concept1", card, false);
  // concept2 is in hand while concept1 is still on its way, so the older request finishes last and
  // must not overwrite the newer picture.
  assets().SetImageSprite("concept2", card, false);
  assets().SetImageSprite("concept1", doomed, false);
  doomed.node().Destroy();
  game.Step(5);
  ASSERT_TRUE(assets().IsBundleLoaded("concept1"));
  EXPECT_EQ(card.sprite, assets().GetTextureFromOneBundle("concept2"));
}

TEST_F(Assets, APictureIsDecodedAheadOnlyOnceItIsHandedOutToBeShown) {
  // Taken before any frame has been drawn, when nothing is decoded ahead, so that it can be watched.
  Load("concept1");
  const TexturePtr picture = assets().GetSpriteFromBundle("concept1", "concept1");
  ASSERT_TRUE(picture);
  ASSERT_FALSE(picture->decoded_ahead());
  game.Shot("title");

  // The start loads the pictures shown in earlier runs without showing them: each would hold its pixels until shown.
  assets().SetImageSprite("concept1", {}, true);
  game.Step(2);
  EXPECT_FALSE(picture->decoded_ahead());
  EXPECT_EQ(assets().GetSpriteFromOneBundle("concept1", true), picture);
  EXPECT_TRUE(picture->decoded_ahead());
}

// A gift row shows a card 50 wide that a card sheet shows 300 wide: the row needs a quarter of its levels' size.
TEST_F(Assets, AnImageShownSmallGetsASmallDecodeThatNoLargerImageIsHanded) {
  Load("concept1");
  Node& canvas = AddCanvas(scene(), "Cards");
  Image& small = AddPicture(canvas, {0, 0, 50, 70});
  Image& as_small = AddPicture(canvas, {60, 0, 55, 77});
  Image& large = AddPicture(canvas, {0, 100, 300, 420});
  for (Image* image : {&small, &as_small, &large}) assets().SetImageSprite("concept1", *image, false);
  game.Step();
  ASSERT_TRUE(small.sprite && large.sprite);
  // 300 by 420 halved twice gives 75 by 105, the smallest level that still covers 50 by 70; a
  // third halving would be 37 wide. The 55 by 77 image fits the same level and shares its texture.
  EXPECT_EQ(small.sprite->kept_size(), glm::ivec2(75, 105));
  EXPECT_EQ(as_small.sprite, small.sprite);
  EXPECT_EQ(large.sprite, assets().GetTextureFromOneBundle("concept1"));
  EXPECT_EQ(large.sprite->kept_size(), glm::ivec2(300, 420));
}

// On a window of twice the design's pixels, as a dense screen gives, the same row covers 100 x 140 of them.
TEST_F(Assets, AnImageShownSmallOnMorePixelsKeepsTheLevelsThatTheyShow) {
  Load("concept1");
  const Window::Result dense = Window::Offscreen(2 * Window::kDesignSize);
  ASSERT_TRUE(dense) << dense.error();
  game.engine().Get<Renderer>().Draw(**dense);
  Node& canvas = AddCanvas(scene(), "Cards");
  Image& small = AddPicture(canvas, {0, 0, 50, 70});
  assets().SetImageSprite("concept1", small, false);
  game.Step();
  ASSERT_TRUE(small.sprite);
  // Here 75 by 105 would fall short of 100 by 140, so 300 by 420 is halved only once.
  EXPECT_EQ(small.sprite->kept_size(), glm::ivec2(150, 210));
}

TEST_F(Assets, AWaiterOutlivesTheStopOfItsDownload) {
  Node& stage = scene().AddChild();
  dialogs().Start([&]() -> Routine { co_await dialogs().CharacterLoad("my", stage, {.layer = 9}); });
  EXPECT_TRUE(dialogs().loading());
  assets().StopCommand();
  game.Step(5);
  ASSERT_EQ(stage.child_count(), 1);
  EXPECT_EQ(stage.FindDescendant("Face")->layer, 9);
  EXPECT_FALSE(dialogs().loading());
}

// A home tab change stops the downloads while a large bundle waits to be checked: the stop waits for no worker.
TEST_F(Assets, AStopDropsTheCheckOfALargeBundleWithoutWaitingForIt) {
  Workers& workers = game.services().platform.workers;
  game.waits_for_workers = false;
  const int count = Workers::DefaultCount();
  Gate gate;
  // Each worker takes one job and stays at the gate, and the latch opens when the last has begun.
  // With no worker free, the check of the bundle can only queue, so the stop meets it unfinished.
  std::latch begun(count);
  std::vector<Job<int>> busy;
  for (int worker = 0; worker < count; ++worker) {
    busy.push_back(workers.Run([&] {
      begun.count_down();
      gate.Wait();
      return 0;
    }));
  }
  begun.wait();
  const BundleCache& bundles = game.services().platform.bundles;
  assets().LoadBundle("prefabs");
  game.WaitUntil([&] { return bundles.checking(); }, "the check of the prefabs");
  assets().StopCommand();
  EXPECT_FALSE(bundles.checking());
  EXPECT_FALSE(gate.opened());
  gate.Open();
  // The jobs use the gate and the latch by reference, so they are taken before either goes away,
  // and after the gate is open, or this would wait for ever.
  for (Job<int>& job : busy) job.Take();
  Load("prefabs");
  EXPECT_TRUE(assets().GetPrefabFromBundle("prefabs", "Prefabs/Cellar/Block"));
}

TEST_F(Assets, AMissingTileFallsBackOnItsSetsBlock) {
  Load("prefabs");
  const auto block = assets().GetPrefabFromBundle("prefabs", "Prefabs/Cellar/Block");
  ASSERT_TRUE(block);
  EXPECT_EQ(assets().GetPrefabFromBundle("prefabs", "Prefabs/Cellar/Wall99"), block);
  EXPECT_NE(assets().GetPrefabFromBundle("prefabs", "Prefabs/Cellar/Wall7"), block);
  EXPECT_FALSE(assets().Instantiate("prefabs", "Nothing", scene()));
}

}  // namespace
}  // namespace cd::test
