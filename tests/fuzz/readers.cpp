// A libFuzzer target for every reader of outside data. The first byte of an input picks the reader.
#include <functional>

#include "data/player_replies.h"
#include "data/quest_save.h"
#include "data/replies.h"
#include "dungeon/floors/quest_plan.h"
#include "dungeon/floors/saved_floors.h"
#include "engine/core/text.h"
#include "engine/render/model.h"
#include "platform/bundle.h"
#include "platform/web_page.h"
#include "server/form.h"
#include "shell/boot/master_data.h"
#include "tests/data/model_fixture.h"

namespace cd::test {
namespace {

using Bytes = const std::string&;

// One way into the program. A reader's place in the list is the first byte of its inputs.
struct Reader {
  /// Sound inputs for the fuzzer to start from.
  std::vector<std::string> samples;
  // The result is dropped, since only a crash, a sanitizer report or an escaping exception counts
  // as a finding. Refusing bad input has to happen inside.
  std::function<void(Bytes)> read;
};

std::string HostFile(std::string_view name) { return ReadFile(ProgramFolder() / "host/Android" / name).value(); }

/// Reads the real tables with one of them replaced.
Reader TableReader(const std::shared_ptr<Bundle>& tables, const std::string& replaced) {
  // The captured pointer keeps the bundle open for as long as the reader exists. The other tables
  // stay real, so the replaced one is read among sound neighbours.
  return {{tables->Read(replaced, AssetKind::Text).value()}, [tables, replaced](Bytes text) {
            ReadMasterTables([&](std::string_view name) {
              return name == replaced ? std::optional(text) : tables->Read(name, AssetKind::Text);
            });
          }};
}

/// One text of a quest on each line.
void ReadQuest(Bytes text) {
  std::vector<std::string> lines = Split(text, '\n');
  // Missing lines become empty texts and surplus ones are dropped, so the indices 0 to 5 below are
  // valid for any input.
  lines.resize(6);
  const DungeonField quest{.id = 2,
                           .gimmick = lines[0],
                           .floor = 20,
                           .room = 4,
                           .size = 3,
                           .size_max = 5,
                           .floor_info = lines[1],
                           .enemy = 2,
                           .enemy_kind = lines[2],
                           .floor_detail = lines[3]};
  const std::array floors{FloorItem{7, lines[4], lines[5]}};
  dungeon::PlanQuest(quest, floors, 53);
  // Parses the layout text directly under both settings, whatever PlanQuest made of it.
  for (const bool designed : {false, true}) dungeon::ParseLayout(lines[4], designed);
}

// Offers one parsed reply to every reader in turn, whatever kind it is. `data` is shared by all
// inputs of a run, so what one reply stores is still there for the next.
void ReadReply(Data& data, Bytes text) {
  const Reply reply = JsonTree::Parse(text);
  for (const auto apply :
       {SettingGetUser, SettingGetConcept, SettingGetCharacter, SettingGetClearDungeon, SettingGetParty})
    std::ignore = TryRead(reply, [&](const JsonTree& json) { apply(data, json); });
  std::ignore = TryRead(reply, [&](const JsonTree& json) { ReadWonConcept(json, data); });
  std::ignore = TryRead(reply, ReadDungeonGroup);
  std::ignore = TryRead(reply, ReadDungeon);
  std::ignore = TryRead(reply, ReadFloorItem);
  std::ignore = TryRead(reply, ReadGacha);
  // Runs outside TryRead, so it must cope with whatever the replies have left in `data`.
  data.get_party_list();
}

// A type of its own, so that the Codec below is found for it by argument-dependent lookup, while
// it still passes as a QuestSnapshot. The order of the members in Codec is the order of the bytes,
// for writing and reading alike.
struct StoredSnapshot : QuestSnapshot {};
void Codec(Archive& archive, StoredSnapshot& stored) {
  archive(stored.player, stored.floors, stored.masus, stored.enemies, stored.specials);
}

Reader SnapshotReader(Data& data) {
  // The parts agree with each other: a floor of 2 by 2 has four entries in `maparr` and four
  // masus, and the enemies and specials each close with an end-of-floor entry.
  const StoredSnapshot sample{
      {.player = {.party_chara = 1, .concepts_mp = {1, 2, 3, 4, 5}},
       .floors = {{.height = 2, .width = 2, .maparr = {1, 1, 1, 1}, .room_id = 1, .room_route = {"3"}}},
       .masus = std::vector<MasuField>(4, {MasuStatus::Spikes, 1}),
       .enemies = {{.hp = 5, .now_x = 1, .target_masu = {2}}, {.id = kEndOfFloorId}},
       .specials = {{.now_y = 1}, {.id = kEndOfFloorId}}}};
  return {{Archive::Encode(sample)}, [&data](Bytes bytes) {
            const std::optional stored = Archive::Decode<StoredSnapshot>(bytes);
            if (!stored) return;
            // Anything that decodes is saved, however odd its values; loading it back may still
            // refuse it, and only a snapshot that loads is asked whether it can resume.
            SaveQuestSnapshot(data, *stored);
            if (const std::optional snapshot = LoadQuestSnapshot(data)) dungeon::CanResume(*snapshot, 1);
          }};
}

/// A form as the game server reads one, field by field; a form or a field that does not read is refused, as the
/// server does.
void ReadForm(Bytes text) {
  // Swallows nothing but a Refusal; any other exception escapes and ends the run as a finding.
  const auto refused = [](auto read) {
    try {
      read();
    } catch (const server::Refusal&) {
    }
  };
  // Starts empty, so the field reads below still have a form to work on when the text itself is
  // refused.
  server::Form form({});
  refused([&] { form = server::Form(server::ParseFields(text)); });
  // Each field is read as every kind, also those it was not meant for.
  for (const std::string name : {"uri", "id", "conceptId", "party"}) {
    refused([&] { form.Text(name); });
    refused([&] { form.Count(name, 6); });
    refused([&] { form.Counts(name); });
    refused([&] { form.CountList(name); });
  }
}

void ReadBundle(Bytes bytes) {
  const std::shared_ptr<Bundle> bundle = Bundle::Open(bytes);
  if (!bundle) return;
  // Opening alone does not ask for the contents, so each model is read by name as well.
  for (const std::string& name : bundle->Names(AssetKind::Model)) bundle->Read(name, AssetKind::Model);
}

/// `inner` inside `depth` times `open` and `close`: input that nests one level deeper than its reader takes.
std::string Nested(std::string_view open, std::string_view inner, std::string_view close, int depth) {
  // For example, "[" and "]" around "x" at depth 2 give "[[x]]".
  std::string nested;
  for (int i = 0; i < depth; ++i) nested += open;
  nested += inner;
  for (int i = 0; i < depth; ++i) nested += close;
  return nested;
}

std::vector<Reader> MakeReaders(Data& data) {
  // The order is part of the corpus format: ReadQuest is 0, ReadReply 1 and ReadForm 8, with the
  // tables from 9 on. An entry put in between makes saved inputs go to a different reader.
  std::vector<Reader> readers{
      {{"3,14,\n0,7\n1,53,\n0,1,102\n2,2,1,1.0,1.0,1.2,-1.0\n0.0.0.0.0,1.4.1.0.3,2.1.0.1.1"}, ReadQuest},
      {{kUserReply, kCardReply, fmt::format("[{}]", kCardReply), fmt::format("[{}]", kCharacterReply),
        R"({"ClearDungeonList": [1, 2]})", R"(["1,0,9,0,0,0", null])",
        R"({"id": 1, "title": "a", "point": 1, "price": 5, "emissions": 10, "start_date": "2024-03-01 08:00:00",
            "end_date": "2024-03-01 08:00:00", "events": 0, "grouptitle": "b", "type": "1,", "form": "2024/03/01",
            "end": "2024-03-02", "floorid": 1, "map": "", "Arrangement": ""})",
        Nested("[", kUserReply, "]", kDeepestJson)},
       [&data](Bytes text) { ReadReply(data, text); }},
      SnapshotReader(data),
      {{Archive::Encode(DungeonField{.id = 1, .title = "題"})}, Archive::Decode<DungeonField>},
      {{HostFile("slime")}, ReadBundle},
      {{HostFile("Android").substr(0, 400), Nested(R"({"bundles": {}, "a": )", "1", "}", kDeepestJson)},
       Manifest::Parse},
      {{Bundle::Open(HostFile("slime"))->Read("slime", AssetKind::Model).value()}, Model::Load},
      {{"<title>a</title><h1>b</h1><ul><li><a href='../c?d'>e</a></ul>", Nested("<div><b>", "a", "</div>", 200)},
       [](Bytes html) { ParseWebPage(html, "http://127.0.0.1/news/a"); }},
      {{"uri=concept_sale&viewerId=7&conceptId=4&conceptId=0&party=1%2C2%2C0&id=a%zz+b"}, ReadForm},
  };
  const std::shared_ptr<Bundle> tables = Bundle::Open(HostFile("csv"));
  for (const std::string& name : tables->Names(AssetKind::Text)) readers.push_back(TableReader(tables, name));
  return readers;
}

