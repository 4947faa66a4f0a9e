/*
 * Owns the scene's objects and takes their components from registration through creation, start,
 * the frame's moments and removal. Registration creates a component at once or, inside a build
 * scope, when the outermost scope closes; creation queues it for RunStarts(), and once started it
 * joins the lists that Frame() walks. Destroy() only marks, and DestroyMarked() later clears every
 * list of the marked before it frees their objects. Loading a scene uses the same path: mark the
 * old roots, sweep, then run the builder in a build scope.
 */
#include "platform/core/scene.h"

#include <algorithm>
#include <cmath>

#include "core/moment_list.h"
#include "core/sequence_runner.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace engine {

// Scene holds this through a unique_ptr, so the type is defined here, ahead of the constructor
// that makes it and the destructor that needs it whole.
struct Scene::Moments {
  MomentList physicsSteps;
  MomentList frames;
  MomentList afterFrames;
  SequenceRunner sequences;
};

// Notes the length of the waiting list, so that this scope later handles only what was added after
// it opened.
Scene::BuildScope::BuildScope(Scene& scene) : scene_(scene), firstAwaiting_(scene.awaitingCreate_.size()) {
  ++scene_.buildDepth_;
}

// Only the outermost scope creates anything. With an empty list, an outer scope starts at 0; an
// inner one that adds three components lowers the depth from 2 to 1 and leaves them, and the outer
// one then creates all three.
Scene::BuildScope::~BuildScope() {
  if (--scene_.buildDepth_ > 0) return;
  // OnCreate() may build more; those nested builds create their own share and trim it back.
  std::sort(scene_.awaitingCreate_.begin() + static_cast<std::ptrdiff_t>(firstAwaiting_),
            scene_.awaitingCreate_.end(), RunsBefore);
  // Goes by index because OnCreate() may append to the list and move its storage.
  for (size_t i = firstAwaiting_; i < scene_.awaitingCreate_.size(); ++i) {
    Component& component = *scene_.awaitingCreate_[i];
    const GameObject& object = component.gameObject();
    // An earlier OnCreate() in this loop may have switched the object on, and so created the
    // component already, or destroyed it. Those still inactive wait for ActivationChanged().
    if (!component.created_ && object.activeInHierarchy() && !object.destroyed()) scene_.Create(component);
  }
  scene_.awaitingCreate_.resize(firstAwaiting_);
}

Scene::Scene() : moments_(std::make_unique<Moments>()) {
  Time::Reset();
}

Scene::~Scene() {
  // Sequences end first, while the components and objects they may use still exist.
  moments_->sequences.StopAll();
  // These are plain pointers into what objects_ owns, so they go before their targets.
  components_.clear();
  objects_.clear();
}

// Each object has its own allocation, so the returned reference survives growth of objects_ and
// holds until DestroyMarked() erases the object. A parent is set without keeping world placement:
// the local values stay as they are.
GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
  GameObject& object = *objects_.back();
  if (parent) object.transform().SetParent(parent, false);
  return object;
}

GameObject& Scene::Instantiate(const ObjectTemplate& objectTemplate, Transform* parent) {
  assert(objectTemplate && "template has no builder: set it in the scene's content");
  // Closes after the builder has returned, so OnCreate() finds the whole copy built.
  BuildScope build(*this);
  return objectTemplate.build(parent);
}

GameObject& Scene::Instantiate(const ObjectTemplate& objectTemplate, glm::vec3 position, glm::quat rotation,
                               Transform* parent) {
  assert(objectTemplate && "template has no builder: set it in the scene's content");
  BuildScope build(*this);
  GameObject& copy = objectTemplate.build(parent);
  // Placed while the scope is still open, so OnCreate() already sees the final world position and
  // rotation.
  copy.transform().SetPosition(position);
  copy.transform().SetRotation(rotation);
  return copy;
}

void Scene::RegisterComponent(Component& component) {
  ++hierarchyVersion_;
  // Indices only grow, which lets QueueStart() tell components made before a start pass from those
  // made during it.
  component.creationIndex_ = nextCreationIndex_++;
  components_.push_back(&component);
  if (buildDepth_ > 0) {
    awaitingCreate_.push_back(&component);
    return;
  }
  const GameObject& object = component.gameObject();
  if (object.activeInHierarchy() && !object.destroyed()) Create(component);
}

