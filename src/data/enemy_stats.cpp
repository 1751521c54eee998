/*
 * Keeps the enemies' numbers and ability codes as text, six cells to a kind, and serves them in
 * two ways. `ApplyEnemyStats` copies the cells into the loaded master table, while
 * `enemy_specials` parses the last cell of a kind straight from the array, whether or not the copy
 * has been made. `SummonCount` and `LeavesDrop` then work on the parsed list and do not look at
 * the array themselves.
 */
#include "data/enemy_stats.h"

#include <algorithm>
#include <charconv>

namespace cd {

// clang-format off
const std::array<std::string_view, kEnemyKindCount * kEnemyStatCount> ene_dt = {
    "11",   "2.13", "5",   "0.75", "1", "",                        // 1
    "7",    "1.35", "11",  "1.65", "1", "37,64",                   // 2
    "9",    "1.74", "10",  "1.5",  "1", "13",                      // 3
    "5",    "1",    "4",   "0.6",  "1", "",                        // 4
    "18",   "3.5",  "4",   "0.6",  "1", "1,47",                    // 5
    "10",   "1.93", "6",   "0.9",  "1", "5",                       // 6
    "6",    "1.55", "8",   "1.2",  "3", "6",                       // 7
    "6",    "1.55", "8",   "1.2",  "3", "3",                       // 8
    "6",    "1.55", "8",   "1.2",  "3", "4",                       // 9
    "14",   "2.7",  "9",   "1.35", "1", "35",                      // 10
    "10",   "1.93", "5",   "0.8",  "3", "7",                       // 11
    "7",    "1.35", "10",  "1.5",  "5", "8",                       // 12
    "13",   "2.9",  "4",   "0.6",  "1", "17",                      // 13
    "13",   "2.9",  "4",   "0.6",  "1", "9",                       // 14
    "22",   "4.3",  "4",   "0.6",  "1", "6,51",                    // 15
    "11",   "2.1",  "12",  "1.8",  "1", "49",                      // 16
    "10",   "1.9",  "4",   "0.55", "1", "38",                      // 17
    "12",   "2.3",  "8",   "1.8",  "1", "11,13",                   // 18
    "12",   "2.32", "11",  "1.65", "3", "12,15",                   // 19
    "28",   "5.2",  "10",  "1.9",  "1", "14",                      // 20
    "7",    "1.35", "10",  "1.5",  "5", "8,16",                    // 21
    "12",   "2.32", "11",  "1.65", "5", "18",                      // 22
    "13",   "2.9",  "4",   "0.6",  "1", "21",                      // 23
    "13",   "2.9",  "6",   "1",    "1", "22",                      // 24
    "7",    "1.35", "8",   "1.2",  "1", "19",                      // 25
    "7",    "1.35", "8",   "1.2",  "1", "20",                      // 26
    "2800", "0",    "100", "0",    "0", "8,24,25,26,27,28,29,54",  // 27
    "10",   "1.93", "7",   "1.05", "1", "",                        // 28
    "6",    "1.55", "8",   "1.2",  "3", "",                        // 29
    "90",   "17",   "7",   "1.5",  "1", "24,41",                   // 30
    "13",   "2.5",  "5",   "0.75", "1", "30",                      // 31
    "80",   "15",   "9",   "2",    "1", "24,23,42,43",             // 32
    "6",    "1.16", "9",   "1.4",  "1", "43",                      // 33
    "10",   "1.93", "8",   "1.2",  "1", "40",                      // 34
    "70",   "13",   "8",   "1.7",  "1", "24,13,37,46,64",          // 35
    "100",  "18",   "7",   "1.3",  "1", "24,37,45",                // 36
    "120",  "21",   "5",   "1",    "1", "24,7,47",                 // 37
    "10",   "1.93", "8",   "1.2",  "1", "5",                       // 38
    "100",  "18",   "10",  "2",    "1", "24,10,48,49,56",          // 39
    "150",  "27",   "5",   "1",    "1", "24,42,38",                // 40
    "180",  "32",   "8",   "1.8",  "1", "24,7,47,51,44",           // 41
    "120",  "22",   "12",  "2",    "5", "8,24,65,52,53",           // 42
    "150",  "27",   "13",  "2.2",  "1", "24,10,48,49,50",          // 43
    "110",  "20",   "12",  "1.9",  "1", "11,24,13,37,46,55,58",    // 44
    "160",  "30",   "12",  "2",    "1", "24,59,63",                // 45
    "500",  "0",    "3",   "0.6",  "1", "24,38",                   // 46
    "700",  "0",    "6",   "1.4",  "1", "24,47,51,44",             // 47
    "450",  "0",    "9",   "1.8",  "5", "8,24,52,53",              // 48
    "550",  "0",    "10",  "2",    "1", "24,49,56",                // 49
    "350",  "0",    "8",   "1.5",  "1", "24,13,37,46,58",          // 50
    "600",  "0",    "9",   "1.8",  "1", "24,36",                   // 51
    "500",  "0",    "8",   "1.7",  "5", "24,12,15",                // 52
    "70",   "15",   "8",   "1.5",  "1", "24,57",                   // 53
};
// clang-format on

bool ApplyEnemyStats(MasterTable& enemies) {
  // This is the only bound on the copy below, so the `ModelBundle` column must not come before the
  // last of the stat columns.
  const auto is_short = [](const MasterRow& row) { return row.size() <= EnemyColumn::ModelBundle; };
  // All rows are checked before the first is written, so a table that is refused stays as it was.
  // Fewer rows than kinds are accepted, more are not, since the array has no stats for them.
  if (enemies.size() > kEnemyKindCount || std::ranges::any_of(enemies, is_short)) return false;
  for (std::size_t row = 0; row < enemies.size(); ++row) {
    // Rows are matched by position and not by any id they hold: the first row gets the cells
    // marked 1, the second starts 6 cells further on. The enemy table must therefore keep the
    // order of the array.
    std::copy_n(ene_dt.begin() + row * kEnemyStatCount, kEnemyStatCount, enemies[row].begin() + EnemyColumn::Hp);
  }
  return true;
}

// Gives the codes in the order in which they are written, and an empty list both for a kind
// without abilities and for a number that is no kind.
std::vector<EnemySpecial> enemy_specials(int kind) {
  // The codes are the last cell of each kind.
  constexpr std::size_t kAbilities = kEnemyStatCount - 1;
  std::vector<EnemySpecial> specials;
  if (kind < 1 || kind > kEnemyKindCount) return specials;
  // Kinds count from 1, so kind 21 reads cell 20 * 6 + 5 = 125, which holds "8,16".
  const std::string_view codes = ene_dt[static_cast<std::size_t>(kind - 1) * kEnemyStatCount + kAbilities];
  for (const char* at = codes.data(); at < codes.data() + codes.size(); ++at) {
    int code = 0;
    // The parse stops at the comma or at the end, and the loop's own step then passes the comma.
    // For "8,16" it reads 8, steps over the comma, reads 16 and ends. This needs plain digits with
    // a single comma between them: a space would be taken for an entry of its own, with the code
    // 0.
    at = std::from_chars(at, codes.data() + codes.size(), code).ptr;
    specials.push_back(static_cast<EnemySpecial>(code));
  }
  return specials;
}

int SummonCount(std::span<const EnemySpecial> specials) {
  const auto has = [specials](EnemySpecial code) { return std::ranges::count(specials, code) > 0; };
  // `SummonOne` is asked first, so an enemy with both codes summons one, not two or three.
  return has(EnemySpecial::SummonOne) ? 1 : has(EnemySpecial::SummonTwo) ? 2 : 0;
}

bool LeavesDrop(std::span<const EnemySpecial> specials) {
  // Either code is enough, and an empty list gives false.
  return std::ranges::any_of(
      specials, [](EnemySpecial code) { return code == EnemySpecial::Drop || code == EnemySpecial::RevivalDrop; });
}

}  // namespace cd
