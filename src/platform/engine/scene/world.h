// Everything that is on stage: the loaded scenes, and the systems that serve them (input, tweens,
// layout, drawing, sound). It rides on the current MainLoop, so whatever advances that runs frames.
//
// A frame: Input, fixed updates, Start of new components, Update, Animation, LateUpdate, Layout,
// Draw, and last the memory of what was destroyed is freed.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/async/main_loop.h"
#include "platform/core/events/event.h"
#include "platform/engine/scene/scene.h"

namespace tessary {

enum class FramePhase { Input, Animation, Layout, Draw };

// A single load replaces every loaded scene; an additive one joins them.
enum class LoadMode { Single, Additive };

class World final : public Owner {
 public:
  // There is one at a time. It starts with an empty, nameless scene.
  World();
  ~World() override;
  static World& Current();
  static bool Exists();

  // The world's one T, default-constructed on first use. Systems outlive every scene object and
  // end in reverse order of construction.
  template <class T>
  T& System() {
    static const std::size_t slot = NextSystemSlot();
    if (slot >= _systemSlots.size() || !_systemSlots[slot]) AddSystem(slot, std::make_shared<T>());
    return *static_cast<T*>(_systemSlots[slot]);
  }

  Event<>& On(FramePhase phase) { return _phases[static_cast<std::size_t>(phase)]; }

  // Scenes. To load one from its file, see AssetCatalog::LoadScene.

  // The new scene's roots are copies of the children of `contents`, if that is given.
  Scene& OpenScene(std::string name, LoadMode mode, const SceneObject* contents = nullptr);
  void UnloadScene(Scene& scene);
  Scene* FindScene(std::string_view name) const;
  // Where objects without a parent are made: the oldest of the loaded scenes.
  Scene& ActiveScene() const { return *_scenes.front(); }
  // The loaded scenes in order, then the one of the objects kept across scenes.
  std::vector<Scene*> Scenes() const;

  Event<Scene&> SceneLoaded;    // After Awake and OnEnable of its objects, before their Start.
  Event<Scene&> SceneUnloaded;  // After its objects were destroyed.

  // Searches of all scenes. T may be a class or an interface.
  template <class T>
  T* FindComponent(Include include = Include::ActiveOnly) const {
    for (const Scene* scene : Scenes()) {
      if (T* found = scene->FindComponent<T>(include)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindComponents(Include include = Include::ActiveOnly) const {
    std::vector<T*> all;
    for (const Scene* scene : Scenes()) {
      for (T* found : scene->FindComponents<T>(include)) all.push_back(found);
    }
    return all;
  }
  // Every object that is active in the hierarchy, parents before their children.
  std::vector<SceneObject*> ActiveObjects() const;
  // The first active object of that name.
  SceneObject* FindObject(std::string_view name) const;

  // Change tracking: compare a revision with the one you last saw.

  // Counts everything that can alter the picture. Transforms and the hierarchy report themselves;
  // whatever else is drawn calls MarkChanged when its look changes.
  static std::uint64_t Revision() { return _revision; }
  static void MarkChanged() { ++_revision; }
  // Counts changes to what is there and in which order: parents, siblings, layers, z, objects and
  // components switched on or off.
  static std::uint64_t StructureRevision() { return _structureRevision; }
  static void MarkStructureChanged() {
    ++_structureRevision;
    ++_revision;
  }

  // The application's state. Components hear of a change first, then the events' subscribers.

  bool IsPaused() const { return _paused; }
  void SetPaused(bool paused);
  bool HasFocus() const { return _focused; }
  void SetFocus(bool focused);
  // Asks the program to end after this frame.
  void RequestQuit() { _quitRequested = true; }
  bool IsQuitRequested() const { return _quitRequested; }
  // Loses focus, pauses and announces the end, so that everyone saves. Only the first call counts.
  void Quit();

  Event<bool> PauseChanged;
  Event<bool> FocusChanged;
  Event<> Quitting;
  // The scenes are gone and the systems are about to go.
  Event<> Ending;

  // Destroys every object of every scene, the kept ones too.
  void Clear();

 private:
  friend class Component;
  friend class SceneObject;

  struct UpdateList {
    Component::UpdateKind Kind;
    void (Component::*Hook)();
    std::vector<Component*> Members;
  };

  static std::size_t NextSystemSlot();
  void AddSystem(std::size_t slot, std::shared_ptr<void> system);

  void Enlist(Component& component);
  void Bury(std::unique_ptr<Owner> dead) { _graveyard.push_back(std::move(dead)); }
  void RunStarts();
  void RunUpdates(UpdateList& list);
  void RunPhase(FramePhase phase) { On(phase).RaiseGuarded(); }
  void FreeDestroyed();
  void Broadcast(void (Component::*hook)(bool), bool value);

  static inline std::uint64_t _revision = 1;
  static inline std::uint64_t _structureRevision = 1;

  std::array<Event<>, 4> _phases;
  std::vector<void*> _systemSlots;
  std::vector<std::shared_ptr<void>> _systems;
  std::vector<std::unique_ptr<Scene>> _scenes;
  std::unique_ptr<Scene> _kept;
  std::vector<Component*> _unstarted;
  UpdateList _fixedUpdates{Component::kFixedUpdate, &Component::FixedUpdate, {}};
  UpdateList _updates{Component::kUpdate, &Component::Update, {}};
  UpdateList _lateUpdates{Component::kLateUpdate, &Component::LateUpdate, {}};
  std::vector<std::unique_ptr<Owner>> _graveyard;
  int _lastObjectId = 0;
  bool _paused = false;
  bool _focused = true;
  bool _quitRequested = false;
  bool _hasQuit = false;
};

}  // namespace tessary
