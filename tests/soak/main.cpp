// Plays many seeded quests on all cores. Each worker is a process, so that a crash costs one quest and names its seed.
#include <atomic>
#include <map>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/soak/quest_run.h"

namespace cd::test {
namespace {

// Also the size of the array of seeds in play, so worker numbers have to stay below it.
constexpr int kMostWorkers = 256;
/// Real seconds after which a quest counts as hung.
constexpr int kHangSeconds = 600;

struct Plan {
  int count = kQuestCount;
  int first = 0;
  int stride = 1;
  int jobs = static_cast<int>(std::thread::hardware_concurrency());
  bool earnest = false;
};

/// In memory that all the processes share.
struct Tally {
  // The next index to hand out. It ends above the number of quests, since each worker that
  // finishes has drawn one index too many.
  std::atomic<int> taken;
  std::atomic<long> turns;
  std::atomic<int> faults;
  std::array<std::atomic<int>, kQuestCount> clears;
  // Needs no atomics: a worker writes only its own entry, and the parent reads it only after that
  // worker has ended.
  std::array<int, kMostWorkers> seed_in_play;
};

void Report(Tally& tally, int seed, std::string_view what) {
  ++tally.faults;
  fmt::print(stderr, "seed={} quest={}: {}\n", seed, QuestOfSeed(seed), what);
}

// Workers draw indices from the shared counter, so no quest is played twice and a slow one does
// not hold up the rest. An exception costs only its quest; the loop goes on.
void Work(const Plan& plan, Tally& tally, int worker) {
  for (int index = tally.taken++; index < plan.count; index = tally.taken++) {
    // With a first seed of 5 and a stride of 115, index 2 gives seed 235, which is again quest 6.
    // The seed is noted before the quest starts, so that the parent can name it after a crash.
    const int seed = tally.seed_in_play[worker] = plan.first + index * plan.stride;
    // A new alarm replaces the one before, so each quest gets the full time. When it runs out, the
    // signal ends the process, and the parent sees a status other than 0.
    alarm(kHangSeconds);
    try {
      const Outcome outcome = RunQuest(seed, plan.earnest ? Manner::Earnest : Manner::Wild);
      tally.turns += outcome.turns;
      tally.clears[QuestOfSeed(seed) - 1] += outcome.cleared;
    } catch (const std::exception& fault) {
      Report(tally, seed, fault.what());
    }
  }
}

void RunWorkers(const Plan& plan, Tally& tally) {
  std::map<pid_t, int> workers;
  const auto start = [&](int worker) {
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a worker");
    if (child == 0) {
      Work(plan, tally, worker);
      // The child must end here; otherwise it would return into the parent's loop and start
      // workers of its own.
      std::exit(0);
    }
    workers[child] = worker;
  };
  for (int worker = 0; worker < std::min({plan.jobs, plan.count, kMostWorkers}); ++worker) start(worker);
  while (!workers.empty()) {
    int status = 0;
    // The number of the ended worker is freed for its replacement, which thus keeps within the
    // array of seeds.
    const int worker = workers.extract(wait(&status)).mapped();
    if (status == 0) continue;
    Report(tally, tally.seed_in_play[worker], "crashed or hung");
    // The quest that crashed is not tried again, as its index has already been drawn.
    if (tally.taken < plan.count) start(worker);
  }
}

// The tally has to be mapped before the first fork, so that parent and children count in the same
// memory. The result becomes the exit code: 0 only without faults.
int Soak(const Plan& plan) {
  void* shared = mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  Tally& tally = *new (shared) Tally{};
  RunWorkers(plan, tally);
  if (plan.earnest) {
    for (int quest = 0; quest < kQuestCount; ++quest)
      fmt::print("{}:{}{}", quest + 1, tally.clears[quest].load(), (quest + 1) % 10 == 0 ? '\n' : '\t');
    fmt::print("\nnever_cleared={}\n", std::ranges::count_if(tally.clears, [](int clears) { return clears == 0; }));
  }
  fmt::print("quests={} turns={} faults={}\n", plan.count, tally.turns.load(), tally.faults.load());
  return tally.faults == 0 ? 0 : 1;
}

}  // namespace
}  // namespace cd::test

int main(int argc, char** argv) {
  cd::test::Plan plan;
  CLI::App flags("Plays quests with no window. `soak 1 --first SEED` replays a fault.");
  flags.add_option("count", plan.count, "How many quests")->check(CLI::PositiveNumber);
  flags.add_option("--first", plan.first, "The first seed; seed n plays quest n % 115 + 1")
      ->check(CLI::NonNegativeNumber);
  flags.add_option("--stride", plan.stride, "From seed to seed; 115 stays on one quest")->check(CLI::PositiveNumber);
  flags.add_option("--jobs", plan.jobs, "How many at once")->check(CLI::PositiveNumber);
  flags.add_flag("--earnest", plan.earnest, "Play to win at each quest's own level, and count the clears");
  CLI11_PARSE(flags, argc, argv);
  return cd::test::Soak(plan);
}
