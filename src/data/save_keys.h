// The names under which values live in the save store.
#pragma once

#include <string_view>

namespace cd {

// Identity and progress.
inline constexpr std::string_view save_first_flg =
    "iEGTklag";  ///< TutorialStep; present once the device is registered.
inline constexpr std::string_view save_viewer_id = "hVrP7VxT";       ///< Text: the player's id.
inline constexpr std::string_view save_facebook_id = "fBGi5q2f";     ///< Text; present while the account is linked.
inline constexpr std::string_view save_policy_flg = "kd9E3a4d";      ///< Int: 1 once the terms are accepted.
inline constexpr std::string_view save_review_already = "kn904grw";  ///< Int: 1 ask later, 2 never ask again.
/// Text: what proves to the game server that this device speaks for the account. Absent from older saves.
inline constexpr std::string_view save_device_secret = "dV5sQe9r";

// Downloads.
inline constexpr std::string_view save_abload_flg = "T95kpwmw";      ///< Int: 1 after the first full download.
inline constexpr std::string_view save_concept_loaded = "aehvjftm";  ///< Text: cached one-image bundles joined by ",".

// Volumes, as floats from 0 to 100.
inline constexpr std::string_view save_bgm = "p28vOPOC";
inline constexpr std::string_view save_voice = "uvmo0bqg";
inline constexpr std::string_view save_se = "d82rTkKL";

// The collection.
inline constexpr std::string_view save_concept_new = "mg803qTa";  ///< Text: ids of the cards marked as new.
inline constexpr std::string_view save_chara_new = "N690SBHq";    ///< Text: ids of the characters marked as new.
inline constexpr std::string_view save_sort = "JLe92ko4";         ///< Int: the order of the concept lists, 0 to 4.

// The visiting resident.
inline constexpr std::string_view save_chara_story_id = "g35UE5w4";       ///< Int: the story, 0 for none.
inline constexpr std::string_view save_chara_story_already = "gt5YY6vH";  ///< Int: 1 once its present is received.

// The hand-over of a started quest; see quest_save.h.
inline constexpr std::string_view save_quest_start_id = "gt9aWk02";  ///< Int; present while a quest is started.
inline constexpr std::string_view save_quest_dungeon = "AD4X7SqH";
inline constexpr std::string_view save_quest_floor_item = "yne5H3kd";
inline constexpr std::string_view save_quest_party_num = "pN4rt8Qa";
inline constexpr std::string_view save_quest_use_friend = "uF7cHr2d";
inline constexpr std::string_view save_quest_chara_story_id = "cS3yQ9id";

// The snapshot of a quest in progress; see quest_save.h.
inline constexpr std::string_view save_quest_id = "GTELfr42";  ///< Int; present while the snapshot can be resumed.
inline constexpr std::string_view save_quest_player = "oy9MIrG2";
inline constexpr std::string_view save_quest_floor = "Xvy3F6Cr";
inline constexpr std::string_view save_quest_masu = "nzKWcADC";
inline constexpr std::string_view save_quest_enemy = "sOZrGC1p";
inline constexpr std::string_view save_quest_special = "M2zQ66dn";
inline constexpr std::string_view save_quest_log = "Lq5wTe8b";    ///< Texts; absent from older saves.
inline constexpr std::string_view save_quest_speed = "Fs3kPv7n";  ///< Bool; absent from older saves.
/// Bool: the quest scene's panel on its controls has been shown once.
inline constexpr std::string_view save_controls_seen = "Tutorial";

}  // namespace cd
