// Saves that earlier builds wrote, kept as text, must load to what they held. `./check renew` writes them anew from
// the states below when a format is changed on purpose.
#include <fstream>
#include <functional>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/quest_save.h"
#include "tests/data/model_fixture.h"
#include "tests/support/kept_output.h"

namespace cd::test {
namespace {

namespace fs = std::filesystem;

// Kinds of object, as the dungeon numbers them.
constexpr int kChestType = 1;
constexpr int kAllyType = 6;
// A full line has 98 characters: two of indent and two digits for each byte.
constexpr std::size_t kBytesPerLine = 48;

/// A quest on its third floor of three, each of another size, with monsters asleep, chasing and charging, a chest, an
/// item and an ally, buffs and bad statuses on all sides, the log's last lines and the higher speed.
QuestSnapshot QuestInProgress() {
  using enum DirectionCode;
  // `now_floor` counts from 0, so 2 is the third floor. The status lists run side by side: Regen
  // has 7 turns and a count of 0, Drain 12 turns and a count of 3. A buff without its turns would
  // make the whole snapshot unusable.
  QuestSnapshot snapshot{.player = {.party_chara = 31,
                                    .now_floor = 2,
                                    .player_hp = 187,
                                    .player_hp_max = 240,
                                    .soul = 96,
                                    .all_enemy_count = 9,
                                    .all_sp_count = 6,
                                    .my_revive = true,
                                    .concepts_mp = {2, 0, 5, 1, 0},
                                    .belongings = {ItemId::Throw, ItemId::HealFull},
                                    .treasure = {1, 1},
                                    .status = {StatusId::Regen, StatusId::Drain},
                                    .status_turn = {7, 12},
                                    .status_count = {0, 3},
                                    .bad_status = {BadStatusId::Burn}},
                         .log = {"スライムを倒した！", "<color=#00ffff>宝箱を手に入れた！</color>", "3階に到着した。"},
                         .fast = true};
  // Width, then height. The areas are 12, 20 and 18, and no floor is square, so squares cut at the
  // wrong place or sides swapped would show.
  const std::pair<int, int> sides[] = {{4, 3}, {5, 4}, {3, 6}};
  for (int floor = 0; floor < 3; ++floor) {
    const auto [width, height] = sides[floor];
    FloorField field{.now_direction = floor == 2 ? Left : Up,
                     .now_x = 1,
                     .now_y = floor + 1,
                     .height = height,
                     .width = width,
                     .maparr = std::vector<int>(width * height, 1),
                     .enemy_turn = floor,
                     .turn_count = 10 + floor,
                     .in_route = floor == 1,
                     .room_id = 1,
                     .reach_room = {1},
                     .reach_masu = {1 + width, 2 + width},
                     .room_route = {"3,7"},
                     .darkness = floor != 0,
                     .first_pos = {1.5f, -2.25f}};
    field.maparr.front() = -1;
    snapshot.floors.push_back(field);
    // The squares of all floors go into one list with no mark between them: 12, then 20, then 18.
    // The width and height of each floor tell where it ends, so one square too few makes the
    // snapshot unusable.
    for (int square = 0; square < width * height; ++square) {
      snapshot.masus.push_back(
          {square == 0 ? MasuStatus::Stairs : MasuStatus::PlainFloor, square == 0 ? -1 : 1, square % 2 == 0});
    }
    // Monster ids differ across the whole quest: 1 and 2 on the first floor, 4 and 5 on the
    // second, 7 and 8 on the third. The hp needs more than 32 bits.
    snapshot.enemies.push_back({.id = 3 * floor + 1,
                                .enemy_id = 4 + floor,
                                .hp = 5'000'000'000,
                                .lv = 3 + floor,
                                .chase = ChaseState::Asleep,
                                .now_x = 2,
                                .now_y = 1});
    // `provocation_objs` holds the id of the floor's first monster and `opposition_objs` this
    // monster's own, so both must follow the ids if those change.
    snapshot.enemies.push_back({.id = 3 * floor + 2,
                                .enemy_id = 7,
                                .hp = 40,
                                .lv = 4,
                                .next_special_attack = 2,
                                .sickness = true,
                                .buf_status = {1, 3},
                                .bad_status = {BadStatusId::Burn},
                                .now_x = 3,
                                .now_y = 2,
                                .previous_x = 2,
                                .previous_y = 2,
                                .in_route = true,
                                .room_id = 1,
                                .target_x = 1,
                                .target_y = 1,
                                .target2_x = 2,
                                .target2_y = 3,
                                .now_direction = Right,
                                .turn_count = 4,
                                .boss_turn = 1,
                                .charge_turn = 2,
                                .target_masu = {5, 6},
                                .provocation_objs = {3 * floor + 1},
                                .opposition_objs = {3 * floor + 2}});
    // Monsters have no count per floor, so an entry with this id closes each floor's run. A floor
    // without monsters needs one too.
    snapshot.enemies.push_back({.id = kEndOfFloorId});
    snapshot.specials.push_back({.type = kChestType, .id = 2 * floor + 1, .now_x = 1, .now_y = 2});
    // The ally's `enemies` names the floor's second monster, 8 on the third floor.
    snapshot.specials.push_back({.type = kAllyType,
                                 .id = 2 * floor + 2,
                                 .sp_id = 2,
                                 .turn_count = 6,
                                 .hp = 55,
                                 .lv = 5,
                                 .bad_status = {BadStatusId::Burn},
                                 .now_x = 2,
                                 .now_y = 3,
                                 .previous_x = 2,
                                 .previous_y = 2,
                                 .room_id = 1,
                                 .target_x = 3,
                                 .target_y = 2,
                                 .now_direction = Down,
                                 .enemies = {3 * floor + 2}});
    snapshot.specials.push_back({.id = kEndOfFloorId});
  }
  return snapshot;
}

/// What registering and the first screens leave: the player and its secret, the terms, the first download and the
/// volumes.
void SaveNewAccount(Data& data) {
  // The type passed to Save has to be the one ReadBack loads for the same key: int for the flags,
  // string for the ids, float for the volumes.
  SaveStore& save = data.save();
  save.Save(save_policy_flg, 1);
  save.Save(save_sort, 0);
  save.Save(save_viewer_id, "482913657");
  save.Save(save_device_secret, "5f8cd6e9199cd5b8d19cdd51c13f0742");
  data.SaveTutorialStep(TutorialStep::Registered);
  save.Save(save_abload_flg, 1);
  save.Save(save_concept_loaded, "concept_12,concept_40");
  for (const std::string_view volume : {save_bgm, save_voice, save_se}) save.Save(volume, 100.0f);
}

/// That account later on, halfway through a quest with the visiting resident.
void SaveQuestInProgress(Data& data) {
  // Starting from the new account means that some keys are overwritten: the sort goes from 0 to 3
  // and the effect volume from 100 to 35.5, while music and voice stay at 100.
  SaveNewAccount(data);
  SaveStore& save = data.save();
  data.SaveTutorialStep(WithHintShown(TutorialStep::Done, TutorialHint::Trader));
  save.Save(save_facebook_id, "fb-20931");
  save.Save(save_sort, 3);
  save.Save(save_se, 35.5f);
  save.Save(save_review_already, 1);
  save.Save(save_chara_story_id, 0);
  save.Save(save_chara_story_already, 1);
  save.Save(save_controls_seen, true);
  data.set_concept_new({12, 40});
  data.set_chara_new({31});
  data.dungeon_info = {8, 2, "迷いの書庫", 6, "3,14", 12, 4, 3, 5, "0,101,0", 3, "1,4,7", 4, "0,2,2,3", 120, 40};
  data.dungeon_floors = {{101, "#####\n#@.>#\n#####", "0.1.1.1.1"}};
  data.party_num = 1;
  data.use_friend_chara = true;
  data.chara_story_id = 7;
  // The hand-over takes the quest, its floors, the party, the resident and the story from `data`,
  // so the members above must be set first. The snapshot follows it, because saving a hand-over
  // makes an earlier snapshot stale.
  SaveQuestHandOver(data);
  SaveQuestSnapshot(data, QuestInProgress());
}

// A state and the function that puts it into a fresh game. The name is also the stem of the kept
// files, so the two can only be renamed together. A plain function pointer lets the table below be
// constexpr.
struct Fixture {
  const char* name;
  void (*save)(Data& data);
};

constexpr Fixture kFixtures[] = {{"new-account", SaveNewAccount}, {"quest-in-progress", SaveQuestInProgress}};

/// All that the game reads of a save, through its own readers.
struct Readback {
  TutorialStep step;
  bool identity_unreadable;
  // Optional, so that a key never saved differs from one that holds 0: the quest state saves 0
  // under save_chara_story_id, the new account saves nothing there.
  std::optional<std::string> viewer_id, device_secret, facebook_id, concept_loaded;
  std::optional<int> policy, abload, sort, review, story, story_seen;
  std::optional<float> bgm, voice, se;
  std::optional<bool> controls_seen;
  std::vector<int> concept_new, chara_new;
  bool handed_over;
  DungeonField quest;
  std::vector<FloorItem> floors;
  int party_num;
  bool use_friend;
  int chara_story_id;
  std::optional<QuestSnapshot> snapshot;