void Scene::Create(Component& component) {
  // Set before any callback, so that an activation change inside OnCreate() cannot create the
  // component a second time.
  component.created_ = true;
  // Queued ahead of OnCreate(), even if disabled: RunStarts() skips and drops what is not active,
  // and a later activation queues it again.
  QueueStart(component);
  component.OnCreate();
  ReportActivation(component);
}

void Scene::ActivationChanged(GameObject& root) {
  ++hierarchyVersion_;
  // The callbacks below may change activation again. Each nesting level has its own list, as an
  // inner call would otherwise clear the one being walked here.
  if (activationScratch_.size() <= activationDepth_) activationScratch_.emplace_back();
  std::vector<Component*>& changed = activationScratch_[activationDepth_++];
  changed.clear();
  root.RefreshActiveInHierarchy(changed);
  std::sort(changed.begin(), changed.end(), RunsBefore);
  for (Component* component : changed) {
    const GameObject& object = component->gameObject();
    if (!component->created_) {
      // The first activation of an object that was built inactive. Create() reports the activation
      // itself, hence the continue.
      if (buildDepth_ == 0 && object.activeInHierarchy() && !object.destroyed()) Create(*component);
      continue;
    }
    ReportActivation(*component);
  }
  --activationDepth_;
}

// Compares with the state last reported, so repeated calls are harmless and OnActivated() and
// OnDeactivated() alternate. The new state is stored before the callback, so a change made inside
// it is measured against that.
void Scene::ReportActivation(Component& component) {
  const bool active = component.isActiveAndEnabled();
  if (active == component.reportedActive_) return;
  component.reportedActive_ = active;
  ++hierarchyVersion_;
  if (component.started_)
    UpdateMomentLists(component);
  else if (active)
    QueueStart(component);
  if (active)
    component.OnActivated();
  else
    component.OnDeactivated();
}

void Scene::UpdateMomentLists(Component& component) {
  const struct {
    Component::Moment moment;
    MomentList& list;
  } lists[] = {{Component::kPhysicsStep, moments_->physicsSteps},
               {Component::kFrame, moments_->frames},
               {Component::kAfterFrame, moments_->afterFrames}};
  // moments() is a bit mask, so one component can be in several lists. A stop is only noted here,
  // without naming the component.
  for (const auto& [moment, list] : lists) {
    if (!(component.moments() & moment)) continue;
    if (component.running())
      list.Add(component);
    else
      list.NoteStopped();
  }
}

void Scene::Destroy(GameObject& object) {
  if (object.destroyed_) return;
  // Set before the callbacks and the recursion, so a repeated Destroy() on the same object returns
  // at once.
  object.destroyed_ = true;
  ++hierarchyVersion_;
  destructionPending_ = true;
  for (const auto& component : object.components_)
    if (component->created_) ReportActivation(*component);
  // Marks the whole subtree; the objects stay in memory until DestroyMarked() runs, so references
  // remain usable for the rest of the frame's moments.
  for (Transform* child : object.transform().children()) Destroy(child->gameObject());
}

void Scene::DontDestroyOnLoad(GameObject& object) {
  // Marks the root, because LoadPendingScene() tests only roots and destroys downwards from them.
  object.transform().root().gameObject().survivesLoad_ = true;
}

SequenceRunner& Scene::sequences() {
  return moments_->sequences;
}

// Returns the first match in creation order, skipping inactive objects.
GameObject* Scene::Find(std::string_view name) const {
  for (const auto& object : objects_)
    if (object->activeInHierarchy_ && !object->destroyed_ && object->name_ == name) return object.get();
  return nullptr;
}

GameObject* Scene::FindAny(std::string_view name) const {
  if (GameObject* active = Find(name)) return active;
  for (const auto& object : objects_)
    if (!object->destroyed_ && object->name_ == name) return object.get();
  return nullptr;
}

// "Ship/Deck/Gun" splits into the root name "Ship" and the rest "Deck/Gun". Without a slash the
// rest is empty and the root itself is the result. Roots sharing a name are tried in turn,
// inactive ones included.
GameObject* Scene::FindPath(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  for (const auto& object : objects_) {
    if (object->destroyed_ || object->transform().parent() || object->name_ != rootName) continue;
    if (Transform* found = object->transform().Find(rest)) return &found->gameObject();
  }
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& object : objects_)
    if (object->activeInHierarchy_ && !object->destroyed_ && object->tag_ == tag) return object.get();
  return nullptr;
}

