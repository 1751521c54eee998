// The scene tree and the frame that moves it. docs/architecture.md gives the frame's order and the lifetime rules.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/input.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"

namespace cd {

/// Something of which an engine has one (pointer events, tweens, the renderer). It is constructed from an `Engine&`
/// on first use and outlives every node.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;

  /// After the input has been taken in, before any component's Update.
  virtual void BeforeUpdate() {}
  /// After the routines, before LateUpdate.
  virtual void AfterUpdate() {}
  /// After destruction and scene changes: the tree is as it will be drawn.
  virtual void EndFrame() {}
};

/// A scene on its way in. It is ready at 0.9, and replaces the current scene at the end of a frame in which it may.
struct SceneLoad {
  static constexpr float kReady = 0.9f;

  std::string name;
  float progress = 0.0f;
  bool allow_activation = true;
};

class Engine {
 public:
  /// Fills the root of a new scene. The root is hidden meanwhile, so nothing is enabled before all of it exists;
  /// routines are started from OnStart.
  using SceneBuilder = std::function<void(Node& root)>;

  Engine(const Clock& clock, Random& random, std::filesystem::path resources = ProgramFolder() / "resources");
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  Time& time() { return time_; }
  Random& random() { return random_; }
  Input& input() { return input_; }
  const Resources& resources() const { return resources_; }

  template <std::derived_from<EngineSystem> T>
  T& Get() {
    for (const auto& [type, system] : systems_) {
      if (type == typeid(T)) return static_cast<T&>(*system);
    }
    auto made = std::make_unique<T>(*this);
    return static_cast<T&>(*systems_.emplace_back(typeid(T), std::move(made)).second);
  }

  /// The top of the tree, whose children are the two below.
  Node& root() { return root_; }
  /// What is put here survives scene changes.
  Node& persistent() { return *persistent_; }
  /// The current scene's root, which bears the scene's name.
  Node& scene() { return *scene_; }

  /// The first active node with that tag, or null.
  Node* FindByTag(std::string_view tag);

  void RegisterScene(std::string name, SceneBuilder builder);
  /// Begins to load a registered scene, in place of any load still under way.
  std::shared_ptr<SceneLoad> LoadScene(std::string name);

  void Step();

  /// Tell the live components that the app goes to the background, comes back, or ends.
  void Pause();
  void Resume();
  void Quit();
  /// Asks the main loop to end after this frame, as closing the window does.
  void AskToEnd() { end_asked_ = true; }
  bool end_asked() const { return end_asked_; }

  /// Destroys every node now. For an owner whose other members the nodes still need while they go.
  void Clear();

 private:
  friend class Component;
  friend class Node;

  void StartComponents();
  void Tick(void (Component::*update)());
  void Broadcast(void (Component::*message)());
  void DestroyDoomed();
  void Bury(std::unique_ptr<Node> node);
  void Release(std::size_t count);
  void AdvanceSceneLoad();

  Time time_;
  Random& random_;
  Input input_;
  Resources resources_;
  Scheduler scheduler_{time_};
  std::vector<std::pair<std::type_index, std::unique_ptr<EngineSystem>>> systems_;
  std::map<std::string, SceneBuilder> builders_;
  std::shared_ptr<SceneLoad> load_;
  Node root_{*this, {}};
  Node* persistent_ = &root_.AddChild("Persistent");
  Node* scene_ = &root_.AddChild();
  std::vector<Handle<Component>> ticking_;
  std::vector<Handle<Node>> doomed_;
  std::vector<std::unique_ptr<Node>> graveyard_;  ///< Destroyed nodes that handles still point at.
  /// Destroyed nodes that nothing points at any more, freed a few thousand a frame, children first: the memory of a
  /// whole scene freed at once would hold the frame that shows the next.
  std::deque<std::unique_ptr<Node>> releasing_;
  bool paused_ = false;
  bool end_asked_ = false;
};

}  // namespace cd
