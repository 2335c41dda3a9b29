/*
 * Hooks the scenes into the current MainLoop and runs every component's Start and updates from
 * there. A component goes through Enlist first to await its Start, and again from RunStarts to
 * join the update lists that it wants. The lists hold bare pointers, so destroyed things wait in
 * the graveyard until FreeDestroyed has pruned the lists at the end of the frame. The front of the
 * scene list is the active scene and there is always one, while the kept scene lives outside that
 * list.
 */
#include "platform/engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

namespace tessary {
namespace {

World* current = nullptr;

void CollectActive(SceneObject& object, std::vector<SceneObject*>& into) {
  if (!object.IsActiveInHierarchy()) return;
  into.push_back(&object);
  for (SceneObject& child : object.EachChild()) CollectActive(child, into);
}

std::unique_ptr<Scene> MakeScene(std::string name) {
  return std::make_unique<Scene>(std::move(name), Scene::State::Live);
}

}  // namespace

World::World() {
  const MainLoop& loop = MainLoop::Current();
  // Thrown before `current` is set, so a failed second world leaves the first one in place.
  if (current) throw std::logic_error("There is a world already");
  current = this;
  _scenes.push_back(MakeScene(""));
  _kept = MakeScene("Kept");

  loop.On(LoopTiming::EarlyUpdate).Subscribe(*this, [this] {
    RunStarts();
    RunPhase(FramePhase::Input);
  });
  loop.On(LoopTiming::FixedUpdate).Subscribe(*this, [this] { RunUpdates(_fixedUpdates); });
  loop.On(LoopTiming::Update).Subscribe(*this, [this] {
    RunUpdates(_updates);
    RunPhase(FramePhase::Animation);
  });
  loop.On(LoopTiming::LateUpdate).Subscribe(*this, [this] { RunUpdates(_lateUpdates); });
  // Components that appeared during LateUpdate get their Start here, before they are laid out and
  // drawn. Freeing comes last, when nothing in this frame still walks the lists.
  loop.On(LoopTiming::EndOfFrame).Subscribe(*this, [this] {
    RunStarts();
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Draw);
    FreeDestroyed();
  });
}

World::~World() {
  Clear();
  Ending.RaiseGuarded();
  EndLifetime();
  _graveyard.clear();
  // The newest system goes first. Its slot is cleared only after its destructor has run, and a
  // system that is built meanwhile lands at the back and is ended by this same loop.
  while (!_systems.empty()) {
    std::shared_ptr<void> system = std::move(_systems.back());
    _systems.pop_back();
    void* const address = system.get();
    system.reset();
    std::ranges::replace(_systemSlots, address, nullptr);
  }
  // Cleared last, because the hooks and destructors above may still call Current.
  current = nullptr;
}

World& World::Current() { return current ? *current : throw std::logic_error("There is no world"); }

bool World::Exists() { return current != nullptr; }

std::size_t World::NextSystemSlot() {
  static std::size_t count = 0;
  return count++;
}

void World::AddSystem(std::size_t slot, std::shared_ptr<void> system) {
  // Slots are numbered for the whole program and not per world, so there may be gaps: slot 5 in an
  // empty list makes six entries, the first five null.
  if (slot >= _systemSlots.size()) _systemSlots.resize(slot + 1);
  _systemSlots[slot] = system.get();
  // Appended once it is built, so a system that asks for another in its constructor stands after
  // it and ends before it.
  _systems.push_back(std::move(system));
}

Scene& World::OpenScene(std::string name, LoadMode mode, const SceneObject* contents) {
  std::unique_ptr<SceneObject> copy = contents ? contents->Copy() : nullptr;
  // A single load goes to the front, which makes it the active scene at once and keeps the list
  // from running empty while the old scenes unload.
  const auto place = mode == LoadMode::Single ? _scenes.begin() : _scenes.end();
  Scene& scene = **_scenes.insert(place, MakeScene(std::move(name)));
  if (mode == LoadMode::Single) {
    for (Scene* old : Scenes()) {
      if (old != &scene && old != _kept.get()) UnloadScene(*old);
    }
  }

  if (copy) {
    // All roots are in place and active before the first of them wakes.
    std::vector<Component*> waking;
    for (SceneObject* root : copy->Children())
      scene._root.Adopt(root->Detach()).SpreadActivity(waking);
    for (Component* component : waking) component->Reconcile();
  }
  SceneLoaded.RaiseGuarded(scene);
  return scene;
}