std::vector<GameObject*> Scene::Roots() const {
  std::vector<GameObject*> roots;
  for (const auto& object : objects_)
    if (!object->destroyed_ && !object->transform().parent()) roots.push_back(object.get());
  return roots;
}

void Scene::RegisterScene(std::string name, Builder builder) {
  // Registering a name again replaces its builder.
  scenes_[std::move(name)] = std::move(builder);
}

bool Scene::HasScene(std::string_view name) const {
  return scenes_.find(name) != scenes_.end();
}

void Scene::RequestLoad(std::string_view name) {
  if (!HasScene(name)) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: no scene of that name is registered");
    return;
  }
  // Only notes the name. A later request in the same frame replaces it, while an unknown name
  // leaves it untouched.
  pendingLoad_ = std::string(name);
}

// Objects that do not survive the load are gone when this returns, unlike with RequestLoad(),
// which leaves the work to the end of Frame().
bool Scene::LoadNow(std::string_view name) {
  // The owner may call in between frames, with another runtime's context current.
  const Context::Scope current(home() ? *home() : Context::Current());
  RequestLoad(name);
  if (pendingLoad_.empty()) return false;
  LoadPendingScene();
  return true;
}

void Scene::LoadPendingScene() {
  const auto scene = scenes_.find(pendingLoad_);
  // Cleared before the hooks and the builder run, so a load that they request stays pending for
  // the next frame.
  pendingLoad_.clear();
  if (scene == scenes_.end()) return;
  for (const auto& object : objects_)
    if (!object->transform().parent() && !object->survivesLoad_) Destroy(*object);
  // Swept now, so the builder's lookups do not meet the old scene's objects.
  DestroyMarked();
  for (const auto& hook : beforeBuildHooks_) hook(scene->first);
  activeScene_ = scene->first;
  // A scene starts its physics on a whole step, so a seeded run plays the same after any earlier one.
  stepAccumulator_ = 0;
  // Lasts to the end of the function: components are created once the builder has made the whole
  // scene.
  BuildScope build(*this);
  scene->second();
}

// The order matters: the test reads each component's object, so every list of component pointers
// is filtered before the objects are freed.
void Scene::DestroyMarked() {
  if (!destructionPending_) return;
  destructionPending_ = false;
  ++hierarchyVersion_;
  auto marked = [](const Component* component) { return component->gameObject().destroyed(); };
  for (Component* component : components_)
    if (marked(component)) moments_->sequences.StopAll(*component);
  std::erase_if(components_, marked);
  for (MomentList* list : {&moments_->physicsSteps, &moments_->frames, &moments_->afterFrames}) list->Prune();
  std::erase_if(awaitingStart_, marked);
  std::erase_if(awaitingCreate_, marked);
  // Only the top of a destroyed subtree has a surviving parent, which would otherwise keep a
  // pointer to a freed child. Links between two destroyed objects need no care.
  for (const auto& object : objects_) {
    Transform* parent = object->transform().parent();
    if (object->destroyed_ && parent && !parent->gameObject().destroyed_)
      object->transform().DetachFromParent();
  }
  // The test runs once for each object and before its release, so listeners hear of it once and
  // can still read it.
  std::erase_if(objects_, [this](const auto& object) {
    if (!object->destroyed_) return false;
    for (const auto& listener : destroyListeners_) listener(*object);
    return true;
  });
}

void Scene::QueueStart(Component& component) {
  if (component.queuedForStart_) return;
  component.queuedForStart_ = true;
  // One made before the pass under way takes the place it has in the pass's order, so it starts in
  // this pass only if the pass has yet to reach that place; those made during the pass follow it.
  if (starting_ && component.creationIndex_ < firstCreationWhileStarting_) {
    const auto sortedEnd = awaitingStart_.begin() + static_cast<std::ptrdiff_t>(sortedStarts_);
    const auto place = std::upper_bound(awaitingStart_.begin(), sortedEnd, &component, RunsBefore);
    // With the cursor at 2, an insertion at 1 or 2 pushes the current entry to 3, so the cursor
    // follows it and the new one has missed its turn. An insertion at 3 leaves the cursor alone
    // and starts next.
    if (static_cast<size_t>(place - awaitingStart_.begin()) <= startCursor_) ++startCursor_;
    awaitingStart_.insert(place, &component);
    ++sortedStarts_;
    return;
  }
  awaitingStart_.push_back(&component);
  awaitingStartSorted_ = false;
}

