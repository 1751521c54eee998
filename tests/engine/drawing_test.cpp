// What the renderer puts on an offscreen window, read back pixel by pixel.
#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/core/workers.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/warm_up.h"
#include "tests/engine/render_fixture.h"
#include "tests/support/temp_folder.h"

namespace cd::test {
namespace {

// Colours are written as 0xRRGGBB, in the form that At gives back.
constexpr std::uint32_t kRed = 0xff0000;
constexpr std::uint32_t kGreen = 0x00ff00;
constexpr std::uint32_t kBlue = 0x0000ff;

// Draws a scene into an offscreen window and reads single pixels. The camera clears to blue, so
// blue means that nothing covers the point.
class DrawingTest : public RenderFixture {
 protected:
  DrawingTest() { camera.clear_color = Color::Hex(kBlue); }

  /// Draws a frame, and gives the colour at a point in design pixels.
  std::uint32_t At(Vec2 point = {270, 480}) {
    engine.Get<Renderer>().Draw(*window);
    const Screenshot shot = window->Capture();
    // Design pixels count up from the bottom, picture rows down from the top. The design's middle,
    // (270, 480), becomes pixel (270 / 2 + 65, (960 - 480) / 2) = (200, 240).
    const glm::ivec2 pixel(point.x / 2 + 65, (kDesignHeight - point.y) / 2);
    const std::uint8_t* rgb = &shot.pixels.at((pixel.y * shot.width + pixel.x) * 4);
    return rgb[0] << 16 | rgb[1] << 8 | rgb[2];
  }

  // Unlit unless a material is given, so that the colour read back is the one passed in. A smaller
  // z is nearer to the camera.
  MeshRenderer& AddQuad(std::uint32_t rgb, float z, Material material = {.lit = false}) {
    material.color = Color::Hex(rgb);
    Node& node = engine.scene().AddChild();
    node.SetPosition({0, 0, z});
    return node.Add<MeshRenderer>(Mesh::Quad({2, 2}, material));
  }

