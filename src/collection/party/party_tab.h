// The tab in which the five parties are composed. Edits stay on the screen until they are confirmed.
#pragma once

#include <optional>

#include "collection/cards/concept_list.h"
#include "collection/party/party_view.h"

namespace cd::collection {

class PartyTab : public home::Tab, Screen {
 public:
  PartyTab(home::HomeController& home, SharedPanels& shared);

  void Open() override { WeaponList(); }
  bool MayLeaveFor(home::HomeTab next) override;

 private:
  void LoadParty();
  void WeaponList();
  void WeaponReSet();
  void WeaponCharaSet();
  void WeaponListSet();
  void WeaponListReload();
  void DressCell(const ConceptCell& cell) const;
  void DrawSlots() const;
  void ShowSelection() const;

  void ChangeWeapon(int delta);
  void CharacterWeaponListSet();
  void CharacterWeaponSelect(int chara_id);
  void ConceptWeaponSelect(int card_id);
  void ConceptSetWeaponSelect(int slot);
  void ChangeSetWeapon();

  std::string PartyText() const;
  bool ChangedParty() const { return PartyText() != data_.parties.at(data_.party_num); }
  void CheckChange();
  void AskToSave(Action drop);
  void WeaponConfirm() { home_.Start(WeaponConfirmLoad()); }
  Routine WeaponConfirmLoad();
  Task<bool> SaveParty();

  PartyView view_;
  ConceptList list_;
  Handle<Node> remove_frame_;

  int party_chara_ = 0;
  /// The server ids of the cards in the slots; 0 is an empty one.
  std::vector<int> party_;
  /// The id of the selected card, or 0 for the entry that empties a slot.
  std::optional<int> selected_card_;
  std::optional<int> selected_slot_;
};

}  // namespace cd::collection
