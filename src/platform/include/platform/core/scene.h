// The live scene graph and the frame loop. Every object belongs to it; loading another scene by
// name replaces its contents, except the objects marked to survive loads.
#pragma once

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/service.h"

namespace engine {

class SequenceRunner;

// The physics world, seen from the frame loop: moves bodies and reports trigger entries.
class PhysicsStepper {
 public:
  virtual ~PhysicsStepper() = default;
  virtual void Step(float fixedDeltaTime) = 0;
};

class Scene : public Service<Scene> {
 public:
  using Builder = std::function<void()>;
  // Runs at the end of every frame, after destruction and any scene load.
  using EndOfFrameHook = std::function<void(bool sceneLoaded)>;

  static constexpr float kMaxStepsTime = 1.0f / 3.0f;

  Scene();
  ~Scene();

  // Objects.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  GameObject& Instantiate(const ObjectTemplate& objectTemplate, Transform* parent = nullptr);
  GameObject& Instantiate(const ObjectTemplate& objectTemplate, glm::vec3 position, glm::quat rotation,
                          Transform* parent = nullptr);
  void Destroy(GameObject& object);
  void DontDestroyOnLoad(GameObject& object);

  // First active object with that name, in creation order.
  GameObject* Find(std::string_view name) const;
  // First object with that name, active ones preferred.
  GameObject* FindAny(std::string_view name) const;
  // Names from a root joined by '/'; inactive objects are found too.
  GameObject* FindPath(std::string_view path) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> Roots() const;
  size_t objectCount() const { return objects_.size(); }

  // Scenes.
  void RegisterScene(std::string name, Builder builder);
  bool HasScene(std::string_view name) const;
  // Takes effect at the end of the current frame; an unknown name is logged and ignored.
  void RequestLoad(std::string_view name);
  // Loads at once; for the program's start and for tests.
  bool LoadNow(std::string_view name);
  const std::string& activeSceneName() const { return activeScene_; }
  bool loadPending() const { return !pendingLoad_.empty(); }

  // The frame loop (steps 2 to 7).
  void Frame(float unscaledDeltaTime);
  void SetPhysics(PhysicsStepper* physics) { physics_ = physics; }
  void AddEndOfFrameHook(EndOfFrameHook hook) { endOfFrameHooks_.push_back(std::move(hook)); }
  // Told of a scene about to be built, once the one before it is gone: the moment a replay of what
  // follows can start from.
  using BeforeBuildHook = std::function<void(std::string_view scene)>;
  void AddBeforeBuildHook(BeforeBuildHook hook) { beforeBuildHooks_.push_back(std::move(hook)); }
  // Told of every object just before it is deleted, for engine parts that hold plain pointers.
  using DestroyListener = std::function<void(const GameObject&)>;
  void AddDestroyListener(DestroyListener listener) { destroyListeners_.push_back(std::move(listener)); }

  // The running timed sequences; their runner is the engine's own (components start them).
  SequenceRunner& sequences();
  // Components in creation order, destroyed ones excluded after the end of the frame.
  const std::vector<Component*>& components() const { return components_; }
  // Grows whenever the tree changes shape: an object or component made, activated, deactivated,
  // enabled, disabled, reparented or destroyed. Whoever keeps a view of the tree (the UI's widget
  // list) rebuilds it when this moved.
  uint64_t hierarchyVersion() const { return hierarchyVersion_; }

 private:
  friend class Component;
  friend class GameObject;

  // Collects what a build creates and runs OnCreate() when the outermost build ends.
  class BuildScope {
   public:
    explicit BuildScope(Scene& scene);
    ~BuildScope();

   private:
    Scene& scene_;
    size_t firstAwaiting_;
  };

  void RegisterComponent(Component& component);
  void Create(Component& component);
  void ActivationChanged(GameObject& root);
  void ReportActivation(Component& component);
  void DestroyMarked();
  void LoadPendingScene();
  void QueueStart(Component& component);
  void RunStarts();
  void RunPhysicsSteps();
  // Lists a component that began running at the moments it overrides, or notes that it stopped.
  void UpdateMomentLists(Component& component);

  // The lists each moment of the frame walks and the running timed sequences: the frame loop's
  // machinery, which stays inside the engine.
  struct Moments;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;
  std::unique_ptr<Moments> moments_;
  std::vector<Component*> awaitingCreate_;
  // Created, not started, and active and enabled when they joined: a component switched off leaves at
  // the next starts and joins again when switched back on, so pooled copies cost the starts nothing.
  std::vector<Component*> awaitingStart_;
  // Whether awaitingStart_ is still in the order of the moments since it was last sorted.
  bool awaitingStartSorted_ = true;
  // The starts pass under way: the component it is at, the end of the part it sorted, and the first
  // creation index made during it.
  bool starting_ = false;
  size_t startCursor_ = 0;
  size_t sortedStarts_ = 0;
  uint64_t firstCreationWhileStarting_ = 0;
  // One list per nesting level of activation changes, kept to avoid allocating on every SetActive.
  std::vector<std::vector<Component*>> activationScratch_;
  size_t activationDepth_ = 0;
  int buildDepth_ = 0;
  bool destructionPending_ = false;
  uint64_t nextCreationIndex_ = 1;
  uint64_t hierarchyVersion_ = 0;

  std::map<std::string, Builder, std::less<>> scenes_;
  std::string activeScene_;
  std::string pendingLoad_;

  PhysicsStepper* physics_ = nullptr;
  double stepAccumulator_ = 0;
  std::vector<EndOfFrameHook> endOfFrameHooks_;
  std::vector<BeforeBuildHook> beforeBuildHooks_;
  std::vector<DestroyListener> destroyListeners_;
};

// The shorthands game code uses, all on the running scene.
GameObject& Instantiate(const ObjectTemplate& objectTemplate, Transform* parent = nullptr);
GameObject& Instantiate(const ObjectTemplate& objectTemplate, glm::vec3 position, glm::quat rotation,
                        Transform* parent = nullptr);
void Destroy(GameObject& object);
void DontDestroyOnLoad(GameObject& object);
GameObject* Find(std::string_view name);
GameObject* FindWithTag(std::string_view tag);

}  // namespace engine