  /// Half the design size, with a bar of 65 pixels on each side.
  std::unique_ptr<Window> window = Window::Offscreen({400, 480}).value();
};

TEST_F(DrawingTest, TheDesignAreaIsLetterboxed) {
  // Four design pixels are two window pixels: the first point falls on pixel 63, in the left bar,
  // and the second on 67, inside the picture.
  EXPECT_EQ(At({-4, 480}), 0U);
  EXPECT_EQ(At({4, 480}), kBlue);
  EXPECT_EQ(window->ToDesign({65, 480}), Vec2(0, 0));
  // (200 - 65) * 2 = 270 across, and (480 - 120) * 2 = 720 up from the bottom.
  EXPECT_EQ(window->ToDesign({200, 120}), Vec2(270, 720));
  EXPECT_EQ(Letterbox({540, 1000}), (PixelRect{0, 20, 540, 960}));
}

TEST_F(DrawingTest, AModelShowsItsFrontWhereTheCameraSaysItIs) {
  Node& model = Instantiate(TriangleDocument());
  model.SetPosition({2, 3, 0});
  const Vec2 place = camera.WorldToScreenPoint(model.position());
  EXPECT_EQ(At(place), kRed);
  // Mirroring reverses the winding of the triangles, so the choice of the front has to be reversed
  // with it or the model would vanish. Turned by 180 degrees it really shows its back, which is
  // not drawn.
  model.SetLocalScale({-1, 1, 1});
  EXPECT_EQ(At(place), kRed) << "a mirror image keeps its front";
  model.SetLocalEuler({0, 180, 0});
  EXPECT_EQ(At(place), kBlue);
}

TEST_F(DrawingTest, BlendShapesAndColoursBelongToOneInstance) {
  const ModelPtr model = Model::Load(Glb(TriangleDocument())).value();
  // Two instances of one model: the changed one is looked for at x = 2.5 in its darker colour, and
  // the other must still be plain red in the middle.
  auto& moved = *model->Instantiate(engine.scene()).GetInChildren<MeshRenderer>();
  model->Instantiate(engine.scene());
  moved.SetBlendShapeWeight(0, 25);
  moved.SetBlendShapeWeight(7, 100);
  moved.color = Color::Hex(0x800000);
  EXPECT_EQ(At(), kRed);
  EXPECT_EQ(At(camera.WorldToScreenPoint({2.5f, 0, 0})), 0x800000U);
}

TEST_F(DrawingTest, DepthLayersSwitchesAndBlending) {
  MeshRenderer& front = AddQuad(kRed, 0);
  MeshRenderer& back = AddQuad(kGreen, 1);
  EXPECT_EQ(At(), kRed);
  front.color.a = 0.2f;
  // A fifth of red over four fifths of green: 0.2 * 255 = 0x33 and 0.8 * 255 = 0xcc.
  EXPECT_EQ(At(), 0x33cc00U);
  front.SetEnabled(false);
  EXPECT_EQ(At(), kGreen);
  camera.monotone = true;
  EXPECT_EQ(At(), 0x969696U);
  camera.monotone = false;

  // Moves the green quad to a layer that the first camera leaves out, so the added red falls on
  // the blue background.
  back.node().layer = 13;
  camera.culling_mask = LayerBit(0);
  AddQuad(kRed, -1, {.mode = Material::Mode::Additive, .lit = false});
  EXPECT_EQ(At(), kRed | kBlue);
  Camera& overlay = camera.node().AddChild().Add<Camera>();
  overlay.culling_mask = LayerBit(13);
  // A higher depth draws later. The green quad lies behind the red one, so it shows just because
  // the second camera does not test against the first one's depths.
  overlay.depth = camera.depth + 1;
  EXPECT_EQ(At(), kGreen) << "a later camera covers nearer things of an earlier one";
}

TEST_F(DrawingTest, LightsAddToTheAmbientAndNeverTakeAway) {
  camera.ambient = Color::Hex(0);
  // With no ambient light and no rim, what is left is the lamp: 0.4 * 255 = 0x66.
  AddQuad(kRed, 0, {.rim = 0});
  Light& light = engine.scene().AddChild().Add<Light>(Light::Kind::Directional, Color{}, 0.4f);
  EXPECT_EQ(At(), 0x660000U);
  // A light of negative strength must count as none, not darken the quad.
  engine.scene().AddChild().Add<Light>().intensity = -0.5f;
  EXPECT_EQ(At(), 0x660000U);
  // Now it shines on the back of the quad, which must give black and nothing below it.
  light.node().SetEuler({0, 180, 0});
  EXPECT_EQ(At(), 0U);
}

TEST_F(DrawingTest, EdgesAreSmoothedButNotBlurred) {
  // Its left edge runs down the middle of a column of pixels, and its top edge between two rows.
  AddQuad(kRed, 0).node().SetPosition(camera.ScreenToWorldPoint({271, 600, 10}) + Vec3(1, -1, 0));
  const auto expect_edges = [&] {
    EXPECT_EQ(At({269, 550}), kBlue);
    // Design x 271 is 200.5 in window pixels, so the quad covers half of column 200 and mixes red
    // and blue evenly. The top edge, at 600, is exactly row 180 and needs no mixing.
    EXPECT_NEAR(At({271, 550}) >> 16, 0x80, 1);
    EXPECT_NEAR(At({271, 550}) & kBlue, 0x80, 1);
    EXPECT_EQ(At({273, 550}), kRed);
    EXPECT_EQ(At({300, 601}), kBlue);
    EXPECT_EQ(At({300, 599}), kRed);
  };
  expect_edges();

  SCOPED_TRACE("over what was drawn before");
  // The first camera now draws just its background, and a second one puts the quad on top, so the
  // smoothed edge must mix with a picture that is already there.
  camera.culling_mask = 0;
  camera.node().AddChild().Add<Camera>().depth = camera.depth + 1;
  expect_edges();
}

TEST_F(DrawingTest, ParticlesAreHiddenBySolids) {
  // The green particle adds to the blue behind it instead of replacing it. The quad at -1 stands
  // nearer to the camera and must hide it completely.
  engine.scene().AddChild().Add<ParticleSystem>(
      Emitter{.shape = ParticleShape::Disc, .burst = 1, .colors = {{0, 1, 0, 1}}});
  EXPECT_EQ(At(), kGreen | kBlue);
  AddQuad(kRed, -1);
  EXPECT_EQ(At(), kRed);
}

TEST_F(DrawingTest, TexturesStandUprightAndSurviveUpdatesFilesAndContexts) {
  const Vec2 top = camera.WorldToScreenPoint({0, 0.8f, 0});
  const Vec2 bottom = camera.WorldToScreenPoint({0, -0.8f, 0});
  MeshRenderer& quad = AddQuad(0xffffff, 0, {.mode = Material::Mode::Translucent, .lit = false});
  // The first pixel is the upper one, opaque red; the second is fully transparent, so blue shows
  // through the lower half.
  quad.texture = Texture::FromPixels(1, 2, {255, 0, 0, 255, 255, 255, 255, 0});
  EXPECT_EQ(At(top), kRed);
  EXPECT_EQ(At(bottom), kBlue);
  // Replaces just the lower pixel.
  quad.texture->Update(0, 1, 1, 1, std::vector<std::uint8_t>{0, 255, 0, 255});
  EXPECT_EQ(At(bottom), kGreen);
  // The new window has a context of its own, so the texture must reach it again, with the update
  // included.
  window = Window::Offscreen({400, 480}).value();
  EXPECT_EQ(At(bottom), kGreen);

  const TempFolder folder;
  ASSERT_TRUE(engine.Get<Renderer>().SaveScreenshot(*window, folder.path() / "shot.png"));
  quad.texture = Texture::FromEncoded(ReadFile(folder.path() / "shot.png").value());
  EXPECT_EQ(quad.texture->width(), 400);
  // x = -0.9 is a twentieth of the way across the quad, column 20 of 400, well within the 65 black
  // ones.
  EXPECT_EQ(At(camera.WorldToScreenPoint({-0.9f, 0, 0})), 0U) << "the picture's left bar";
  EXPECT_FALSE(Texture::FromEncoded("not a picture"));
}

/// The bytes of a PNG of columns of red and green, one pixel wide: any smaller level than the first is their even mix.
std::string StripedPng(int width, int height) {
  // Starts with all bytes at 255, so that alpha stays opaque without being written below.
  Screenshot picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * 4, 255)};
  for (int at = 0; at < width * height; ++at) {
    picture.pixels[at * 4] = at % width % 2 == 0 ? 255 : 0;
    picture.pixels[at * 4 + 1] = at % width % 2 == 0 ? 0 : 255;
    picture.pixels[at * 4 + 2] = 0;
  }
  const TempFolder folder;
  if (!picture.SavePng(folder.path() / "striped.png")) return {};
  return ReadFile(folder.path() / "striped.png").value_or("");
}

