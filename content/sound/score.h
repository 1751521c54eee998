// Reads the score files (see docs/content.md).
#pragma once

#include <filesystem>
#include <vector>

#include "content/sound/clip.h"

namespace cd::content {

std::vector<SoundClip> ReadScores(const std::filesystem::path& folder);

}  // namespace cd::content
