/*
 * Builds a room with a witch in it and plays one timed spell over it. OnCreated() makes the parts
 * and leaves the veil off and the flash transparent. Conjure() then hides the prompt, has Gather()
 * start its tweens, waits, and swaps the room for the veil while the flash is at its brightest.
 * The tweens of Gather() run by themselves beside that wait, so their delays and durations have to
 * fit into the same number of seconds.
 */
#include "collection/gacha/witch_room.h"

#include "engine/render/mesh_renderer.h"
#include "shell/stage.h"
#include "ui/motion.h"

namespace cd::collection {
namespace {

constexpr int kRoomLayer = 0;
constexpr float kFlashDepth = theme::kScreenDepth + 1;
constexpr float kFlashRise = 0.3f;
constexpr float kFlashFade = 0.6f;
constexpr float kCameraApproach = 1.3f;
constexpr int kGatheredStars = 36;
/// Where the witch floats on the screen.
constexpr Vec2 kHeart{270, 460};
constexpr Vec3 kNimbusPlace{0, 1.6f, -0.8f};

// kHeart with a size of 680 gives a corner at (-70, 120), so that circle hangs over both sides of
// a screen 540 wide.
Area Around(Vec2 center, float size) { return {center.x - size / 2, center.y - size / 2, size, size}; }

/// A turning picture made of light, standing behind the witch.
MeshRenderer& AddNimbus(Node& room, TexturePtr picture, float size, Color color, float turn_seconds) {
  Node& nimbus = room.AddChild("Nimbus");
  nimbus.SetLocalPosition(kNimbusPlace);
  nimbus.Add<Rotate>(turn_seconds);
  auto& light = nimbus.Add<MeshRenderer>(Mesh::Quad(
      Vec2(size),
      {.texture = std::move(picture), .mode = Material::Mode::Additive, .lit = false, .double_sided = true}));
  light.color = color;
  return light;
}

}  // namespace

Color RarityColor(int rare) {
  constexpr std::array kColors{theme::kMutedText, theme::kGreen, theme::kBlue, theme::kViolet, theme::kGold};
  // rare runs from 1 to 5. at() throws for anything else, as a 0 turns into a huge index.
  return kColors.at(rare - 1);
}

Image& AddRays(AssetManager& assets, Parent parent, Vec2 center, float size, Color color) {
  Image& rays = AddPicture(parent, Around(center, size), assets.Ui("rays"));
  rays.color = color;
  rays.node().Add<Rotate>();
  return rays;
}

WitchRoom::WitchRoom(AssetManager& assets, std::string set, std::string invitation)
    : assets_(assets), set_(std::move(set)), invitation_(std::move(invitation)) {}

void WitchRoom::OnCreated() {
  eye_ = &AddStageCamera(node(), kRoomLayer).node();
  AddSet(assets_, node(), set_);
  aura_ = &AddSet(assets_, node(), "Aura");
  sw_ = assets_.Instantiate("prefabs", "Host/sw", node());

  Node& canvas = AddCanvas(node(), "Lights", kVeilDepth);
  prompt_ = &AddGroup(canvas, "Prompt", {0, 780, 0, 120});
  AddShape(*prompt_, {70, 0, -70, 0}, theme::kNight.WithAlpha(0.6f), 24);
  AddHeading(*prompt_, {0, 10, 0, 52}, "Tap!", theme::kHuge).node().Add<Flashing>(0.6f);
  AddDivider(*prompt_, 68, 110);
  AddLabel(*prompt_, {0, 78, 0, 30}, invitation_, {.outlined = true});
  spell_ = &AddGroup(canvas, "Spell");
  AddVeil(canvas);

  flash_ = &AddShape(AddCanvas(node(), "Flash", kFlashDepth), {}, theme::kPaleGold, 0).widget();
  flash_->alpha = 0;
}

void WitchRoom::AddVeil(Node& canvas) {
  veil_ = &AddGroup(canvas, "Veil");
  veil_->SetActive(false);
  veil_->Add<Box>(BoxStyle{.top = theme::kNight, .bottom = theme::kIndigo});
  Image& circle = AddPicture(*veil_, Around(kHeart, 680), assets_.Ui("magic_circle"));
  circle.color = theme::kViolet.WithAlpha(0.35f);
  circle.node().Add<Rotate>(60.0f);
  // The seed is fixed, so the sky is not a new one each time.
  Random sky(3);
  for (int i = 0; i < 22; ++i) {
    const Area area = Around({sky.Float(10, 530), sky.Float(20, 940)}, sky.Float(10, 28));
    Image& star = AddPicture(*veil_, area, assets_.GetBuiltInSprite("sparkle"));
    star.color = theme::kPaleGold.WithAlpha(0.7f);
    star.node().Add<Bob>(Vec2(sky.Float(-14, 14), sky.Float(10, 40)), sky.Float(4, 8));
  }
}

// Needs at least 1.2 seconds, or the range of star delays in Gather() would end below 0. It
// returns while the flash is still bright, so the caller can put up its own content as the light
// fades.
Routine WitchRoom::Conjure(std::string state, float seconds, Color color) {
  PlayState(sw_, state);
  aura_->SetActive(false);
  prompt_->SetActive(false);
  Gather(seconds, color);
  const auto set_flash = [this](float alpha) { flash_->alpha = alpha; };
  // With 4.5 seconds the flash starts to rise at 4.2 and is full when the wait ends.
  const Tween rise = TweenFloat(*this, 0.0f, 1.0f, kFlashRise, set_flash).SetDelay(seconds - kFlashRise);
  co_await Seconds(seconds);

  // The tween and the wait end at nearly the same moment. Once killed, the tween cannot write a
  // late value over the full flash or its fade.
  rise.Kill();
  set_flash(1);
  TweenFloat(*this, 1.0f, 0.0f, kFlashFade, set_flash);
  eye_->SetActive(false);
  veil_->SetActive(true);
}

void WitchRoom::Gather(float seconds, Color color) {
  TweenMove(*this, *eye_, eye_->position() + eye_->forward() * kCameraApproach, seconds).SetEase(Ease::InOutSine);

  // The light shows its true colour only late, so that a rare card is a surprise.
  MeshRenderer& rays = AddNimbus(node(), assets_.Ui("rays"), 7, color.WithAlpha(0), -12);
  MeshRenderer& circle = AddNimbus(node(), assets_.Ui("magic_circle"), 3.2f, theme::kCyan.WithAlpha(0.8f), 5);
  circle.node().SetLocalScale(0.2f);
  TweenScale(*this, circle.node(), Vec3(1), seconds / 3).SetEase(Ease::OutBack);
  // The inner setter refers to the renderer itself, not to the parameter, so it stays valid after
  // this call for as long as the nimbus lives. With 4.5 seconds the tint runs from 2.25 to 3.375.
  const auto tint = [&](MeshRenderer& light, float alpha) {
    TweenColor(*this, light.color, color.WithAlpha(alpha), seconds / 4, [&light](Color now) {
      light.color = now;
    }).SetDelay(seconds / 2);
  };
  tint(circle, 1);
  tint(rays, 0.8f);

  Random sky(5);
  for (int i = 0; i < kGatheredStars; ++i) {
    Image& star = AddPicture(*spell_, Around(kHeart, sky.Float(24, 56)), assets_.GetBuiltInSprite("sparkle"));
    star.color = i % 2 == 0 ? theme::kPaleGold : theme::kCyan;
    Node& mote = star.node();
    // The place given by the layout is the star's goal, so it is read before the star is moved 620
    // units away in a random direction.
    const Vec3 heart = mote.local_position();
    const float angle = glm::radians(sky.Float(0, 360));
    mote.SetLocalPosition(heart + Vec3(std::cos(angle), std::sin(angle), 0) * 620.0f);
    // The latest star sets off at seconds - 1.2 and flies for 1.1, so it lands 0.1 before the
    // burst: 3.3 and 4.4 out of 4.5.
    const float delay = sky.Float(0, seconds - 1.2f);
    TweenLocalMove(*this, mote, heart, 1.1f).SetDelay(delay);
    TweenScale(*this, mote, Vec3(0), 1.1f).SetEase(Ease::InQuad).SetDelay(delay);
  }
}

}  // namespace cd::collection
