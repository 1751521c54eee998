// The bar at the top of the home scene, and the clock that refills the stamina on it.
#pragma once

#include "data/data.h"
#include "shell/assets/asset_manager.h"
#include "ui/theme.h"

namespace cd::home {

struct StatusBarView {
  Text& rank;
  Gauge& rank_gauge;
  Text& next_exp;
  Text& souls;
  Text& gems;
  Gauge& stamina_gauge;
  Text& stamina;
  Text& countdown_label;
  Text& countdown;
};
StatusBarView BuildStatusBarView(Node& parent, AssetManager& assets, Action refill);

class StatusBar {
 public:
  /// `host` carries its tween.
  StatusBar(Component& host, Data& data, const StatusBarView& view) : host_(host), data_(data), view_(view) {}

  void SetStatus();
  void SetStamina();
  /// Adds a point that is due. Once a frame.
  void Tick();
  /// Makes `to` the player's stamina at once, and counts the display there from `from`.
  void ChangeStamina(int from, int to);
  /// Takes a payment that the server has taken off the stamina, at once.
  void SpendStamina(int amount) { SetStaminaTo(data_.stamina - amount); }
  bool stamina_changing() const { return count_.running(); }

 private:
  /// Shows that amount, whatever the player has.
  void StaminaDown(int value);
  void SetStaminaTo(int stamina);
  DateTime Now() const;

  Component& host_;
  Data& data_;
  StatusBarView view_;
  Tween count_;
};

}  // namespace cd::home