TEST_F(DrawingTest, APictureDrawnSmallShowsTheMeanOfItsPixels) {
  Workers workers;
  MeshRenderer& quad = AddQuad(0xffffff, 0, {.mode = Material::Mode::Translucent, .lit = false});
  // Covers sides that halve evenly and an odd one, decoded when drawn and by the workers
  // beforehand. Each must give the mean of red and green, 0x80 in both channels; sampling single
  // columns would show one of the two.
  for (const auto [width, height, ahead] : {std::tuple{512, 512, false}, {512, 512, true}, {301, 300, true}}) {
    quad.texture = Texture::FromEncoded(StripedPng(width, height));
    if (ahead) quad.texture->DecodeAhead(workers);
    EXPECT_EQ(At(), 0x808000U) << width << " x " << height << (ahead ? ", decoded ahead" : "");
  }
}

TEST_F(DrawingTest, APictureReducedForASmallPlaceKeepsItsSizeAndDrawsAsItsSmallerLevelsDo) {
  Workers workers;
  MeshRenderer& quad = AddQuad(0xffffff, 0, {.mode = Material::Mode::Translucent, .lit = false});
  // Each level halves the sides and rounds down, but not below 1: 301 x 300 becomes 150 x 150, and
  // 512 x 256 ends at 1 x 1 after nine. Width and height still report the full picture, so layouts
  // built on them do not change.
  for (const auto [width, height, levels, kept, ahead] : {std::tuple{512, 512, 2, glm::ivec2(128, 128), false},
                                                          {301, 300, 1, glm::ivec2(150, 150), true},
                                                          {300, 420, 2, glm::ivec2(75, 105), true},
                                                          {512, 256, 9, glm::ivec2(1, 1), false}}) {
    quad.texture = Texture::FromEncoded(StripedPng(width, height))->Reduced(levels);
    if (ahead) quad.texture->DecodeAhead(workers);
    const std::string what = fmt::format("{} x {} without {} levels", width, height, levels);
    EXPECT_EQ(quad.texture->kept_size(), kept) << what;
    EXPECT_EQ(glm::ivec2(quad.texture->width(), quad.texture->height()), glm::ivec2(width, height)) << what;
    EXPECT_EQ(At(), 0x808000U) << what;
  }
}

