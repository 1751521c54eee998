// The running game: the one owner of the engine, the platform and the services. A new App on the same folder is a
// restart.
#pragma once

#include "shell/services.h"

namespace cd {

class App {
 public:
  /// Opens the start scene.
  App(Settings settings, Device& device, const Clock& clock, Random& random);
  ~App();

  /// One frame of everything but drawing.
  void Step();

  Services& services() { return services_; }
  Engine& engine() { return engine_; }

 private:
  Platform platform_;
  Engine engine_;
  Data data_{engine_, platform_};
  Services services_ = CreateServices(engine_, platform_, data_);
};

}  // namespace cd
