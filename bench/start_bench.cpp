// start_ms: from the start of a process to the first frame of the title, on a new data folder.
#include <sys/wait.h>
#include <unistd.h>

#include "app/app.h"
#include "bench/measure.h"
#include "engine/render/renderer.h"
#include "tests/support/temp_folder.h"

namespace cd {
namespace {

/// Does what the game does, and ends the process at the title's first frame.
[[noreturn]] void RunToTitle(Window& window, const char* data_dir) {
  DesktopDevice device(data_dir);
  const SystemClock clock;
  Random random;
  App app(Settings::ForLocalServer(data_dir), device, clock, random);
  do {
    app.Step();
    app.engine().Get<Renderer>().Draw(window);
    glFinish();
  } while (app.engine().scene().name != kTitleScene);
  _exit(0);
}

double StartMs(char* program) {
  const test::TempFolder folder;
  return Milliseconds([&] {
    if (fork() == 0) _exit(execl("/proc/self/exe", program, folder.path().c_str(), nullptr));
    int status = 0;
    if (wait(&status) < 0 || status != 0) throw std::runtime_error("the game did not start");
  });
}

}  // namespace
}  // namespace cd

int main(int argc, char** argv) {
  if (argc > 1) return cd::OnSoftwareRenderer([argv](cd::Window& window) { cd::RunToTitle(window, argv[1]); });
  std::vector<double> times;
  for (int run = 0; run < 5; ++run) times.push_back(cd::StartMs(argv[0]));
  fmt::print("start_ms={:.0f}\n", cd::Median(times));
}
