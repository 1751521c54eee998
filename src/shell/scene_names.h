// The names under which the engine knows the game's scenes.
#pragma once

namespace cd {

inline constexpr char kStartScene[] = "Start";
inline constexpr char kTitleScene[] = "Title";
inline constexpr char kMainScene[] = "Main";
inline constexpr char kDangeonScene[] = "Dangeon";
inline constexpr char kStoryScene[] = "Story";
inline constexpr char kGachaScene[] = "Gacha";
inline constexpr char kTradeScene[] = "Trade";

}  // namespace cd
