#include "shell/dialog/save_watch.h"

#include "platform/save_store.h"
#include "shell/dialog/dialog_controller.h"

namespace cd {
namespace {

constexpr double kSecondsBetweenTries = 2.0;

}  // namespace

void SaveWatch::Update() {
  if (!save_.behind() && !preferences_.behind()) {
    told_ = false;
    return;
  }
  const double now = engine().time().real();
  if (now >= next_try_) {
    next_try_ = now + kSecondsBetweenTries;
    if (Retry()) return;
  }
  // Its answer would be taken from a dialog that is already waiting for one. A dialog that opens later puts it away,
  // and it comes back once that one has gone.
  if (told_ || dialogs_.showing()) return;
  dialogs_.Notify("空き容量不足",
                  "端末の空き容量が足りないため、データを保存できませんでした。\n"
                  "空き容量ができしだい、自動で保存します。",
                  [this] { told_ = true; });
}

bool SaveWatch::Retry() {
  const bool saved = save_.Retry();
  return preferences_.Retry() && saved;
}

}  // namespace cd