void World::UnloadScene(Scene& scene) {
  // The kept scene and scenes already unloaded are not in the list, so for them the call does
  // nothing.
  const auto place = std::ranges::find(_scenes, &scene, &std::unique_ptr<Scene>::get);
  if (place == _scenes.end()) return;
  // Ownership moves to the graveyard first, so `scene` stays valid for its own unloading and for
  // the subscribers. The list is also whole again, with an active scene, before any hook runs.
  Bury(std::move(*place));
  _scenes.erase(place);
  if (_scenes.empty()) _scenes.push_back(MakeScene(""));
  scene.Unload();
  SceneUnloaded.RaiseGuarded(scene);
}

void World::Clear() {
  for (Scene* scene : Scenes()) UnloadScene(*scene);
  _kept->_root.DestroyAllBelow();
  // Whatever was made by those who went.
  ActiveScene()._root.DestroyAllBelow();
}

Scene* World::FindScene(std::string_view name) const {
  const auto found = std::ranges::find(_scenes, name, &Scene::Name);
  return found == _scenes.end() ? nullptr : found->get();
}

std::vector<Scene*> World::Scenes() const {
  std::vector<Scene*> scenes;
  for (const auto& scene : _scenes) scenes.push_back(scene.get());
  scenes.push_back(_kept.get());
  return scenes;
}

std::vector<SceneObject*> World::ActiveObjects() const {
  std::vector<SceneObject*> objects;
  for (const Scene* scene : Scenes()) {
    for (SceneObject& root : scene->EachRoot()) CollectActive(root, objects);
  }
  return objects;
}

SceneObject* World::FindObject(std::string_view name) const {
  const std::vector<SceneObject*> objects = ActiveObjects();
  const auto found = std::ranges::find(objects, name, &SceneObject::Name);
  return found == objects.end() ? nullptr : *found;
}

void World::SetPaused(bool paused) {
  // The exchange returns the former value, so setting the same state again calls no hook.
  if (std::exchange(_paused, paused) == paused) return;
  Broadcast(&Component::OnApplicationPause, paused);
  PauseChanged.RaiseGuarded(paused);
}

void World::SetFocus(bool focused) {
  if (std::exchange(_focused, focused) == focused) return;
  Broadcast(&Component::OnApplicationFocus, focused);
  FocusChanged.RaiseGuarded(focused);
}

void World::Quit() {
  if (std::exchange(_hasQuit, true)) return;
  _quitRequested = true;
  SetFocus(false);
  SetPaused(true);
  for (Component* component : FindComponents<Component>()) {
    if (component->_running) component->Call(&Component::OnApplicationQuit);
  }
  Quitting.RaiseGuarded();
}

void World::Broadcast(void (Component::*hook)(bool), bool value) {
  // This list is a snapshot, and an earlier hook may stop a later component, so the flag is read
  // just before each call.
  for (Component* component : FindComponents<Component>()) {
    if (component->_running) component->Call(hook, value);
  }
}

void World::Enlist(Component& component) {
  if (!component._started) return _unstarted.push_back(&component);
  for (UpdateList* list : {&_fixedUpdates, &_updates, &_lateUpdates}) {
    // The listed bits prevent a second entry for a component that is switched off and on within
    // one frame, as its old entry stays until FreeDestroyed.
    if ((component._unwantedUpdates | component._listedUpdates) & list->Kind) continue;
    component._listedUpdates |= list->Kind;
    list->Members.push_back(&component);
  }
}

void World::RunStarts() {
  // By index: a Start may enable more components, which start in this same pass.
  for (std::size_t i = 0; i < _unstarted.size(); ++i) {
    Component& component = *_unstarted[i];
    // One that stopped before its turn is skipped with `_started` still false, so it can queue
    // again. One that was queued twice starts once.
    if (!component._running || std::exchange(component._started, true)) continue;
    Enlist(component);
    component.Call(&Component::Start);
  }
  _unstarted.clear();
}

void World::RunUpdates(UpdateList& list) {
  RunStarts();
  // The count is taken beforehand, so members that join during the pass wait for the next one.
  // Indexing survives the reallocation that their joining may cause.
  for (std::size_t i = 0, count = list.Members.size(); i < count; ++i) {
    if (list.Members[i]->_running) list.Members[i]->Call(list.Hook);
  }
}

void World::FreeDestroyed() {
  std::erase_if(_unstarted, [](const Component* component) { return !component->_running; });
  for (UpdateList* list : {&_fixedUpdates, &_updates, &_lateUpdates}) {
    std::erase_if(list->Members, [kind = list->Kind](Component* component) {
      const bool stays = component->_running && !(component->_unwantedUpdates & kind);
      // Without clearing the bit, Enlist would take the component for listed and never add it
      // again.
      if (!stays) component->_listedUpdates &= static_cast<std::uint8_t>(~kind);
      return !stays;
    });
  }
  for (auto& dead : std::exchange(_graveyard, {}))
    MainLoop::Current().FreeAtEndOfFrame(std::move(dead));
}

}  // namespace tessary
