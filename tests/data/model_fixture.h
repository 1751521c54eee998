// A game model on a fresh installation, with small master tables.
#pragma once

#include <string>

#include "data/data.h"
#include "data/json_tree.h"
#include "tests/support/fake_device.h"
#include "tests/support/temp_folder.h"

namespace cd::test {

/// A second one with the same settings is a restart.
struct ModelFixture {
  explicit ModelFixture(const Settings& settings) : platform(settings, device) {
    for (int id = 1; id <= kCharaCount; ++id) data.chara_data.push_back({"", "chara" + std::to_string(id)});
    // All cards share one row. The explanation of level 1 is at index 3, those of levels 2 to 4 at
    // 9 to 11.
    data.concept_data.assign(kConceptCount, {"", "3", "title", "lv1", "0", "7", "", "", "", "lv2", "lv3", "lv4"});
    // The third value is the experience at which a rank ends: at rank 2 the past experience is
    // 100, from the row before.
    data.rank_data = {{"1", "30", "100"}, {"2", "32", "5000000000"}};
  }
  ModelFixture(const ModelFixture&) = delete;
  ModelFixture& operator=(const ModelFixture&) = delete;
  // Empties the engine while `data` still exists, since `data` is destroyed before it.
  ~ModelFixture() { engine.Clear(); }

  // The order of these members matters: `platform` is built from `device`, `engine` from the clock
  // and the random source, and `data` from both.
  FakeDevice device;
  ManualClock clock{MakeDateTime(2024, 3, 2, 9, 5, 3)};
  Random random{1};
  Platform platform;
  Engine engine{clock, random};
  Data data{engine, platform};
};

// TempFolder comes first, so `path()` is ready when the model is built and the folder outlasts the
// model.
struct FreshModel : TempFolder, ModelFixture {
  FreshModel() : ModelFixture(Settings::ForLocalServer(path())) {}
};

inline JsonTree Tree(const nlohmann::ordered_json& json) { return JsonTree::Parse(json.dump()).value(); }

inline constexpr char kUserReply[] = R"({"soul": 5e9, "rank": 2, "experience": 120.9, "g_soul": 1, "b_soul": 2,
  "free_gem": 3, "charge_gem": 4, "stamina": 12, "extension": 5, "usedatetime": "2024-03-02 12:00:00"})";
inline constexpr char kCardReply[] =
    R"({"id": 9, "conceptId": 12, "rare": 2, "datetime": "2024-03-01 08:00:00", "lock": 1, "strengthenCount": 3})";
inline constexpr char kCharacterReply[] =
    R"({"characterId": 4, "experience": 2260, "desire": 6, "special": "1,0,2", "datetime": "2024-03-01 08:00:00"})";

}  // namespace cd::test
