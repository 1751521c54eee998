// Tells the player when the disk refuses the game's saves, and writes them once it takes them again.
#pragma once

#include "engine/core/component.h"

namespace cd {

class DialogController;
class SaveStore;

class SaveWatch : public Component {
 public:
  SaveWatch(SaveStore& save, SaveStore& preferences, DialogController& dialogs)
      : save_(save), preferences_(preferences), dialogs_(dialogs) {}

  void Update() override;
  void OnPause() override { Retry(); }
  void OnQuit() override { Retry(); }

 private:
  /// True when nothing is left unwritten.
  bool Retry();

  SaveStore& save_;
  SaveStore& preferences_;
  DialogController& dialogs_;
  double next_try_ = 0.0;  ///< Real time.
  bool told_ = false;      ///< Since the disk last took everything.
};

}  // namespace cd