  // Takes in every member, also one added without a line in Differences. Floats must match
  // exactly, which works for values such as 35.5 and -2.25 that binary holds without rounding.
  bool operator==(const Readback&) const = default;
};

/// One part of what is read back, by the name under which a failure reports it.
struct Part {
  const char* name;
  // std::function hides the type of the member compared, so parts of different types fit in one
  // array.
  std::function<bool(const Readback&, const Readback&)> same;
};

template <typename T>
Part PartOf(const char* name, T Readback::* field) {
  return {name, [field](const Readback& a, const Readback& b) { return a.*field == b.*field; }};
}

// Two absent snapshots count as the same, as for the new account. If only one side has a snapshot,
// each of the seven snapshot parts is reported, so a failure that lists them all usually means
// that the snapshot did not load. The check of `a` alone is enough before both are dereferenced,
// because the line above it has settled that both or neither exist.
template <typename T>
Part SnapshotPart(const char* name, T QuestSnapshot::* field) {
  return {name, [field](const Readback& a, const Readback& b) {
            return a.snapshot.has_value() == b.snapshot.has_value() &&
                   (!a.snapshot || (*a.snapshot).*field == (*b.snapshot).*field);
          }};
}

/// The names of the parts in which `read` differs from `expected`.
std::vector<std::string> Differences(const Readback& read, const Readback& expected) {
  const Part parts[] = {
      PartOf("tutorial step", &Readback::step),
      PartOf("identity unreadable", &Readback::identity_unreadable),
      PartOf("viewer id", &Readback::viewer_id),
      PartOf("device secret", &Readback::device_secret),
      PartOf("link", &Readback::facebook_id),
      PartOf("loaded concepts", &Readback::concept_loaded),
      PartOf("terms", &Readback::policy),
      PartOf("first download", &Readback::abload),
      PartOf("sort", &Readback::sort),
      PartOf("review", &Readback::review),
      PartOf("resident's story", &Readback::story),
      PartOf("resident's story seen", &Readback::story_seen),
      PartOf("music volume", &Readback::bgm),
      PartOf("voice volume", &Readback::voice),
      PartOf("effect volume", &Readback::se),
      PartOf("controls seen", &Readback::controls_seen),
      PartOf("new concepts", &Readback::concept_new),
      PartOf("new characters", &Readback::chara_new),
      PartOf("quest handed over", &Readback::handed_over),
      PartOf("quest", &Readback::quest),
      PartOf("floors handed over", &Readback::floors),
      PartOf("party", &Readback::party_num),
      PartOf("resident plays", &Readback::use_friend),
      PartOf("resident's story of the quest", &Readback::chara_story_id),
      SnapshotPart("snapshot: player", &QuestSnapshot::player),
      SnapshotPart("snapshot: floors", &QuestSnapshot::floors),
      SnapshotPart("snapshot: squares", &QuestSnapshot::masus),
      SnapshotPart("snapshot: monsters", &QuestSnapshot::enemies),
      SnapshotPart("snapshot: objects", &QuestSnapshot::specials),
      SnapshotPart("snapshot: log", &QuestSnapshot::log),
      SnapshotPart("snapshot: speed", &QuestSnapshot::fast),
  };
  std::vector<std::string> differences;
  for (const auto& [name, same] : parts) {
    if (!same(read, expected)) differences.emplace_back(name);
  }
  // A part that the list above does not name yet.
  if (differences.empty() && !(read == expected)) differences.emplace_back("a part that this test does not name");
  return differences;
}

// LoadQuestHandOver has to run before the lines that follow the initializer: it fills the quest
// members of `data`, and a snapshot is accepted only for the quest held there. With nothing handed
// over, `handed_over` is false and a fresh model's quest members keep their defaults.
Readback ReadBack(Data& data) {
  const SaveStore& save = data.save();
  Readback read{.step = data.tutorial_step(),
                .identity_unreadable = data.IdentityUnreadable(),
                .viewer_id = save.Load<std::string>(save_viewer_id),
                .device_secret = save.Load<std::string>(save_device_secret),
                .facebook_id = save.Load<std::string>(save_facebook_id),
                .concept_loaded = save.Load<std::string>(save_concept_loaded),
                .policy = save.Load<int>(save_policy_flg),
                .abload = save.Load<int>(save_abload_flg),
                .sort = save.Load<int>(save_sort),
                .review = save.Load<int>(save_review_already),
                .story = save.Load<int>(save_chara_story_id),
                .story_seen = save.Load<int>(save_chara_story_already),
                .bgm = save.Load<float>(save_bgm),
                .voice = save.Load<float>(save_voice),
                .se = save.Load<float>(save_se),
                .controls_seen = save.Load<bool>(save_controls_seen),
                .concept_new = data.get_concept_new(),
                .chara_new = data.get_chara_new(),
                .handed_over = LoadQuestHandOver(data)};
  read.quest = data.dungeon_info;
  read.floors = data.dungeon_floors;
  read.party_num = data.party_num;
  read.use_friend = data.use_friend_chara;
  read.chara_story_id = data.chara_story_id;
  read.snapshot = LoadQuestSnapshot(data);
  return read;
}

/// Each key on a line of its own, then its value in hexadecimal on the lines that follow, indented.
std::string Dump(const fs::path& file) {
  std::string text = "# Written by ./check renew. Each key, then its value as stored, in hexadecimal.\n";
  // Reads the table itself, past SaveStore, so the text shows the stored bytes and not decoded
  // values.
  SQLite::Database database(file.string());
  // The order by key keeps the text the same however the keys were written, so a renewed file
  // differs only where a value does.
  SQLite::Statement rows(database, "SELECT key, value FROM saved ORDER BY key");
  while (rows.executeStep()) {
    const std::string value = rows.getColumn(1).getString();
    text += rows.getColumn(0).getString() + "\n";
    // An empty value gets no line at all, and Restore reads a key with nothing under it as empty.
    for (std::size_t at = 0; at < value.size(); at += kBytesPerLine) {
      text += "  ";
      // The last piece may be shorter than the rest. The cast gives each byte a value from 0 to
      // 255, which is two digits.
      for (const char byte : std::string_view(value).substr(at, kBytesPerLine))
        text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
      text += "\n";
    }
  }
  return text;
}

/// Puts what `Dump` wrote into the store, value by value.
testing::AssertionResult Restore(const fs::path& dump, SaveStore& save) {
  std::ifstream input(dump);
  if (!input) return testing::AssertionFailure() << "there is no " << dump;
  // Gathered first and stored only after the last line, so a stray line leaves the store
  // untouched.
  std::vector<std::pair<std::string, std::string>> values;
  for (std::string line; std::getline(input, line);) {
    if (line.starts_with('#') || line.empty()) continue;
    if (!line.starts_with("  ")) {
      values.emplace_back(line, "");
      continue;
    }
    // Digits before the first key have nowhere to go. A sound line has an even length, the indent
    // of two plus two digits for each byte, so an odd one has lost or gained a character.
    if (values.empty() || line.size() % 2 != 0) return testing::AssertionFailure() << "a stray line: " << line;
    // Starts behind the indent: "  1f00" adds the bytes 0x1f and 0x00.
    for (std::size_t at = 2; at < line.size(); at += 2)
      values.back().second += static_cast<char>(std::stoi(line.substr(at, 2), nullptr, 16));
  }
  // The values are already encoded, in whatever format their build used, so they go in as they
  // are. Save would encode them again as today's and the test would no longer read an old format.
  for (auto& [key, value] : values) save.SaveEncoded(key, std::move(value));
  return testing::AssertionSuccess();
}

/// The saves of a fixture: today's; those kept from the formats before it, named NAME.format-N.txt; and the one of
/// the builds that wrote no format in front of a value, NAME.before-formats.txt, which reads as the first format.
std::vector<fs::path> SavesOf(std::string_view name) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(KeptFile("data/saves"))) {
    const std::string file = entry.path().filename().string();
    // The dot after the name keeps apart states whose names begin alike: "new-account" does not
    // pick up "new-account-2.format-1.txt".
    if (file == fmt::format("{}.txt", name) || file.starts_with(fmt::format("{}.format-", name)) ||
        file == fmt::format("{}.before-formats.txt", name)) {
      files.push_back(entry.path());
    }
  }
  return files;
}

