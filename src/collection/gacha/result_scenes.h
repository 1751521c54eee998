// The two scenes that reveal `Data::gacha_concepts` and lead back home.
#pragma once

#include "shell/services.h"

namespace cd::collection {

/// The cards of a draw, dealt face down.
void BuildGachaScene(Services& services, Node& root);
/// The one card of a generation.
void BuildTradeScene(Services& services, Node& root);

}  // namespace cd::collection
