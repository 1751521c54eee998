// The list of scenes: the only place that knows every module.
#pragma once

#include "shell/services.h"

namespace cd {

void RegisterScenes(Services& services);

}  // namespace cd