void Scene::RunStarts() {
  if (awaitingStart_.empty()) return;
  if (!awaitingStartSorted_) std::sort(awaitingStart_.begin(), awaitingStart_.end(), RunsBefore);
  starting_ = true;
  sortedStarts_ = awaitingStart_.size();
  firstCreationWhileStarting_ = nextCreationIndex_;
  // Indexed, as starts may create components or switch them on.
  for (startCursor_ = 0; startCursor_ < awaitingStart_.size(); ++startCursor_) {
    Component* component = awaitingStart_[startCursor_];
    if (component->started_ || !component->isActiveAndEnabled()) continue;
    // Set before OnStart(), so that switching the component off or on in there updates the moment
    // lists instead of queueing it again.
    component->started_ = true;
    UpdateMomentLists(*component);
    component->OnStart();
  }
  starting_ = false;
  // Kept: those switched on again after their turn had passed.
  size_t kept = 0;
  // Compacts in place, as the write position never passes the read position. Dropped entries lose
  // their queued flag, so a later activation can queue them.
  for (Component* component : awaitingStart_) {
    if (!component->started_ && component->isActiveAndEnabled())
      awaitingStart_[kept++] = component;
    else
      component->queuedForStart_ = false;
  }
  awaitingStart_.resize(kept);
  awaitingStartSorted_ = kept == 0;
}

void Scene::RunPhysicsSteps() {
  const float step = Time::fixedDeltaTime();
  // The small addition keeps a quotient just under a whole number from losing a step.
  const int maxSteps = static_cast<int>(std::floor(kMaxStepsTime / step + 1e-6));
  stepAccumulator_ += std::min(Time::deltaTime(), kMaxStepsTime);
  // With a step of 0.02 and 0.05 accumulated, two steps run, if the cap allows, and 0.01 carries
  // over to the next frame.
  for (int steps = 0; steps < maxSteps && stepAccumulator_ + 1e-9 >= step; ++steps) {
    stepAccumulator_ -= step;
    Time::SetInPhysicsStep(true);
    // Components go before the physics world, so what they change takes effect in the same step.
    moments_->physicsSteps.ForEach([](Component& component) { component.OnPhysicsStep(); });
    if (physics_) physics_->Step(step);
    Time::SetInPhysicsStep(false);
  }
  // Whatever did not fit in this frame's steps is dropped rather than run later in a burst.
  stepAccumulator_ = std::min<double>(stepAccumulator_, step);
}

void Scene::Frame(float unscaledDeltaTime) {
  Time::BeginFrame(unscaledDeltaTime);
  RunStarts();
  RunPhysicsSteps();
  moments_->frames.ForEach([](Component& component) { component.OnFrame(); });
  moments_->sequences.ResumeDue();
  moments_->afterFrames.ForEach([](Component& component) { component.OnAfterFrame(); });
  DestroyMarked();
  // Read first, since LoadPendingScene() clears the name and the hooks need the answer.
  const bool sceneLoaded = !pendingLoad_.empty();
  if (sceneLoaded) LoadPendingScene();
  for (const auto& hook : endOfFrameHooks_) hook(sceneLoaded);
}

// This and the free functions below pass their call on to Scene::Get().
GameObject& Instantiate(const ObjectTemplate& objectTemplate, Transform* parent) {
  return Scene::Get().Instantiate(objectTemplate, parent);
}

GameObject& Instantiate(const ObjectTemplate& objectTemplate, glm::vec3 position, glm::quat rotation,
                        Transform* parent) {
  return Scene::Get().Instantiate(objectTemplate, position, rotation, parent);
}

void Destroy(GameObject& object) {
  Scene::Get().Destroy(object);
}
void DontDestroyOnLoad(GameObject& object) {
  Scene::Get().DontDestroyOnLoad(object);
}
GameObject* Find(std::string_view name) {
  return Scene::Get().Find(name);
}
GameObject* FindWithTag(std::string_view tag) {
  return Scene::Get().FindWithTag(tag);
}

}  // namespace engine
