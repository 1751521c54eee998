/*
 * Lays the cards out in world space under a camera of its own, and keeps the flat lights and words
 * on two UI groups in step with them. Prepare builds the hidden cards, Deal makes them fly to
 * their places, Turn rotates one, and Label adds its marks once it faces the player. A position is
 * the index into cards_, the same in each method, and matches the span given to Prepare. The pixel
 * centre and the shared scale_ let the UI parts land exactly over the world objects.
 */
#include "collection/gacha/card_table.h"

#include <algorithm>

#include "collection/gacha/witch_room.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text_mesh.h"
#include "shell/stage.h"
#include "ui/card_labels.h"
#include "ui/card_picture.h"
#include "ui/motion.h"

namespace cd::collection {
namespace {

constexpr Vec2 kCardSize{0.7f, 1.0f};
/// Each side's picture, a little larger than the card that a finger finds.
constexpr Vec2 kFaceSize = kCardSize + 0.02f;
// Design pixels per world unit at the cards' distance. A card of 0.7 by 1 covers 121.8 by 174
// pixels, or about 317 by 452 at kSingleScale.
constexpr float kPixelsPerUnit = 174;
constexpr float kCameraDistance = 12;
constexpr float kSingleScale = 2.6f;
constexpr float kTurnSeconds = 1;
constexpr float kDealSeconds = 0.35f;
constexpr float kDealInterval = 0.04f;
constexpr int kLeastShiningRarity = 4;

constexpr Vec2 kSingleCenter{270, 460};
/// Rows of three, four and three, in reading order.
constexpr std::array<Vec2, kReadingOrder.size()> kCenters{{{140, 262},
                                                           {270, 262},
                                                           {400, 262},
                                                           {75, 460},
                                                           {205, 460},
                                                           {335, 460},
                                                           {465, 460},
                                                           {140, 658},
                                                           {270, 658},
                                                           {400, 658}}};

// On a card's face, which looks towards -z.
constexpr Vec3 kPicturePlace{0, 0, -0.03f};
// Further out along -z than the picture, and kNewPlace further still, so the marks stand in front
// of the face once the card is turned.
constexpr Vec3 kUsesPlace{0.245f, -0.394f, -0.04f};
constexpr Vec3 kNewPlace{0.2f, 0.47f, -0.05f};
// As on the flat card, which is 300 wide: a socket of 60 and letters of 36.
constexpr float kSocketSize = kCardSize.x * 60 / 300;
constexpr float kUsesHeight = kCardSize.x * 36 / 300;

// The place and size are in the card's own space, so the quad moves, turns and scales with the
// card.
MeshRenderer& AddQuad(Node& card, std::string name, Vec3 place, Vec2 size, TexturePtr texture) {
  Node& quad = card.AddChild(std::move(name));
  quad.SetLocalPosition(place);
  return quad.Add<MeshRenderer>(
      Mesh::Quad(size, {.texture = std::move(texture), .mode = Material::Mode::Translucent, .lit = false}));
}

}  // namespace

// The camera stands at +z and looks back along -z, so an unturned card shows it its back. The
// field of view is chosen so that the design height fits the plane of the cards at kPixelsPerUnit;
// changing the distance or the angle alone would part the cards from their halos and words.
void CardTable::OnCreated() {
  node().layer = kCardLayer;
  Node& eye = node().AddChild("Camera");
  eye.SetLocalPosition({0, 0, kCameraDistance});
  eye.SetLocalEuler({0, 180, 0});
  camera_ = &eye.Add<Camera>();
  camera_->depth = kCardDepth;
  camera_->culling_mask = LayerBit(kCardLayer);
  camera_->field_of_view = 2 * glm::degrees(std::atan(kDesignSize.y / 2 / kPixelsPerUnit / kCameraDistance));
  camera_->ambient = {0.6f, 0.56f, 0.6f};
  holder_ = &node().AddChild("Cards");
  holder_->SetActive(false);
}

// Appends to cards_ without clearing it, so call it once per table. With several cards, an
// eleventh would make kCenters.at throw.
void CardTable::Prepare(std::span<const ConceptRef> cards) {
  const bool single = cards.size() == 1;
  // Set before AddCard, which sizes the touch plane and the burst by it.
  scale_ = single ? kSingleScale : 1;
  for (std::size_t position = 0; position < cards.size(); ++position) {
    // Inverts kReadingOrder: position 0 stands at index 3 there, so it gets the centre {75, 460},
    // the left end of the middle row.
    const auto place = std::ranges::find(kReadingOrder, position) - kReadingOrder.begin();
    cards_.push_back(AddCard(cards[position], single ? kSingleCenter : kCenters.at(place)));
  }
}

CardTable::Card CardTable::AddCard(const ConceptRef& record, Vec2 center) {
  // Centres count y from the top, while the camera's screen points count it from the bottom, hence
  // the flip.
  const Vec3 place = camera_->ScreenToWorldPoint({center.x, kDesignSize.y - center.y, kCameraDistance});
  Node& object = holder_->AddChild("Card");
  object.SetPosition(place);
  // The face carries the back's texture until the concept's picture is set on it.
  MeshRenderer& face = AddQuad(object, "Face", kPicturePlace, kFaceSize, assets_.Ui("card_back"));
  assets_.SetImageTexture(fmt::format("concept{}", record->concept_id), face);
  AddSet(assets_, object, "Card");
  AddQuad(object, "Back", -kPicturePlace, kFaceSize, assets_.Ui("card_back")).node().SetLocalEuler({0, 180, 0});

  // It does not turn with the card, so a finger finds the card even while that is edge-on.
  Node& plane = holder_->AddChild(fmt::format("Plane{}", cards_.size() + 1));
  plane.SetPosition(place);
  // The plane's node stays unscaled, so the collider itself takes the scale. It also lies at the
  // final place from the start, while the card is still flying in.
  plane.Add<BoxCollider>(Vec3(kCardSize * scale_, 0.05f));

  Node& effect = AddSet(assets_, *holder_, fmt::format("Rarity{}", record->rare));
  // Moved towards the camera by half a card's width, the furthest that an edge swings out during
  // the turn, so the card does not cut through the burst.
  effect.SetPosition(place + Vec3(0, 0, kCardSize.x / 2 * scale_));
  effect.SetLocalScale(scale_);
  effect.SetActive(false);
  return {record, object, plane, effect, center};
}

void CardTable::Deal() {
  holder_->SetActive(true);
  for (float delay = 0; const Card& card : cards_) {
    const Vec3 place = card.object.position();
    card.object.SetPosition(node().position());
    card.object.SetLocalScale(scale_ / 4);
    TweenMove(*this, card.object, place, kDealSeconds).SetDelay(delay);
    TweenScale(*this, card.object, Vec3(scale_), kDealSeconds).SetEase(Ease::OutBack).SetDelay(delay);
    delay += kDealInterval;
  }
}

// Call it once per card, as every call adds another halo. The tween is returned so that the caller
// can act when the face is up.
Tween CardTable::Turn(std::size_t position) {
  const Card& card = cards_.at(position);
  card.effect.SetActive(true);
  AddHalo(card);
  return TweenRotate(*this, card.object, {0, 180, 0}, kTurnSeconds);
}

// Works in pixels on the veil, from the card's centre there. Rarity 4 and above gets rays and a
// wider glow; a single card gets rays whatever its rarity.
void CardTable::AddHalo(const Card& card) {
  const Color color = RarityColor(card.record->rare);
  const bool shines = card.record->rare >= kLeastShiningRarity;
  const Vec2 size = kCardSize * kPixelsPerUnit * scale_;
  Node& halo = AddGroup(veil_, "Halo", {card.center.x - size.x / 2, card.center.y - size.y / 2, size.x, size.y});
  if (shines || cards_.size() == 1) AddRays(assets_, halo, size / 2.0f, size.y * 2.3f, color);
  AddGroup(halo, "Glow")
      .Add<Box>(
          BoxStyle{.top = color.WithAlpha(0), .radius = 10, .shadow = color, .blur = (shines ? 26 : 12) * scale_});
  halo.SetLocalScale(0);
  // Waits for half the turn, so the light grows while the face is coming into view and is full
  // when the turn ends.
  TweenScale(*this, halo, Vec3(1), kTurnSeconds / 2).SetEase(Ease::OutBack).SetDelay(kTurnSeconds / 2);
}

// Call it after the turn: the words on the canvas do not rotate with the card and would otherwise
// lie over its back.
void CardTable::Label(std::size_t position, bool is_new) {
  const Card& card = cards_.at(position);
  const Vec2 size = kCardSize * kPixelsPerUnit * scale_;
  const bool words_read = CardWordsRead(size.x);
  // Centres 130 pixels apart and cards 121.8 wide give a name 125.9 pixels of room.
  if (!words_read) {
    // In the middle row the cards stand closest; a long name may reach halfway into the gap.
    const float room = (kCenters[4].x - kCenters[3].x + size.x) / 2;
    // Over the picture as the face stretches it, by its height: the passive mark must reach the foot of the socket's
    // ring, and the name the picture's own banner. Across, the picture is squeezed too little to matter.
    const float face_height = kFaceSize.y * kPixelsPerUnit * scale_;
    const Vec2 over(face_height * card_picture::kSize.x / card_picture::kSize.y, face_height);
    const Area area{0, 0, over.x, over.y};
    Node& words = AddGroup(words_, fmt::format("Words{}", position + 1),
                           {card.center.x - over.x / 2, card.center.y - over.y / 2, over.x, over.y});
    AddCardName(words, area, data_.concept_title(card.record->concept_id), card.record->rare, 1, room);
    if (card.record->mp == 0) AddPassiveMark(words, area);
    words.SetLocalScale(0);
    TweenScale(*this, words, Vec3(1), kDealSeconds).SetEase(Ease::OutBack);
  }
  // The mark goes on the card itself here; for small cards AddPassiveMark has already put it among
  // the words.
  if (card.record->mp == 0) {
    if (words_read) AddQuad(card.object, "Passive", kUsesPlace, Vec2(kSocketSize), assets_.Ui("passive")).order = 1;
  } else {
    Node& uses = card.object.AddChild("Uses");
    uses.SetLocalPosition(kUsesPlace);
    // Keeps the digits from falling below theme::kSmall pixels on screen. The division by scale_
    // undoes the card's own scaling: kUsesHeight alone gives about 15 pixels at scale 1 and 38 at
    // 2.6.
    const float height = std::max(kUsesHeight, theme::kSmall / kPixelsPerUnit / scale_);
    uses.Add<TextMesh>(height, theme::kText).SetText(std::to_string(card.record->mp));
    if (auto* letters = uses.GetInChildren<MeshRenderer>()) letters->order = 1;
  }
  if (!is_new) return;
  // The card's scale multiplies this again, so the mark grows with the square root of the scale:
  // about 59 pixels wide among ten cards and 95 on a single one.
  MeshRenderer& mark = AddQuad(card.object, "New", kNewPlace, Vec2(0.34f / std::sqrt(scale_)), assets_.Ui("new"));
  mark.order = 1;
  mark.node().SetLocalScale(0);
  TweenScale(*this, mark.node(), Vec3(1), kDealSeconds).SetEase(Ease::OutBack);
}

// Compares the hit with the planes, not the cards, and returns nothing when the ray meets no
// plane.
std::optional<std::size_t> CardTable::CardAt(Vec2 point) const {
  const std::optional<RaycastHit> hit = Raycast(engine(), camera_->ScreenPointToRay(point), LayerBit(kCardLayer));
  for (std::size_t position = 0; hit && position < cards_.size(); ++position) {
    if (hit->node == &cards_[position].plane) return position;
  }
  return std::nullopt;
}

}  // namespace cd::collection
