// The result of a draw: the witch deals the cards face down, and the player turns them.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "collection/gacha/card_sheet.h"
#include "collection/gacha/card_table.h"
#include "collection/gacha/witch_room.h"
#include "home/widgets/figure_view.h"

namespace cd::collection {

class GachaController;

struct GachaResultView {
  WitchRoom& room;
  CardTable& table;
  /// Holds the heading, the hint and both buttons.
  Node& controls;
  Text& hint;
  Node& all_open;
  Node& finish;
  Node& detail;
  CardSheet sheet;
  Node& chara_panel;
  Text& chara_name;
  home::FigureView& chara_figure;
};

GachaResultView BuildGachaResultView(Services& services, GachaController& gacha);

class GachaController : public Component {
 public:
  explicit GachaController(Services& services) : services_(services), data_(services.data) {}
  void OnCreated() override { gacha_objs_.emplace(BuildGachaResultView(services_, *this)); }
  void OnStart() override;
  void Update() override;

  void AllOpen();
  /// Shows the next of the characters that were found while all cards were being turned.
  void CharaDialogClose();
  void FinishGacha();

 private:
  enum class CardState { Closed = 0, Turning = 1, Open = 2 };

  void Greet();
  void MessWait() { mess_wait_ = false; }
  bool IsPointerOverUIObject(Vec2 point) const;
  Routine StartAnim();
  void OpenCard(std::size_t p);
  void FinishTurn(std::size_t p);
  void TapCard(std::size_t p);
  Routine AllOpenLoad();
  void ShowCharacter(int chara);
  void OfferReturn();
  bool AllAreOpen() const;
  bool IsNew(std::size_t p) const;

  Services& services_;
  Data& data_;
  std::optional<GachaResultView> gacha_objs_;
  bool opened_ = false;
  bool mess_wait_ = false;
  bool all_opening_ = false;
  std::vector<CardState> tap_enable_;
  std::vector<int> get_ids_;
  std::deque<int> all_get_chara_;
};

}  // namespace cd::collection
