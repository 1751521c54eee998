// Models, animation, particles and rays, all with no drawing context.
#include "engine/core/text.h"
#include "engine/render/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "tests/engine/render_fixture.h"

namespace cd::test {
namespace {

using Json = nlohmann::json;
using ModelTest = RenderFixture;
using RayTest = RenderFixture;

// With no animation the mesh sits on the returned node itself, with no child beneath it. The node
// takes its layer from the parent it is put under, here 9, and a second instance points at the
// same mesh object.
TEST_F(ModelTest, AStillOneMeshModelIsOneNodeThatSharesItsMesh) {
  Json document = TriangleDocument();
  document.erase("animations");
  const ModelPtr model = Model::Load(Glb(document)).value();
  engine.scene().layer = 9;
  const Node& tile = model->Instantiate(engine.scene());
  EXPECT_EQ(tile.child_count(), 0);
  EXPECT_EQ(tile.components().size(), 1U);
  EXPECT_EQ(tile.layer, 9);
  EXPECT_EQ(tile.Get<MeshRenderer>()->mesh, model->Instantiate(engine.scene()).Get<MeshRenderer>()->mesh);
}

TEST_F(ModelTest, DamagedFilesAreRefused) {
  // Each entry breaks one rule of a document whose data is 116 bytes long. 400 positions of 12
  // bytes run past the end, while 2 positions leave index 2 pointing at nothing. One value cannot
  // serve the two key times, and a view moved by 4 would end at byte 120. Node 0 as its own child
  // makes a cycle.
  const std::pair<const char*, Json> faults[] = {
      {"/accessors/0/count", 400},
      {"/accessors/0/count", 2},
      {"/accessors/2/byteOffset", 1U << 31},
      {"/accessors/4/count", 1},
      {"/bufferViews/0/byteOffset", 4},
      {"/buffers/0/uri", "/etc/passwd"},
      {"/accessors/0/bufferView", 40'000'000},
      {"/accessors/2/bufferView", 40'000'000},
      {"/meshes/0/primitives/0/attributes/POSITION", 40'000'000},
      {"/meshes/0/primitives/0/targets/0/POSITION", 40'000'000},
      {"/meshes/0/primitives/0/indices", 77},
      {"/meshes/0/primitives/0/material", 3},
      {"/nodes/0/children", {0}},
      {"/nodes/0/extras/layer", 32},
      {"/nodes/0/extras/emitter/rate", 1e9},
      {"/nodes/0/extras/emitter/shape", "teapot"},
      {"/animations/1/channels/0/target/node", 5},
      {"/images", Json::parse(R"([{"bufferView": 9, "mimeType": "image/png"}])")},
  };
  for (const auto& [path, value] : faults) {
    Json document = TriangleDocument();
    // The pointer creates members that are absent, such as `extras`. A fresh document for each
    // case keeps the faults from adding up.
    document[Json::json_pointer(path)] = value;
    EXPECT_FALSE(Model::Load(Glb(document))) << path;
  }
  const std::string whole = Glb(TriangleDocument());
  for (std::size_t size = 0; size < whole.size(); size += 13) EXPECT_FALSE(Model::Load(whole.substr(0, size))) << size;
}

TEST_F(ModelTest, ADeeplyNestedFileIsRefused) {
  constexpr int kDepth = 100'000;
  Json document = TriangleDocument();
  document["nodes"][0]["extras"]["nested"] = "here";
  // The brackets are spliced into the dumped text, so the test itself never has to build or dump a
  // tree this deep.
  const std::string text = Replace(document.dump(), R"("here")", std::string(kDepth, '[') + std::string(kDepth, ']'));
  EXPECT_FALSE(Model::Load(Glb(text)));
}

TEST_F(ModelTest, StatesFollowOnOrHoldAndStandStillWhileHidden) {
  Node& root = Instantiate(TriangleDocument());
  Animator& animator = *root.Get<Animator>();
  const auto height_after = [&](double seconds) {
    Wait(seconds);
    animator.Pose();
    return root.Find("Body")->local_position().y;
  };
  // An unknown name is refused and leaves the current state running.
  EXPECT_FALSE(animator.Play("fly"));
  EXPECT_EQ(animator.state(), "wait");

  animator.Play("jump");
  // The keys are height 0 at 0 s and 4 at 1 s, so half a second gives 2.
  EXPECT_NEAR(height_after(0.5), 2.0f, 1e-3f);
  root.SetActive(false);
  Wait(3.0);
  root.SetActive(true);
  // The 3 hidden seconds do not count: 0.5 + 0.25 = 0.75 s into the jump gives height 3.
  EXPECT_NEAR(height_after(0.25), 3.0f, 1e-3f);
  // At 1.05 s the jump is over and "wait" has run for 0.05 s. It drives nothing, so the fade leads
  // from 4 back to the rest height 0, and its middle is 2.
  EXPECT_NEAR(height_after(0.3), 2.0f, 1e-2f) << "half faded into the next state";
  EXPECT_EQ(height_after(1.0), 0.0f);
  EXPECT_EQ(animator.state(), "wait");

  animator.Play("fall");
  EXPECT_EQ(height_after(5.0), 4.0f);
  EXPECT_EQ(root.local_position(), Vec3(0.0f)) << "the root is the game's to place";
}

TEST_F(ModelTest, AnEffectCountsItsLifeFromWhenItIsShown) {
  Json document = TriangleDocument();
  document["nodes"][0]["extras"] = Json::parse(R"({"lifetime": 1, "emitter": {"burst": 5, "life": 0.6, "speed": 4}})");
  // A handle, because the node is destroyed during the test and the last check must still be able
  // to ask about it.
  const Handle<Node> effect = Instantiate(document);
  effect->SetActive(false);
  effect->SetPosition({7, 0, 0});
  // Longer than the lifetime of 1, so the effect would be gone already if hidden time counted.
  Wait(2.0);
  effect->SetActive(true);
  Wait(0.5);
  ParticleSystem& system = *effect->GetInChildren<ParticleSystem>();
  ASSERT_EQ(system.WorldParticles().size(), 5U);
  // Half a second at speed 4 carries a particle 2 up from where the node was placed while hidden.
  EXPECT_LT(glm::distance(system.WorldParticles().front().position, {7, 2, 0}), 1e-3f);
  // 0.8 s after showing, the particles have outlived their 0.6 s but the node has not reached its
  // 1 s; the next wait takes it to 1.2 s.
  Wait(0.3);
  ASSERT_TRUE(effect);
  EXPECT_TRUE(system.WorldParticles().empty());
  Wait(0.4);
  EXPECT_FALSE(effect);
}

TEST_F(ModelTest, ALoopingEmitterIsSteadyAndATrailStaysBehind) {
  Node& node = engine.scene().AddChild();
  auto& system = node.Add<ParticleSystem>(Emitter{.duration = 0.5f, .loop = true, .rate = 20, .world = true});
  // After 1,200 whole rounds of 0.5 s the count is still that of a steady stream, with no gap or
  // pile-up where the loop restarts.
  EXPECT_EQ(ParticlesAt(system.emitter(), 600.125f, 1).size(), 20U);
  for (int x = 0; x <= 10; ++x) {
    // The wait comes before the move, so the first particle is born at x = 0 and the last wait
    // runs with the node at 9. World particles keep their birthplace, hence 0 at the front and
    // about 9 at the back.
    Wait(0.05);
    node.SetPosition({x, 0, 0});
    EXPECT_EQ(system.WorldParticles().front().position.x, 0.0f);
  }
  EXPECT_GT(system.WorldParticles().back().position.x, 8.5f);
}

TEST_F(RayTest, ScreenAndWorldPointsAgree) {
  camera.node().SetPosition({3, 38, -30});
  camera.node().LookAt({3, 0, 0});
  camera.viewport = {0.5f, 0.25f, 0.5f, 0.5f};
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    // The camera looks straight at this point, so it lands in the middle of the viewport: 0.75 of
    // a width of 540 and 0.5 of a height of 960.
    EXPECT_LT(glm::distance(Vec2(camera.WorldToScreenPoint({3, 0, 0})), {405, 480}), 0.01f);
    const Vec3 right_and_further = camera.WorldToScreenPoint({5, 0, 2});
    EXPECT_GT(right_and_further.x, 410);
    EXPECT_GT(right_and_further.y, 485);
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(right_and_further), {5, 0, 2}), 0.01f);
  }
}

