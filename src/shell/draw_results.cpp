/*
 * Turns the entries of a draw into cards in the game model, then loads what the revealing scene
 * needs and opens it. TakeDrawnCards must run first, because LoadDrawnPictures finds its cards in
 * `gacha_concepts`.
 */
#include "shell/draw_results.h"

#include "data/replies.h"

namespace cd {

void TakeDrawnCards(Services& services, const std::vector<JsonTree>& entries) {
  Data& data = services.data;
  std::vector<ConceptRef> cards;
  // Reads every entry into a local list before the model is touched, so an entry that throws
  // leaves no half-taken draw.
  for (const JsonTree& entry : entries) {
    cards.push_back(std::make_shared<ConceptField>(ReadWonConcept(entry["concept"], data)));
    cards.back()->character = ReadCardCharacter(entry["character"], data);
  }

  std::vector<int> new_cards = data.get_concept_new();
  std::vector<int> new_charas = data.get_chara_new();
  data.gacha_charas.clear();
  for (const ConceptRef& card : cards) {
    new_cards.push_back(card->id);
    // A character of 0 means that the card brings none. Such a card, or one whose character is
    // already held, is still marked as new itself.
    if (card->character == 0 || data.FindCharacter(card->character)) continue;
    new_charas.push_back(card->character);
    data.gacha_charas.push_back(card->character);
    services.assets.LoadBundle(data.chara_code(card->character));
  }
  data.gacha_concepts = std::move(cards);
  data.set_chara_new(new_charas);
  data.set_concept_new(new_cards);
}

Routine LoadDrawnPictures(Services& services) {
  std::vector<std::string> pictures;
  for (const ConceptRef& card : services.data.gacha_concepts)
    pictures.push_back(fmt::format("concept{}", card->concept_id));
  co_await services.dialogs.LoadUnderGauge(std::move(pictures));
}

Routine RevealDrawnCards(Services& services, const char* scene) {
  co_await LoadDrawnPictures(services);
  co_await services.dialogs.PlayerInfoLoad();
  services.dialogs.GoScene(scene);
}

}  // namespace cd
