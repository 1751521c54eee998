// The cards of a draw as objects in the world: where they lie, how they turn, and which one a finger is on.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/camera.h"
#include "shell/services.h"

namespace cd::collection {

/// The positions of ten cards, from the top left to the bottom right.
inline constexpr std::array<std::size_t, 10> kReadingOrder{3, 4, 1, 0, 2, 6, 7, 5, 9, 8};

class CardTable : public Component {
 public:
  /// The lights of turned cards are added to `veil`, and the words of small ones to `words`, which lies over them.
  CardTable(Services& services, Node& veil, Node& words)
      : assets_(services.assets), data_(services.data), veil_(veil), words_(words) {}
  void OnCreated() override;

  /// Lays out up to ten cards face down, unseen and untouchable until `Deal`.
  void Prepare(std::span<const ConceptRef> cards);
  void Deal();
  /// Lets the card's burst off and turns it face up.
  Tween Turn(std::size_t position);
  /// Adds the uses, or the mark for having none, and the NEW mark; and the name, where the picture's is too small.
  void Label(std::size_t position, bool is_new);

  /// The card at a screen point.
  std::optional<std::size_t> CardAt(Vec2 point) const;

 private:
  struct Card {
    ConceptRef record;
    Node& object;
    Node& plane;
    Node& effect;
    /// On the veil.
    Vec2 center;
  };

  Card AddCard(const ConceptRef& record, Vec2 center);
  void AddHalo(const Card& card);

  AssetManager& assets_;
  const Data& data_;
  Node& veil_;
  Node& words_;
  Camera* camera_ = nullptr;
  Node* holder_ = nullptr;
  float scale_ = 1;
  std::vector<Card> cards_;
};

}  // namespace cd::collection
