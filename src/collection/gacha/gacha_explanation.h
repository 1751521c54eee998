// The panel that explains a banner: what it favours or guarantees, and the odds.
#pragma once

#include "collection/gacha/banners.h"
#include "shell/services.h"

namespace cd::collection {

/// Opens it over `parent`. Closing it removes it.
void OpenExplanation(Services& services, Node& parent, const Banner& banner);

}  // namespace cd::collection
