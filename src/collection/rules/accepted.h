// How a change that the server answers with no data is judged.
#pragma once

#include "data/json_tree.h"

namespace cd::collection {

inline constexpr int kResultOk = 200;

/// True for any reply but one that names another "result" than 200.
inline bool Accepted(const Reply& reply) {
  bool ok = false;
  return TryRead(reply, [&](const JsonTree& json) { ok = !json.Has("result") || json["result"].Int() == kResultOk; }) &&
         ok;
}

}  // namespace cd::collection
