// The stories that the game's flow depends on.
#pragma once

namespace cd {

/// Played after registration; it ends in the tutorial draw.
inline constexpr int kFirstStory = 14;
/// Played after the last lesson.
inline constexpr int kLessonsOverStory = 15;
/// Higher numbers are prologues, which end in their quest.
inline constexpr int kLastOrdinaryStory = 1000;

}  // namespace cd