const std::vector<Reader>& Readers() {
  // Declared before the readers, which hold references to its data, so it is built first and
  // destroyed last.
  static FreshModel model;
  static const std::vector<Reader> readers = MakeReaders(model.data);
  return readers;
}

}  // namespace
}  // namespace cd::test

/// Puts the samples into the corpus folder, which is the last argument unless that is a single input.
extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
  // With no arguments this is the program's own path, which is not a folder, so nothing is
  // written.
  const std::filesystem::path corpus = (*argv)[*argc - 1];
  if (!std::filesystem::is_directory(corpus)) return 0;
  int count = 0;
  // `index` is the byte that leads back to this reader, while `count` runs on across readers to
  // keep the file names distinct.
  for (char index = 0; const cd::test::Reader& reader : cd::test::Readers()) {
    for (const std::string& sample : reader.samples)
      cd::WriteFileAtomically(corpus / fmt::format("sample-{}", count++), index + sample);
    ++index;
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<cd::test::Reader>& readers = cd::test::Readers();
  // The remainder makes every first byte valid: with 12 readers, 13 picks reader 1. An empty input
  // has no such byte and is skipped, and a single byte hands its reader an empty text.
  if (size > 0) readers[data[0] % readers.size()].read(std::string(data + 1, data + size));
  return 0;
}