/// What a kept save must be called: a format change that forgot to keep the saves of the format before it would
/// otherwise lose them in silence.
std::vector<std::string> KeptNamesOf(std::string_view name) {
  std::vector<std::string> names = {fmt::format("{}.before-formats.txt", name)};
  // Stops short of the current format, whose save is NAME.txt. With a first format of 1 and a
  // current one of 3, files for 1 and 2 are required, so raising kFormat makes the test ask for
  // the save of the format just left.
  for (int format = Archive::kFirstFormat; format < Archive::kFormat; ++format) {
    names.push_back(fmt::format("{}.format-{}.txt", name, format));
  }
  return names;
}

TEST(EarlierSaves, LoadToWhatTheyHeld) {
  for (const auto& [name, save] : kFixtures) {
    FreshModel written;
    save(written.data);
    // The expected values come from the same readers, run on a state saved by this build, so
    // nothing is listed twice. A change to a state above therefore changes what the old saves must
    // load to.
    const Readback expected = ReadBack(written.data);
    if (Renewing()) {
      // The dump is taken while the game is still open, so it shows what has reached the file by
      // then. Nothing is compared with older saves in this mode.
      EXPECT_TRUE(MatchesKept(fmt::format("data/saves/{}.txt", name), Dump(written.path() / Platform::kSaveFile)));
      continue;
    }
    const std::vector<fs::path> files = SavesOf(name);
    // SavesOf returns only files that exist, so without this check and the next an absent save
    // would just shorten the loop below.
    EXPECT_NE(std::ranges::find(files, KeptFile(fmt::format("data/saves/{}.txt", name))), files.end())
        << "there is no save of " << name << "; ./check renew writes it";
    for (const std::string& kept : KeptNamesOf(name)) {
      EXPECT_TRUE(fs::exists(KeptFile("data/saves/" + kept))) << "there is no kept save " << kept;
    }
    for (const fs::path& file : files) {
      // Each file gets a folder of its own, so no key from one save can fill a gap in the next.
      const TempFolder folder;
      const Settings settings = Settings::ForLocalServer(folder.path());
      {
        ModelFixture loaded(settings);
        // ends the whole test on failure, since comparing a half-known save would only report
        // differences that follow from it.
        ASSERT_TRUE(Restore(file, loaded.data.save()));
        EXPECT_THAT(Differences(ReadBack(loaded.data), expected), testing::IsEmpty()) << file.filename();
      }
      // As in a player's restart, the game that loaded the save has ended before the next one starts.
      ModelFixture restarted(settings);
      // The first model was built on an empty folder and got the save afterwards. This one finds
      // the save in place as it is built, so it also covers what is read at the start and whatever
      // the first game wrote back.
      EXPECT_THAT(Differences(ReadBack(restarted.data), expected), testing::IsEmpty())
          << file.filename() << " after a restart";
    }
  }
}

}  // namespace
}  // namespace cd::test