// A level is left out only while the one below it still covers the place on both sides.
TEST(TextureTest, LeavesOutOnlyTheLevelsLargerThanThePlace) {
  const TexturePtr card = Texture::FromEncoded(StripedPng(300, 420));
  ASSERT_TRUE(card);
  // The levels of 300 x 420 are 150 x 210, 75 x 105 and 37 x 52. A place of 50 x 70 is still
  // covered by the second but not by the third, hence 2; at 76 wide the second is too narrow,
  // hence 1. A place without area leaves out nothing.
  for (const auto [place, levels] : {std::pair{Vec2(50, 70), 2},
                                     {Vec2(55, 77), 2},
                                     {Vec2(76, 70), 1},
                                     {Vec2(150, 210), 1},
                                     {Vec2(151, 210), 0},
                                     {Vec2(300, 420), 0},
                                     {Vec2(500, 700), 0},
                                     {Vec2(1, 1), 8},
                                     {Vec2(0, 0), 0},
                                     {Vec2(60, -1), 0}}) {
    EXPECT_EQ(card->LevelsAbove(place), levels) << place.x << " x " << place.y;
  }
  // Counted from what is kept: of 75 x 105 one more level can go, as 37 x 52 still covers 30 x 40.
  EXPECT_EQ(card->Reduced(2)->LevelsAbove({30, 40}), 1);
  // A texture made from raw pixels has no levels to leave out, and asking for a reduced one gives
  // null.
  EXPECT_EQ(Texture::FromPixels(300, 420)->LevelsAbove({50, 70}), 0);
  EXPECT_FALSE(Texture::FromPixels(300, 420)->Reduced(1));
}

// Card pictures handed out together and most of them dropped before their first draw, as a screen left at once drops
// them, while the workers decode them: the rest still draw, and the dropped ones are let go on the workers.
TEST_F(DrawingTest, PicturesDroppedWhileTheyAreDecodedLeaveTheOthersToDraw) {
  constexpr int kWorkers = 2;
  Workers workers(kWorkers);
  const std::string bytes = StripedPng(300, 420);
  std::vector<TexturePtr> pictures;
  for (int picture = 0; picture < 64; ++picture) {
    pictures.push_back(Texture::FromEncoded(bytes));
    pictures.back()->DecodeAhead(workers);
  }
  MeshRenderer& quad = AddQuad(0xffffff, 0, {.mode = Material::Mode::Translucent, .lit = false});
  // Taken before the list is cut to four, so the last picture survives through the quad while the
  // others from the fifth on are dropped, possibly in the middle of decoding.
  quad.texture = pictures.back();
  pictures.resize(4);
  EXPECT_EQ(At(), 0x808000U);
  quad.texture = pictures.front();
  EXPECT_EQ(At(), 0x808000U);
  EXPECT_LE(workers.started(), kWorkers);
}

TEST_F(DrawingTest, TheWarmUpShowsNothingAndLeavesLaterFramesAsTheyWouldBe) {
  Node& warm_up = engine.scene().AddChild();
  AddWarmUp(warm_up);
  engine.Get<Renderer>().Draw(*window);
  const Screenshot shot = window->Capture();
  // A quarter of the bytes at 255 and the rest at 0 fits one alpha byte for each pixel. Black, and
  // not the camera's blue, is expected while the warm-up is there.
  EXPECT_TRUE(std::ranges::all_of(shot.pixels, [](std::uint8_t value) { return value == 0 || value == 255; }) &&
              std::ranges::count(shot.pixels, 255) == std::ssize(shot.pixels) / 4)
      << "every pixel opaque black";

  warm_up.Destroy();
  // The node goes with the next frame, so one step is needed before the scene is drawn without it.
  engine.Step();
  AddQuad(kRed, 0, {.mode = Material::Mode::Translucent, .lit = false}).color.a = 0.2f;
  // A fifth of red over blue, as if the warm-up had never been: blending state left behind by it
  // would show here.
  EXPECT_EQ(At(), 0x3300ccU);
}

}  // namespace
}  // namespace cd::test
