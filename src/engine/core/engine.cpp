#include "engine/core/engine.h"

#include <stdexcept>

namespace cd {
namespace {

/// Freeing a node and its components takes about half a microsecond.
constexpr std::size_t kReleasedAtOnce = 2000;

Node* FindTagged(Node& node, std::string_view tag) {
  if (!node.active()) return nullptr;
  if (node.tag == tag) return &node;
  for (Node& child : node.children()) {
    if (Node* found = FindTagged(child, tag)) return found;
  }
  return nullptr;
}

std::vector<Component*> ComponentsUnder(const Node& node) {
  std::vector<Component*> components;
  node.ForEach<Component>([&](Component& component) { components.push_back(&component); });
  return components;
}

}  // namespace

Engine::Engine(const Clock& clock, Random& random, std::filesystem::path resources)
    : time_(clock), random_(random), resources_(std::move(resources)) {}

Engine::~Engine() {
  Clear();
  while (!systems_.empty()) systems_.pop_back();
}

void Engine::Clear() {
  // The scene goes first, since its routines give things back to the persistent services.
  for (Node* top : {scene_, persistent_}) {
    top->SetActive(false);
    top->DestroyChildren();
    for (const auto& component : top->components_) component->OnDestroyed();
    DestroyDoomed();
    if (top->lifetime_) *std::exchange(top->lifetime_, nullptr) = {.alive = false, .readable = false};
    top->components_.clear();
    graveyard_.clear();
    releasing_.clear();
  }
}

Node* Engine::FindByTag(std::string_view tag) { return FindTagged(root_, tag); }

void Engine::RegisterScene(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }

std::shared_ptr<SceneLoad> Engine::LoadScene(std::string name) {
  if (!builders_.contains(name)) throw std::logic_error("no scene is called " + name);
  load_ = std::make_shared<SceneLoad>(SceneLoad{.name = std::move(name)});
  return load_;
}

void Engine::Step() {
  const auto run_systems = [this](void (EngineSystem::*hook)()) {
    // By index: a hook may be the first to ask for another system.
    for (std::size_t i = 0; i < systems_.size(); ++i) (*systems_[i].second.*hook)();
  };

  time_.BeginFrame();
  input_.BeginFrame();
  StartComponents();
  run_systems(&EngineSystem::BeforeUpdate);
  Tick(&Component::Update);
  scheduler_.Step();
  run_systems(&EngineSystem::AfterUpdate);
  Tick(&Component::LateUpdate);
  DestroyDoomed();
  AdvanceSceneLoad();
  Release(kReleasedAtOnce);
  run_systems(&EngineSystem::EndFrame);
}

void Engine::StartComponents() {
  for (std::size_t i = 0; i < ticking_.size(); ++i) {
    Component* component = ticking_[i].get();
    if (component && component->live_ && std::exchange(component->needs_start_, false)) component->OnStart();
  }
  std::erase_if(ticking_, [](const Handle<Component>& component) {
    if (!component) return true;
    component->listed_ = component->live_ && (component->needs_updates_ || component->needs_start_);
    return !component->listed_;
  });
}

void Engine::Tick(void (Component::*update)()) {
  StartComponents();
  for (std::size_t i = 0, count = ticking_.size(); i < count; ++i) {
    Component* component = ticking_[i].get();
    if (component && component->live_ && !component->needs_start_) (component->*update)();
  }
}

void Engine::Pause() {
  if (!std::exchange(paused_, true)) Broadcast(&Component::OnPause);
}

void Engine::Resume() {
  if (std::exchange(paused_, false)) Broadcast(&Component::OnResume);
}

void Engine::Quit() { Broadcast(&Component::OnQuit); }

void Engine::Broadcast(void (Component::*message)()) {
  for (Component* component : ComponentsUnder(root_)) {
    if (component->live_) (component->*message)();
  }
}

void Engine::DestroyDoomed() {
  // By index: a node's last callbacks may doom others.
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    Node* node = doomed_[i].get();
    if (!node) continue;
    node->SetActive(false);
    for (Component* component : ComponentsUnder(*node)) component->OnDestroyed();
    Bury(node->Detach());
  }
  doomed_.clear();
  // What nothing points at any more is freed, in the order in which it was buried.
  std::size_t held = 0;
  for (std::unique_ptr<Node>& node : graveyard_) {
    if (node->lifetime_.use_count() > 1) {
      graveyard_[held++] = std::move(node);
    } else {
      releasing_.push_back(std::move(node));
    }
  }
  graveyard_.resize(held);
}

void Engine::Release(std::size_t count) {
  for (; count > 0 && !releasing_.empty(); --count) releasing_.pop_front();
}

void Engine::Bury(std::unique_ptr<Node> node) {
  for (std::unique_ptr<Node>& child : std::exchange(node->children_, {})) Bury(std::move(child));
  node->parent_ = nullptr;
  node->doomed_ = true;
  if (node->lifetime_) node->lifetime_->alive = false;
  graveyard_.push_back(std::move(node));
}

void Engine::AdvanceSceneLoad() {
  if (!load_) return;
  if (std::exchange(load_->progress, SceneLoad::kReady) < SceneLoad::kReady || !load_->allow_activation) return;

  const std::shared_ptr<SceneLoad> load = std::exchange(load_, nullptr);
  Node* old_scene = std::exchange(scene_, &root_.AddChild(load->name));
  old_scene->Destroy();
  DestroyDoomed();
  // Dead objects that hold handles to each other would otherwise stay for ever.
  for (std::unique_ptr<Node>& node : graveyard_) releasing_.push_back(std::move(node));
  graveyard_.clear();

  scene_->SetActive(false);
  builders_.at(load->name)(*scene_);
  scene_->SetActive(true);
  load->progress = 1.0f;
  // The new scene is drawn at the end of this frame: started, so that its first picture is the one it sets up.
  StartComponents();
}

}  // namespace cd
