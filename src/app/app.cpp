#include "app/app.h"

#include "app/scenes.h"

namespace cd {

App::App(Settings settings, Device& device, const Clock& clock, Random& random)
    : platform_(std::move(settings), device), engine_(clock, random) {
  RegisterScenes(services_);
  engine_.LoadScene(kStartScene);
}

// The nodes go while the model and the services that they give things back to are still there.
App::~App() { engine_.Clear(); }

void App::Step() {
  platform_.http.Poll();
  engine_.Step();
}

}  // namespace cd
