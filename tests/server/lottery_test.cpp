// Whether what the lottery has dealt tells what it will deal. Each dealt card shows where a number fell, so a crowd of
// free draws gives away every number that a generator of a seed has given, and so its state.
#include "server/lottery.h"

#include <array>

#include <gtest/gtest.h>

namespace cd::test {
namespace {

using server::DrawSource;

// The 64-bit Mersenne twister: its state is its last 312 numbers, before they were tempered.
constexpr std::size_t kStateWords = 312;
constexpr std::size_t kMiddleWord = 156;
constexpr std::uint64_t kLowerBits = (std::uint64_t{1} << 31) - 1;
constexpr std::uint64_t kTwist = 0xb5026f5aa96619e9;

std::uint64_t UndoRight(std::uint64_t tempered, int shift, std::uint64_t mask) {
  std::uint64_t word = tempered;
  for (int bits = 0; bits < 64; bits += shift) word = tempered ^ ((word >> shift) & mask);
  return word;
}

std::uint64_t UndoLeft(std::uint64_t tempered, int shift, std::uint64_t mask) {
  std::uint64_t word = tempered;
  for (int bits = 0; bits < 64; bits += shift) word = tempered ^ ((word << shift) & mask);
  return word;
}

std::uint64_t Untemper(std::uint64_t number) {
  number = UndoRight(number, 43, ~std::uint64_t{0});
  number = UndoLeft(number, 37, 0xfff7eee000000000);
  number = UndoLeft(number, 17, 0x71d67fffeda60000);
  return UndoRight(number, 29, 0x5555555555555555);
}

std::uint64_t Temper(std::uint64_t word) {
  word ^= (word >> 29) & 0x5555555555555555;
  word ^= (word << 17) & 0x71d67fffeda60000;
  word ^= (word << 37) & 0xfff7eee000000000;
  return word ^ (word >> 43);
}

/// The number that a twister gives after these, as anyone who saw them can work it out.
std::uint64_t Foretold(const std::array<std::uint64_t, kStateWords>& seen) {
  const std::uint64_t first = Untemper(seen[0]);
  const std::uint64_t second = Untemper(seen[1]);
  const std::uint64_t mixed = (first & ~kLowerBits) | (second & kLowerBits);
  return Temper(Untemper(seen[kMiddleWord]) ^ (mixed >> 1) ^ ((second & 1) != 0 ? kTwist : 0));
}

bool Foreseen(DrawSource source) {
  std::array<std::uint64_t, kStateWords> seen{};
  // Numbers that a player burns with throwaway draws are seen as well.
  for (int burnt = 0; burnt < 1000; ++burnt) source();
  for (std::uint64_t& number : seen) number = source();
  return Foretold(seen) == source();
}

TEST(Lottery, WithoutASeedWhatItDealtForetellsNothing) {
  // The seeded generator, which the tests and the catalog of a seed's draws need, is foreseen as a player would.
  EXPECT_TRUE(Foreseen(DrawSource(3)));
  EXPECT_TRUE(Foreseen(DrawSource(0x5eed)));
  // By chance, the secure one would be foreseen once in 2^64 tries.
  EXPECT_FALSE(Foreseen(DrawSource(std::nullopt)));
}

}  // namespace
}  // namespace cd::test
