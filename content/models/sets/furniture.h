// The mansion's furniture, at the figures' scale. Each piece stands on y = 0 and faces +z.
#pragma once

#include "content/models/kit/shapes.h"

namespace cd::content {

/// The outline of a round-topped opening.
Outline Arch(float width, float height);

/// A tall window onto the night sky.
Mesh NightWindow(float width, float height);
/// A door that stands open on a dream of the given colour.
Mesh DreamDoor(Paint dream);
/// Hanging cloth, in folds.
Mesh Drape(Paint paint, float width, float height);
Mesh Candle(float height);
Mesh Candelabrum(float height);
/// Hangs from above, with its ring at y = 0.
Mesh Chandelier();
Mesh Bookcase(int seed);
Mesh Fireplace();
Mesh Armchair(Paint paint);
Mesh TeaTable();
/// A framed picture, about its centre.
Mesh Picture(Paint sky, const Mesh& subject);
Mesh Rug(Paint paint, float radius);

}  // namespace cd::content
