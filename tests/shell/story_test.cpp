/*
 * Checks the telling of stories: the pace of the letters, the scene that follows, and what a
 * speaker's box, voice and face do meanwhile. The Typewriter is tested alone, on times handed to
 * it; the rest runs in the app. A story scene takes its number and origin from the game data, so
 * these are set before GoScene. The last two tests do without that scene and place a conversation
 * and a doll themselves.
 */
#include "engine/render/mesh_renderer.h"
#include "shell/message/chara_story_manager.h"
#include "tests/shell/shell_fixture.h"

namespace cd::test {
namespace {

using Story = ShellTest;

TEST(Typewriter, CountsSixteenBitUnitsAndNeverCutsALetter) {
  Typewriter typewriter;
  typewriter.StartLine("あ𠮷b", 10.0);
  // A unit falls due every 0.05 s, and 𠮷 takes two. At 10.11 two units are due, but the second is
  // half a letter, so the text stays あ; at 10.16 three are due and 𠮷 appears whole. The fourth
  // would come at 10.20.
  EXPECT_EQ(typewriter.Update(10.06), "あ");
  EXPECT_EQ(typewriter.Update(10.07), std::nullopt);
  EXPECT_EQ(typewriter.Update(10.11), "あ");
  EXPECT_EQ(typewriter.Update(10.16), "あ𠮷");
  EXPECT_FALSE(typewriter.IsCompleteDisplayText(10.19));
  typewriter.Hurry();
  EXPECT_EQ(typewriter.Update(10.19), "あ𠮷b");
  EXPECT_TRUE(typewriter.IsCompleteDisplayText(10.19));
}

TEST_F(Story, EndsWhereItsNumberAndOriginSay) {
  struct Case {
    int story_id;
    FromScene from;
    const char* floor_detail;
    const char* next;
  };
  // The origin outweighs the number: 1001 from the gallery goes home, the same story with no
  // origin to the dungeon. Number 0 goes to the dungeon only with a floor_detail.
  const Case cases[] = {
      {14, FromScene::Gallery, "", kMainScene},   {1001, FromScene::Gallery, "", kMainScene},
      {1001, FromScene::None, "", kDangeonScene}, {0, FromScene::None, "1002,3", kDangeonScene},
      {0, FromScene::None, "", kMainScene},       {1000, FromScene::None, "", kMainScene},
      {16, FromScene::Dangeon, "", kMainScene},   {17, FromScene::Dangeon, "", kMainScene},
      {18, FromScene::Dangeon, "", kMainScene},   {19, FromScene::Dangeon, "", kMainScene},
      {20, FromScene::Dangeon, "", kMainScene},
  };
  Boot();
  for (const Case& story : cases) {
    SCOPED_TRACE(story.story_id);
    game.data().story_id = story.story_id;
    game.data().fromscene = story.from;
    game.data().dungeon_info.floor_detail = story.floor_detail;
    dialogs().GoScene(kStoryScene);
    game.WaitForScene(kStoryScene);
    game.Wait(5);
    // A case may show no box; its story must then end by itself, as nothing is tapped.
    if (game.Sees("MessageBox")) {
      game.Shot(std::to_string(story.story_id));
      game.TapThrough();
    }
    game.WaitForScene(story.next);
  }
  EXPECT_EQ(game.link.Count("gacha"), 0);
}

TEST_F(Story, TheMonkWalksOnTheSpotWhileASecondEyeBringsHimIn) {
  constexpr Vec3 kMonkStand{1.47f, -0.23f, -1.61f};
  Boot();
  game.data().story_id = 16;
  dialogs().GoScene(kStoryScene);
  game.WaitForScene(kStoryScene);
  const Node& monk = *scene().FindDescendant("Chara");
  const Node& eye = *scene().FindDescendant("Camera");
  const Node& dolly = *scene().FindDescendant("Dolly");
  game.WaitUntil([&] { return dolly.active(); }, "the walk");
  game.Wait(1.2f);
  game.Shot("monk-walking");
  EXPECT_FALSE(eye.active());
  // The monk stays within 0.0001 of his place while the dolly glides towards it, so that he seems
  // to walk in.
  EXPECT_LT(glm::distance(monk.position(), kMonkStand), 1e-4f);
  EXPECT_GT(dolly.position().x, kMonkStand.x + 0.5f);
  game.Wait(1.5f);
  EXPECT_LT(glm::distance(monk.position(), kMonkStand), 1e-4f);
  EXPECT_FLOAT_EQ(dolly.position().x, kMonkStand.x);
}

TEST_F(Story, EachSpeakerOfAConversationHasABoxAVoiceAndAMouth) {
  Load("voice");
  Load("my");
  Node& canvas = AddCanvas(scene(), "Talk");
  const MessageBox first = AddMessageBox(canvas, {0, 0, 0, kMessageBoxHeight});
  const MessageBox second = AddMessageBox(canvas, {0, 400, 0, kMessageBoxHeight});
  auto* face = assets().Instantiate("my", "my", scene())->Get<BlendShapeAnim>();
  auto& talk = canvas.Add<CharaStoryManager>(sound(), first, second);
  int completions = 0;
  talk.CharaStoryComplete = [&] { ++completions; };

  talk.MessageStartList(
      {{.text = "こんばんは、ニャ。", .voice = "my_serif01", .speaker = 2}, {.text = "?", .speaker = 3}}, nullptr,
      nullptr, nullptr, face);
  game.Step(2);
  EXPECT_TRUE(second.panel.active() && !first.panel.active());
  EXPECT_TRUE(sound().Voicesources()[1]->playing());
  EXPECT_TRUE(face->voice_onoff());

  talk.TapNext();
  game.Step();
  EXPECT_EQ(second.label.text(), "こんばんは、ニャ。");
  EXPECT_FALSE(face->voice_onoff());

  // More taps than the two lines need: the extra ones must not complete the conversation again.
  for (int tap = 0; tap < 4; ++tap) {
    talk.TapNext();
    game.Wait(0.2f);
  }
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(second.panel.active());
}

TEST_F(Story, TheTurnedDollBlinksWithOneFaceAndKeepsTheOtherShut) {
  Load("td");
  Node& doll = *assets().Instantiate("td", "td", scene());
  const MeshRenderer& mesh = *doll.FindDescendant("Face")->Get<MeshRenderer>();
  doll.Get<BlendShapeAnim>()->ChangeFace(BlendShapeAnim::kBackFace);
  // Weight 100 is a shut face and 0 an open one: the back face blinks and opens again, while the
  // front one stays at 100.
  game.WaitUntil([&] { return mesh.GetBlendShapeWeight(BlendShapeAnim::kBackFace) == 100; }, "a blink", 3);
  game.Wait(1);
  EXPECT_EQ(mesh.GetBlendShapeWeight(BlendShapeAnim::kBackFace), 0);
  EXPECT_EQ(mesh.GetBlendShapeWeight(BlendShapeAnim::kFrontFace), 100);
}

}  // namespace
}  // namespace cd::test
