#include "ui/card_labels.h"

#include <algorithm>

#include "ui/card_picture.h"

namespace cd {
namespace {

using namespace card_picture;

/// The banner with its outline and glow, which the plate covers.
const Vec2 kCoveredBanner = kBannerSize + 2.0f * kBannerOutline;

constexpr float kPlatePadding = 5;
/// On the screen, between the stars and the passive mark.
constexpr float kStarsClearance = 4;
constexpr float kLeastNarrowing = 0.75f;

/// The picture as `Image` fits it into `card`: its scale and its top-left corner.
struct Fitted {
  float scale;
  Vec2 corner;

  Vec2 At(Vec2 point) const { return corner + point * scale; }
};
Fitted Fit(Area card) {
  const float scale = std::min(card.w / kSize.x, card.h / kSize.y);
  return {scale, Vec2(card.x, card.y) + (Vec2(card.w, card.h) - kSize * scale) / 2.0f};
}

/// Both labels reach the screen's least size, and are never smaller than what the picture paints.
float LetterSize(float painted, const Fitted& fitted, float scale) {
  return std::max(theme::kSmall / scale, painted * fitted.scale);
}

float PlateHeight(const Fitted& fitted, float letters) {
  return std::max(kCoveredBanner.y * fitted.scale, letters * 1.3f);
}

}  // namespace

bool CardWordsRead(float width) { return width / kSize.x * std::min(kNameSize, kMarkSize) >= theme::kSmall; }

Area SocketOn(float width) {
  const float scale = width / kSize.x;
  const Vec2 corner = (kSocketCenter - kSocketArea / 2) * scale;
  return {corner.x, corner.y, kSocketArea * scale, kSocketArea * scale};
}

Text& AddCardName(Parent parent, Area card, std::string title, int rarity, float scale, float room) {
  const Fitted fitted = Fit(card);
  const float letters = LetterSize(kNameSize, fitted, scale);
  const float padding = kPlatePadding / scale;
  const Metal& metal = kMetals.at(static_cast<std::size_t>(std::clamp(rarity, 1, 5) - 1));
  const Vec2 center = fitted.At(kBannerCenter);
  const float height = PlateHeight(fitted, letters);

  Node& plate = AddGroup(parent, "CardName", {center.x - card.w / 2, center.y - height / 2, card.w, height});
  plate.Add<Box>(BoxStyle{.top = Color::Hex(0x34204c),
                          .bottom = Color::Hex(0x160c28),
                          .radius = height / 2,
                          .border = std::max(1.0f / scale, 2.5f * fitted.scale),
                          .border_top = metal.light,
                          .border_bottom = metal.dark,
                          .shadow = Color::Hex(0x140a20, 0.9f),
                          .blur = 2 / scale});
  Text& name = AddLabel(plate, {}, std::move(title), {.size = letters, .font = Font::Serif, .color = {1, 1, 1}});
  name.foot_tint = Color::Hex(0xfff0c8);
  name.format.wrap = false;

  const float widest = room > 0 ? room : card.w;
  const float width = std::clamp(name.PreferredSize().x + 2 * padding, kCoveredBanner.x * fitted.scale, widest);
  WidgetOf(plate).SetSize({width, height});
  NarrowToFit(name, width - 2 * padding);
  return name;
}

Text& AddPassiveMark(Parent parent, Area card, float scale) {
  const Fitted fitted = Fit(card);
  const float letters = LetterSize(kMarkSize, fitted, scale);
  const float air = 2 / scale;
  // The mark hides the empty socket, ring and all, so it is at least as large; it takes two letters and the badge's
  // own margins, narrowing them rather than coming near the stars.
  const float ring = 2 * kSocketRingRadius * fitted.scale;
  const Vec2 far_corner = fitted.At(kSize - kRim);
  const float room = far_corner.x - fitted.At({kStarsEnd, 0}).x - kStarsClearance / scale;
  const float width = std::clamp(2 * letters + 8 + air, ring, std::max(room, ring));
  const float least_height = std::max(letters + 6 / scale, ring);
  // Around the socket and inside the picture; below the name's plate when that has grown, and then down to the foot
  // of the ring.
  const float plate_foot = fitted.At(kBannerCenter).y + PlateHeight(fitted, LetterSize(kNameSize, fitted, scale)) / 2;
  const Vec2 socket = fitted.At(kSocketCenter);
  const float top = std::max(socket.y - least_height / 2, plate_foot);
  const float foot = std::min(std::max(top + least_height, socket.y + ring / 2), far_corner.y);
  const Vec2 size(width, std::max(foot - top, least_height));
  const Vec2 center(std::min(socket.x, far_corner.x - size.x / 2), foot - size.y / 2);
  const Text& badge =
      AddBadge(parent, {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y}, {}, theme::kViolet, letters);
  // The letters stand on a node of their own, so that narrowing them leaves the badge's shape alone.
  Text& mark = AddLabel(badge.node(), {}, "装備", {.size = letters, .font = Font::Bold});
  mark.format = badge.format;
  mark.margin = badge.margin;
  mark.outline = badge.outline;
  mark.outline_color = badge.outline_color;
  NarrowToFit(mark, size.x);
  return mark;
}

void NarrowToFit(Text& text, float width) {
  const float wanted = text.PreferredSize().x;
  if (wanted <= width) return;
  const float narrowing = std::max(kLeastNarrowing, width / wanted);
  Widget& frame = text.widget();
  frame.SetSize({width / narrowing, frame.size().y});
  text.node().SetLocalScale({narrowing, 1, 1});
}

}  // namespace cd
