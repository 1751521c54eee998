/*
 * Hangs one `SharedPanels` node under the home scene, passes it to three of the four tabs, and
 * installs the callbacks that open a detail view by list index.
 */
#include "collection/tabs.h"

#include "collection/exchange/exchange_tab.h"
#include "collection/gacha/gacha_tab.h"
#include "collection/party/party_tab.h"
#include "collection/strength/strength_tab.h"

namespace cd::collection {

void AddCollectionTabs(home::HomeController& home) {
  auto& shared = home.node().Add<SharedPanels>(home);
  home.AddTab<PartyTab>(home::HomeTab::Weapon, shared);
  home.AddTab<StrengthTab>(home::HomeTab::Strength, shared);
  home.AddTab<GachaTab>(home::HomeTab::Gacha);
  home.AddTab<ExchangeTab>(home::HomeTab::Exchange, shared);

  const Data& data = home.services.data;
  // The index is a place in `data.concepts`, not a card id, and one out of range opens nothing.
  home.ConceptDetail = [&](int index) {
    if (index >= 0 && index < std::ssize(data.concepts))
      shared.details.ConceptDetail(data.concepts[index], [&home] { home.RedrawQuestParty(); });
  };
  home.CharacterDetail = [&](int index) {
    if (index >= 0 && index < std::ssize(data.characters)) shared.details.CharacterDetail(data.characters[index]);
  };
}

}  // namespace cd::collection
