#include "platform/platform.h"

#include <fstream>
#include <latch>
#include <random>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <zip.h>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "platform/url.h"
#include "platform/web_page.h"
#include "tests/support/gate.h"
#include "tests/support/loopback_server.h"
#include "tests/support/sqlite_files.h"
#include "tests/support/temp_folder.h"

namespace cd {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Hero {
  std::string name;
  std::int64_t hp = 0;
  std::vector<int> items;

  bool operator==(const Hero&) const = default;
};

void Codec(Archive& archive, Hero& hero) { archive(hero.name, hero.hp, hero.items); }

/// While it lives, the files that SQLite opens go through it, and it counts how often one is synced to the disk.
class CountedSyncs {
 public:
  CountedSyncs() { counting_ = this; }
  ~CountedSyncs() { counting_ = nullptr; }
  CountedSyncs(const CountedSyncs&) = delete;
  CountedSyncs& operator=(const CountedSyncs&) = delete;

  int count() const { return count_; }

 private:
  static int Sync(sqlite3_file* file, int flags) {
    ++counting_->count_;
    const sqlite3_io_methods* real = test::SqliteFiles::Real(file);
    return real ? real->xSync(file, flags) : SQLITE_IOERR_FSYNC;
  }

  static inline CountedSyncs* counting_ = nullptr;
  test::SqliteFiles files_{[](sqlite3_io_methods& methods) { methods.xSync = &Sync; }};
  int count_ = 0;
};

class SaveStoreTest : public testing::Test {
 protected:
  test::TempFolder folder;
  fs::path file = folder.path() / "save.db";
};

TEST_F(SaveStoreTest, KeepsTypedValuesForItsOwnerAlone) {
  const std::vector<Hero> heroes = {{"ゲスト", 5'000'000'000, {1, 2}}, {}};
  {
    SaveStore store(file);
    store.Save("heroes", heroes);
    store.Save("volume", 40.0f);
    store.Save("gone", "text");
    store.Delete("gone");
    store.Delete("gone");
    for (const auto& entry : fs::directory_iterator(folder.path())) {
      EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
    }
  }
  const SaveStore store(file);
  EXPECT_EQ(store.Load<std::vector<Hero>>("heroes"), heroes);
  EXPECT_EQ(store.Load<float>("volume"), 40.0f);
  EXPECT_EQ(store.Load<int>("volume"), std::nullopt);
  EXPECT_FALSE(store.Exists("gone"));
}

TEST_F(SaveStoreTest, AFailedTransactionChangesNothing) {
  SaveStore store(file);
  store.Save("a", 1);
  const auto changes = [&] {
    store.Transaction([&] { store.Save("a", 2); });
    store.Save("b", 2);
    throw std::runtime_error("interrupted");
  };
  EXPECT_THROW(store.Transaction(changes), std::runtime_error);
  EXPECT_EQ(store.Load<int>("a"), 1);
  EXPECT_FALSE(SaveStore(file).Exists("b"));
}

TEST_F(SaveStoreTest, AnInnerTransactionThatFailsIsTakenBackAloneWhenTheOuterOneGoesOn) {
  SaveStore store(file);
  store.Save("before", 1);
  store.Save("both", 1);
  store.Transaction([&] {
    store.Save("both", 2);
    try {
      store.Transaction([&] {
        store.Save("before", 3);
        store.Save("both", 3);
        store.Save("inner", 3);
        store.Delete("outer");
        throw std::runtime_error("interrupted");
      });
    } catch (const std::runtime_error&) {
      store.Save("outer", 4);
    }
  });
  const std::pair<const char*, std::optional<int>> expected[] = {
      {"before", 1}, {"both", 2}, {"inner", std::nullopt}, {"outer", 4}};
  const SaveStore reopened(file);
  for (const auto& [key, value] : expected) {
    EXPECT_EQ(store.Load<int>(key), value) << key << " in memory";
    EXPECT_EQ(reopened.Load<int>(key), value) << key << " on disk";
  }
}

TEST_F(SaveStoreTest, OnlyWhatMustReachTheDiskWaitsForASync) {
  const CountedSyncs syncs;
  SaveStore store(file);
  store.Save("first", 0);
  const int written = syncs.count();
  for (int turn = 0; turn < 20; ++turn) store.Save("turn", turn);
  store.Transaction([&] {
    store.Save("floor", 2);
    store.Save("square", 14);
  });
  EXPECT_EQ(syncs.count(), written) << "an ordinary save is written, not synced";

  store.Transaction([&] { store.Transaction([&] { store.Save("account", 7); }, SaveStore::Reach::Disk); });
  const int synced = syncs.count();
  EXPECT_GT(synced, written);
  store.Save("turn", 21);
  EXPECT_EQ(syncs.count(), synced) << "the next save is ordinary again";
  EXPECT_EQ(SaveStore(file).Load<int>("account"), 7);
}

TEST_F(SaveStoreTest, ADamagedValueIsAbsentAndADamagedFileIsSetAside) {
  SaveStore(file).Save("a", 1);
  SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec("UPDATE saved SET value = x'6902000000'");
  SaveStore damaged(file);
  EXPECT_FALSE(damaged.Exists("a"));
  EXPECT_TRUE(damaged.Damaged("a"));
  EXPECT_FALSE(damaged.TakeSetAside());
  damaged.Save("a", 2);
  EXPECT_FALSE(damaged.Damaged("a"));

  const std::string junk(4096, 'x');
  std::ofstream(file) << junk;
  SaveStore opened(file);
  EXPECT_TRUE(opened.TakeSetAside());
  EXPECT_FALSE(opened.TakeSetAside());
  opened.Save("a", 3);
  EXPECT_EQ(SaveStore(file).Load<int>("a"), 3);
  EXPECT_EQ(ReadFile(file.string() + ".damaged-1"), junk);

  EXPECT_TRUE(opened.SetAside());
  EXPECT_TRUE(opened.TakeSetAside());
  EXPECT_FALSE(opened.Exists("a"));
  EXPECT_EQ(SaveStore(file.string() + ".damaged-2").Load<int>("a"), 3);
  EXPECT_FALSE(SaveStore(file).Exists("a"));

  // A folder in the file's place would shut the game out for good.
  const fs::path other = folder.path() / "other.db";
  fs::create_directories(other / "inside");
  SaveStore in_place_of_folder(other);
  EXPECT_FALSE(in_place_of_folder.closed());
  EXPECT_TRUE(in_place_of_folder.TakeSetAside());
  in_place_of_folder.Save("a", 4);
  EXPECT_EQ(SaveStore(other).Load<int>("a"), 4);
  EXPECT_TRUE(fs::is_directory(other.string() + ".damaged-1/inside"));
  // A link to a save is that save.
  const fs::path linked = folder.path() / "linked.db";
  fs::create_symlink(other, linked);
  SaveStore through_link(linked);
  EXPECT_FALSE(through_link.TakeSetAside());
  EXPECT_EQ(through_link.Load<int>("a"), 4);
}

TEST_F(SaveStoreTest, AFileThatALaterBuildWroteIsLeftAsItIs) {
  std::string later = Archive::Encode(1);
  later[1] = static_cast<char>(Archive::kFormat + 1);
  ASSERT_EQ(Archive::FormatOf(later), Archive::kFormat + 1);
  {
    SaveStore store(file);
    store.Save("a", 1);
    store.SaveEncoded("later", later);
    EXPECT_FALSE(store.Load<int>("later"));
  }
  const std::string bytes = ReadFile(file).value();
  SaveStore reopened(file);
  EXPECT_TRUE(reopened.written_later());
  EXPECT_TRUE(reopened.closed());
  EXPECT_FALSE(reopened.TakeSetAside());
  reopened.Save("a", 2);
  EXPECT_FALSE(reopened.Reopen());
  EXPECT_EQ(ReadFile(file), bytes);
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-1"));
}

TEST_F(SaveStoreTest, WhatIsSetAsideKeepsTheValuesAskedFor) {
  {
    SaveStore store(file);
    store.Save("device", 1);
    store.Save("account", 2);
    EXPECT_TRUE(store.SetAside(std::array<std::string_view, 2>{"device", "absent"}));
    EXPECT_EQ(store.Load<int>("device"), 1);
    EXPECT_FALSE(store.Exists("account"));
  }
  EXPECT_EQ(SaveStore(file).Load<int>("device"), 1);
  EXPECT_FALSE(SaveStore(file).Exists("absent"));
  EXPECT_EQ(SaveStore(file.string() + ".damaged-1").Load<int>("account"), 2);
}

TEST_F(SaveStoreTest, WhatTheDiskRefusesIsKeptAndWrittenWhenItCan) {
  SaveStore store(file);
  store.Save("kept", 1);
  store.Save("gone", 1);
  store.RefuseWrites(true);
  store.Transaction([&] {
    store.Save("kept", 2);
    store.Delete("gone");
    store.Save("new", std::string(100'000, 'x'));
  });
  store.Save("single", 3);
  EXPECT_TRUE(store.behind());
  EXPECT_EQ(store.Load<int>("kept"), 2);
  EXPECT_FALSE(store.Exists("gone"));
  EXPECT_FALSE(store.Retry());
  EXPECT_EQ(SaveStore(file).Load<int>("kept"), 1);

  store.RefuseWrites(false);
  EXPECT_TRUE(store.Retry());
  EXPECT_FALSE(store.behind());
  const SaveStore reopened(file);
  EXPECT_EQ(reopened.Load<int>("kept"), 2);
  EXPECT_FALSE(reopened.Exists("gone"));
  EXPECT_EQ(reopened.Load<std::string>("new")->size(), 100'000U);
  EXPECT_EQ(reopened.Load<int>("single"), 3);
}

TEST_F(SaveStoreTest, AFileThatCannotBeOpenedLeavesTheStoreClosedUntilItCan) {
  // A file in the place of its folder, which cannot be written as a folder that the player may not write to.
  const fs::path in_folder = folder.path() / "plain";
  std::ofstream(in_folder) << "x";
  file = in_folder / "save.db";
  SaveStore store(file);
  EXPECT_TRUE(store.closed());
  store.Save("a", 1);
  EXPECT_EQ(store.Load<int>("a"), 1);
  EXPECT_FALSE(store.behind());
  EXPECT_FALSE(store.Reopen());

  fs::remove(in_folder);
  SaveStore(file).Save("b", 2);
  EXPECT_TRUE(store.Reopen());
  EXPECT_FALSE(store.Exists("a"));
  EXPECT_EQ(store.Load<int>("b"), 2);
}

TEST(ArchiveTest, RefusesEveryShortenedRecord) {
  const std::string bytes = Archive::Encode(Hero{"name", 1, {2, 3}});
  for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(Archive::Decode<Hero>(bytes.substr(0, size)));
}

TEST(ArchiveTest, ReadsAValueWrittenBeforeFormatsAndRefusesALaterFormat) {
  const Hero hero{"name", 1, {2, 3}};
  const std::string bytes = Archive::Encode(hero);
  const std::string unmarked = bytes.substr(3);
  std::string later = bytes;
  later[1] = static_cast<char>(Archive::kFormat + 1);
  EXPECT_EQ(Archive::FormatOf(bytes), Archive::kFormat);
  EXPECT_EQ(Archive::FormatOf(unmarked), Archive::kFirstFormat);
  EXPECT_EQ(Archive::FormatOf(later), Archive::kFormat + 1);
  EXPECT_EQ(Archive::Decode<Hero>(unmarked), hero);
  EXPECT_FALSE(Archive::Decode<Hero>(later));
}

TEST(HttpTest, ReportsBodiesAndEveryKindOfFailure) {
  const test::LoopbackServer server([](httplib::Server& routes) {
    routes.Post("/echo", [](const auto& request, auto& reply) {
      reply.set_content(request.get_header_value("X-Extra") + " " + request.body, "text/plain");
    });
    routes.Get("/big", [](const auto&, auto& reply) { reply.set_content(std::string(100, 'x'), "text/plain"); });
  });
  HttpClient http;
  const auto echo = http.Send(
      {.url = server.url() + "/echo", .form = Form{{"id", "1"}, {"id", "a&b=あ"}}, .headers = {{"X-Extra", "yes"}}});
  const auto missing = http.Send({.url = server.url() + "/missing"});
  const auto too_big = http.Send({.url = server.url() + "/big", .reply_limit = 99});
  const auto in_the_clear = http.Send({.url = "http://game.example/", .form = Form{}});
  const auto local_file = http.Send({.url = "file:///etc/passwd"});
  EXPECT_FALSE(in_the_clear->done);
  http.Settle(20s);

  EXPECT_TRUE(echo->ok());
  EXPECT_EQ(echo->body, "yes id=1&id=a%26b%3D%E3%81%82");
  for (const auto& failed : {missing, too_big, in_the_clear, local_file}) EXPECT_TRUE(failed->done && !failed->ok());
}

TEST(HttpTest, AWholeTransferEndsByADeadlineThatGrowsWithItsSize) {
  // 1,000 bytes in 20 pieces, 0.1 s apart: never still for long, and at least 1.9 s in all.
  constexpr std::size_t kSize = 1000;
  constexpr std::size_t kPiece = 50;
  const auto trickle = [](std::size_t offset, httplib::DataSink& sink) {
    if (offset > 0) std::this_thread::sleep_for(100ms);
    return sink.write(std::string(kPiece, 'x').data(), kPiece);
  };
  const test::LoopbackServer server([&](httplib::Server& routes) {
    routes.Get("/sized", [&](const auto&, auto& reply) {
      reply.set_content_provider(kSize, "text/plain", [&](std::size_t offset, std::size_t, httplib::DataSink& sink) {
        return trickle(offset, sink);
      });
    });
    routes.Get("/unsized", [&](const auto&, auto& reply) {
      reply.set_chunked_content_provider("text/plain", [&](std::size_t offset, httplib::DataSink& sink) {
        if (offset >= kSize) {
          sink.done();
          return true;
        }
        return trickle(offset, sink);
      });
    });
  });
  const struct {
    const char* path;
    std::size_t slowest_rate;
    bool ends_well;
  } transfers[] = {{"/sized", 250, true}, {"/sized", 2000, false}, {"/unsized", 250, true}, {"/unsized", 2000, false}};
  HttpClient http;
  std::vector<std::shared_ptr<const HttpExchange>> exchanges;
  for (const auto& transfer : transfers) {
    http.deadline = {.least = 300ms, .slowest_rate = transfer.slowest_rate};
    exchanges.push_back(http.Send({.url = server.url() + transfer.path}));
  }
  http.Settle(20s);
  for (std::size_t i = 0; i < std::size(transfers); ++i) {
    EXPECT_EQ(exchanges[i]->ok(), transfers[i].ends_well) << transfers[i].path << " " << transfers[i].slowest_rate;
    if (transfers[i].ends_well) EXPECT_EQ(exchanges[i]->body.size(), kSize);
  }
}

TEST(HttpTest, ADeclaredSizeCountsForTheDeadlineNoFurtherThanTheReplyLimit) {
  // Declares a gigabyte and sends a byte every 0.1 s, which its own size would give days.
  const test::LoopbackServer server([](httplib::Server& routes) {
    routes.Get("/forged", [](const auto&, auto& reply) {
      reply.set_content_provider(std::size_t{1} << 30, "text/plain",
                                 [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                   std::this_thread::sleep_for(100ms);
                                   return sink.write("x", 1);
                                 });
    });
  });
  HttpClient http;
  http.deadline = {.least = 300ms, .slowest_rate = 1000};
  const auto forged = http.Send({.url = server.url() + "/forged", .reply_limit = 1000});
  http.Settle(10s);
  EXPECT_TRUE(forged->done && !forged->ok()) << forged->body.size() << " bytes after 10 s";
}

TEST(BundleCacheTest, KeepsOnlyWhatMatchesTheManifest) {
  const std::string empty_zip = std::string("PK\5\6") + std::string(18, '\0');
  std::atomic<int> downloads = 0;
  const test::LoopbackServer server([&](httplib::Server& routes) {
    routes.Get("/(.*)", [&](const auto& request, auto& reply) {
      ++downloads;
      reply.set_content(request.path == "/junk" ? "junk" : empty_zip, "application/zip");
    });
  });
  const Manifest manifest{
      {{"good", ContentHash(empty_zip)}, {"junk", ContentHash("junk")}, {"stale", ContentHash("")}}};
  const test::TempFolder folder;
  HttpClient http;
  Workers workers;
  BundleCache cache(http, folder.path(), workers);
  const auto fetch = [&](const std::string& name) {
    BundleDownload download = cache.Fetch(server.url() + "/", manifest, name);
    http.Settle(20s);
    return download.Finish() != nullptr;
  };

  for (const char* bad : {"junk", "stale", "../unlisted"}) EXPECT_FALSE(fetch(bad)) << bad;
  EXPECT_TRUE(fs::is_empty(folder.path()));
  downloads = 0;
  EXPECT_TRUE(fetch("good") && fetch("good"));
  EXPECT_EQ(downloads, 1);
  std::ofstream(folder.path() / manifest.Hash("good")) << "rotten";
  EXPECT_TRUE(fetch("good"));
  EXPECT_EQ(downloads, 2);

  EXPECT_FALSE(Manifest::Parse(R"({"bundles": {"a": "../../x"}})"));
  const std::string deep = std::string(kDeepestJson, '[') + std::string(kDeepestJson, ']');
  EXPECT_FALSE(Manifest::Parse(fmt::format(R"({{"bundles": {{"a": "{}"}}, "notes": {}}})", ContentHash("a"), deep)));
}

/// A zip of those files, deflated.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& files) {
  zip_source_t* output = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  zip_source_keep(output);
  zip_t* archive = zip_open_from_source(output, ZIP_TRUNCATE, nullptr);
  for (const auto& [name, bytes] : files) {
    zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
  }
  zip_close(archive);
  zip_stat_t facts;
  zip_source_stat(output, &facts);
  std::string bytes(facts.size, '\0');
  zip_source_open(output);
  zip_source_read(output, bytes.data(), facts.size);
  zip_source_close(output);
  zip_source_free(output);
  return bytes;
}

/// Makes the one entry of `zip` declare a size of `size` when unpacked.
void DeclareSize(std::string& zip, std::uint32_t size) {
  constexpr std::size_t kInLocalHeader = 22;
  constexpr std::size_t kInDirectory = 24;
  const std::size_t directory = zip.rfind("PK\1\2");
  std::memcpy(zip.data() + kInLocalHeader, &size, sizeof(size));
  std::memcpy(zip.data() + directory + kInDirectory, &size, sizeof(size));
}

/// Bytes that no deflating shrinks.
std::string Noise(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string noise(size, '\0');
  for (char& byte : noise) byte = static_cast<char>(random());
  return noise;
}

TEST(BundleCacheTest, ChecksALargeDownloadOffTheFrameAndIsDoneOnlyOnceItIsCached) {
  const std::string noise = Noise(2U << 20, 1);
  const std::string big = Zip({{"noise.png", noise}});
  const test::LoopbackServer server([&](httplib::Server& routes) {
    routes.Get("/(.*)", [&](const auto&, auto& reply) { reply.set_content(big, "application/zip"); });
  });
  const Manifest manifest{{{"big", ContentHash(big)}, {"bent", ContentHash(big + "x")}}};
  const test::TempFolder folder;
  HttpClient http;
  Workers workers;
  BundleCache cache(http, folder.path(), workers);

  for (const auto& [name, matches] : {std::pair{"bent", false}, {"big", true}}) {
    BundleDownload download = cache.Fetch(server.url() + "/", manifest, name);
    http.Settle(20s);
    EXPECT_FALSE(download.done()) << name;
    while (cache.checking()) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(download.done()) << name;
    EXPECT_EQ(fs::exists(folder.path() / manifest.Hash(name)), matches) << name;
    const std::shared_ptr<Bundle> bundle = download.Finish();
    EXPECT_EQ(bundle ? bundle->Read("noise", AssetKind::Picture) : std::nullopt,
              matches ? std::optional(noise) : std::nullopt)
        << name;
  }
  // From the cache now, and so done at once.
  BundleDownload again = cache.Fetch(server.url() + "/", manifest, "big");
  EXPECT_TRUE(again.done() && again.Finish());
}

// A home tab change stops the downloads in the middle of a large one's check: that check waits for nothing. One still
// queued for a worker never runs; one under way ends on its worker.
TEST(BundleCacheTest, ADownloadDroppedInTheMiddleOfItsCheckWaitsForNothing) {
  const std::string big = Zip({{"noise.png", Noise(4U << 20, 2)}});
  const test::LoopbackServer server([&](httplib::Server& routes) {
    routes.Get("/(.*)", [&](const auto&, auto& reply) { reply.set_content(big, "application/zip"); });
  });
  const Manifest manifest{{{"big", ContentHash(big)}}};
  const test::TempFolder folder;
  HttpClient http;
  Workers workers(1);
  BundleCache cache(http, folder.path(), workers);
  const auto arrived = [&] {
    std::optional<BundleDownload> download = cache.Fetch(server.url() + "/", manifest, "big");
    http.Settle(20s);
    EXPECT_FALSE(download->done());
    EXPECT_TRUE(cache.checking());
    return download;
  };

  test::Gate gate;
  std::latch begun(1);
  Job<int> busy = workers.Run([&] {
    begun.count_down();
    gate.Wait();
    return 0;
  });
  begun.wait();
  std::optional<BundleDownload> queued = arrived();
  queued.reset();
  EXPECT_FALSE(cache.checking());
  gate.Open();
  EXPECT_EQ(busy.Take(), 0);
  EXPECT_FALSE(gate.opened_by_itself());
  EXPECT_TRUE(fs::is_empty(folder.path()));

  // A little later it is most likely under way; whether it is or not, what counts it ends with it.
  std::optional<BundleDownload> under_way = arrived();
  std::this_thread::sleep_for(2ms);
  under_way.reset();
  while (cache.checking()) std::this_thread::sleep_for(1ms);
}

TEST(BundleTest, RefusesWhatUnpacksToMoreThanAnyBundleNeeds) {
  const std::string table = "1,a,b\n";
  EXPECT_EQ(Bundle::Open(Zip({{"chara.csv", table}}))->Read("chara", AssetKind::Text), table);

  EXPECT_FALSE(Bundle::Open(Zip({{"chara.csv", std::string(2U << 20, '\n')}})));
  std::string huge = Zip({{"a.png", "small"}});
  DeclareSize(huge, 100U << 20);
  EXPECT_FALSE(Bundle::Open(huge));
  std::vector<std::pair<std::string, std::string>> crowd;
  for (int i = 0; i < 10'000; ++i) crowd.emplace_back(fmt::format("{}.csv", i), "");
  EXPECT_FALSE(Bundle::Open(Zip(crowd)));

  std::string lying = Zip({{"chara.csv", std::string(100'000, 'x')}});
  DeclareSize(lying, 10);
  const auto bundle = Bundle::Open(lying);
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->Read("chara", AssetKind::Text), std::nullopt);
}

TEST(DeviceTest, DrawsItsIdsAsKeysAreDrawnAndKeepsOnesItHasAlready) {
  const test::TempFolder folder;
  const std::string before = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
  const DesktopDevice device(folder.path());
  const std::string social = device.SocialUserId();
  EXPECT_THAT(social, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(device.SocialUserId(), social);
  EXPECT_NE(device.UniqueId(), social);
  EXPECT_NE(SecureHex(16), SecureHex(16));

  // One drawn by an earlier version still finds the account that it links.
  ASSERT_TRUE(WriteFileAtomically(folder.path() / "concept-dungeon" / "social-id", "12345678912345678\n"));
  EXPECT_EQ(device.SocialUserId(), "12345678912345678");
  before.empty() ? unsetenv("XDG_CONFIG_HOME") : setenv("XDG_CONFIG_HOME", before.c_str(), 1);
}

// The desktop's opener says by its exit status whether any program took the address.
TEST(DeviceTest, TellsWhetherTheDesktopCouldOpenAnAddress) {
  const test::TempFolder folder;
  const std::string path = std::getenv("PATH");
  setenv("PATH", folder.path().c_str(), 1);
  DesktopDevice device(folder.path());
  const auto opens = [&](const std::string& exit_status, const std::string& address) {
    const std::filesystem::path opener = folder.path() / "xdg-open";
    EXPECT_TRUE(
        WriteFileAtomically(opener, "#!/bin/sh\n[ \"$1\" = '" + address + "' ] || exit 9\nexit " + exit_status + "\n"));
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    return device.OpenAddress(address).get();
  };
  EXPECT_TRUE(opens("0", "mailto:help@game.example?subject=a%20b"));
  // What it says when the desktop has no mail program.
  EXPECT_FALSE(opens("3", "mailto:help@game.example"));
  EXPECT_FALSE(opens("0", "file:///etc/passwd"));
  std::filesystem::remove(folder.path() / "xdg-open");
  EXPECT_FALSE(device.OpenAddress("https://game.example/").get());
  setenv("PATH", path.c_str(), 1);
}

TEST(UrlTest, IsNotFooledByLookalikes) {
  const std::string news = "https://game.example/news";
  EXPECT_TRUE(IsWithin("https://game.example:443/news/2?page=1", news));
  for (const char* foreign : {"https://evil.example/?https://game.example/news", "https://game.example/newsletter",
                              "https://game.example/news/../x", "http://game.example/news"}) {
    EXPECT_FALSE(IsWithin(foreign, news)) << foreign;
  }
  EXPECT_TRUE(IsPrivateChannel("http://127.0.0.1:10355/"));
  EXPECT_FALSE(IsPrivateChannel("http://127.0.0.1.evil.example/"));
  EXPECT_FALSE(IsPrivateChannel("http://localhost@evil.example/"));
}

TEST(WebPageTest, ReadsBlocksInOrder) {
  using enum WebBlock::Kind;
  EXPECT_THAT(ParseWebPage("<title>x</title><h1>News</h1><p>One\n  two <a href=more>three</a><script>x</script>",
                           "http://localhost/news/"),
              testing::Optional(testing::ElementsAre(WebBlock{Title, "News"}, WebBlock{Paragraph, "One two"},
                                                     WebBlock{Link, "three", "http://localhost/news/more"})));
}

/// "x" inside `count` times `open`, each followed by `close` after it.
std::string Repeated(std::string_view open, int count, std::string_view close = "") {
  std::string page;
  for (int i = 0; i < count; ++i) page += open;
  page += "x";
  for (int i = 0; i < count; ++i) page += close;
  return page;
}

TEST(WebPageTest, APageThatNestsTooDeeplyIsNotRead) {
  const std::pair<std::string, bool> pages[] = {
      {Repeated("<div>", 10'000), false},
      {Repeated("<div><p>", 10'000, "</p></div>"), false},
      {Repeated("<b a=1>", 10'000), false},
      {Repeated("<p>", 10'000), true},
      {Repeated("<ul><li>a<li>b</ul>", 10'000), true},
      {Repeated("<div><a href=x>y</a><br><img src=z></div>", 10'000), true},
      // What is no tag to the parser neither ends nor opens an element.
      {Repeated("<div><!--</div>-->", 10'000), false},
      {Repeated("<div title='</div>'>", 10'000), false},
      {Repeated("<div><script>'</div>'</script>", 10'000), false},
      {Repeated("<p><!-- <div> --></p>", 10'000), true},
      {Repeated("<p title=\"<div>\">x</p>", 10'000), true},
      {Repeated("<script>document.write('<div>')</script>", 10'000), true},
      {Repeated("<div><xmp></div></xmp>", 10'000), false},
      {Repeated("<div><iframe></div></iframe>", 10'000), false},
      {Repeated("<div><noembed></div></noembed>", 10'000), false},
      {"<plaintext>" + Repeated("<div>", 10'000), true},
      {"<svg>" + Repeated("<path d=\"M0 0\"/>", 10'000) + "</svg>", true},
      // An end tag that the parser ignores, as it does one that would reach past a special element or a table.
      {Repeated("<span><div></span>", 10'000), false},
      {Repeated("<div><table></div>", 10'000), false},
  };
  for (const auto& [page, read] : pages) {
    EXPECT_EQ(ParseWebPage(page, "http://localhost/news/").has_value(), read) << page.substr(0, 40);
  }
}

}  // namespace
}  // namespace cd
