/*
 * Checks which clip a voice draws, and how music, effects and volumes behave in the running app.
 * What plays is told from the state of the sound manager's sources. Music needs its bundle loaded
 * first, while a built-in effect plays without one.
 */
#include "tests/shell/shell_fixture.h"

namespace cd::test {
namespace {

using Sound = ShellTest;

TEST(Voices, EachKindDrawsFromItsOwnClips) {
  using enum CharaVoiceKind;
  // Some codes borrow clips: tdb ends a game with tdf's, and for a reply takes its own attack and
  // damage clips. An unknown kind gives the code back.
  const std::tuple<const char*, CharaVoiceKind, std::set<std::string>> cases[] = {
      {"xo", Attack, {"xo_atk01", "xo_atk02", "xo_atk03"}}, {"tdf", Damage, {"tdf_dmg01", "tdf_dmg02"}},
      {"xo", Clear, {"xo_clear01", "xo_clear02"}},          {"tdb", GameOver, {"tdf_gameover01"}},
      {"td", Reply, {"tdf_reply01", "tdf_reply03"}},        {"tdb", Reply, {"tdb_atk01", "tdb_dmg01"}},
      {"any", static_cast<CharaVoiceKind>(7), {"any"}},
  };
  Random random;
  for (const auto& [code, kind, clips] : cases) {
    std::set<std::string> drawn;
    for (int i = 0; i < 60; ++i) drawn.insert(CharacterVoiceName(code, kind, random));
    EXPECT_EQ(drawn, clips);
  }
}

TEST_F(Sound, MusicInPlaceIsRestartedOnlyAfterAFade) {
  Load("bgm");
  const AudioSource& music = sound().BGMsource();
  sound().PlayBGM(Bgm::Home);
  sound().PauseBGM(false);
  sound().PlayBGM(Bgm::Home);
  // Asked for again, the track already in place is left as it is, so it stays paused.
  EXPECT_FALSE(music.playing());

  sound().FadeOut();
  game.Wait(1);
  sound().PlayBGM(Bgm::Home);
  game.Wait(2);
  EXPECT_TRUE(music.playing());
  EXPECT_NEAR(music.volume(), 0.25f, 0.05f);

  sound().PlayBGM(static_cast<Bgm>(99));
  EXPECT_FALSE(music.playing());
}

// A frame begins at most two copies of one clip; what is begun takes the first idle source until all sixteen sound.
TEST_F(Sound, BuiltInEffectsNeedNoDownloadAndTheSeventeenthIsDropped) {
  sound().PlaySE(Se::Card);
  EXPECT_FALSE(sound().SEsources()[0]->playing());
  std::vector<std::string> started;
  sound().on_started = [&started](std::string_view clip) { started.emplace_back(clip); };
  for (int i = 0; i < 3; ++i) sound().PlaySE(Se::Decide, "ignored");
  EXPECT_EQ(started, (std::vector<std::string>{"resources/decide", "resources/decide"}));

  for (std::size_t i = 2; i < SoundManager::kSeSources; i += 2) {
    game.Step();
    sound().PlaySE(Se::Decide);
    sound().PlaySE(Se::Decide);
  }
  // Two effects, then seven frames of two, fill the sixteen sources. Cancel is another clip, so
  // the limit on copies in a frame does not touch it: only the lack of a source drops it.
  sound().PlaySE(Se::Cancel);
  EXPECT_EQ(started.size(), SoundManager::kSeSources);
  for (const AudioSource* source : sound().SEsources()) EXPECT_EQ(source->clip()->name(), "decide");
}

TEST_F(Sound, SavedVolumesReturnAtTheNextStart) {
  // Volumes are saved in percent, and a missing one counts as full.
  save().Save(save_bgm, 30.0f);
  save().Save(save_voice, 60.0f);
  save().Delete(save_se);
  game.Launch();
  EXPECT_FLOAT_EQ(sound().BGMsource().volume(), 0.3f);
  EXPECT_FLOAT_EQ(sound().Voicesources()[1]->volume(), 0.6f);
  EXPECT_FLOAT_EQ(sound().SEsources().back()->volume(), 1.0f);
}

}  // namespace
}  // namespace cd::test
