// The scenes of the shell.
#pragma once

#include "shell/services.h"

namespace cd {

/// The app's first scene. It opens the title once the splash screen has gone.
void BuildStartScene(Services& services, Node& root);
void BuildTitleScene(Services& services, Node& root);
/// Plays the story `Data::story_id`.
void BuildStoryScene(Services& services, Node& root);

}  // namespace cd