TEST_F(RayTest, HitsTheNearestLiveColliderOfItsLayers) {
  const auto box = [&](float z, int layer) -> Node& {
    Node& node = engine.scene().AddChild();
    node.layer = layer;
    node.SetPosition({0, 0, z});
    node.SetLocalScale(2.0f);
    node.Add<BoxCollider>();
    return node;
  };
  // The camera stands at z = -10, so this box is behind it. The next is in front but on another
  // layer, which leaves the one at 5 as the nearest that counts.
  box(-20, 11);
  box(0, 3);
  Node& middle = box(5, 11);
  Node& last = box(9, 11);
  const auto hit_at = [&](Vec2 point) { return Raycast(engine, camera.ScreenPointToRay(point), LayerBit(11)); };
  EXPECT_EQ(hit_at({270, 480}).value().node, &middle);
  // Scaled to 2, the box at z = 5 reaches from 4 to 6, and the ray meets its near face.
  EXPECT_NEAR(hit_at({270, 480}).value().point.z, 4.0f, 1e-3f);
  EXPECT_FALSE(hit_at({400, 480}));
  middle.SetActive(false);
  EXPECT_EQ(hit_at({270, 480}).value().node, &last);
  last.Destroy();
  // One frame runs after Destroy() before the next ray is cast.
  Wait(0.05);
  EXPECT_FALSE(hit_at({270, 480}));
}

}  // namespace
}  // namespace cd::test
