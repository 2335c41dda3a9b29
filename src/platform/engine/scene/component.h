// A piece of behaviour on a scene object. The engine calls its hooks in this order: Awake,
// OnEnable, Start, the updates of each frame, OnDisable, OnDestroy. A hook that throws is logged,
// and the frame goes on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/scene/authored.h"

namespace tessary {

class RectTransform;
class SceneObject;

// Whether a search looks at objects that are not active in the hierarchy.
enum class Include { ActiveOnly, Inactive };

class Component : public Authored {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  // There from Awake on, not in the constructor.
  SceneObject& Object() const { return *_object; }
  RectTransform& GetTransform() const;

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // True between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return _running; }
  bool IsDestroyed() const { return _destroyed; }

  // Removes this component alone; `Object().Destroy()` removes the whole object.
  void Destroy();

  // The searches of SceneObject, from this component's object (defined in scene_object.h).
  template <class T>
  T* GetComponent() const;
  template <class T>
  T& RequireComponent() const;
  template <class T>
  T* GetComponentInChildren(Include include = Include::ActiveOnly) const;
  template <class T>
  T* GetComponentInParent() const;

  // Called by whoever wrote described fields of a live component past its setters, as clips do.
  virtual void OnFieldsChanged() {}

 protected:
  // Once, when the object is first active in the hierarchy, even if the component is disabled.
  // Every authored field and reference is set by then.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the component's first update and before it is first drawn.
  virtual void Start() {}
  virtual void OnDisable() {}
  // Only for a component that has woken. Its tasks and subscriptions end right after.
  virtual void OnDestroy() {}

  // The rest reach only components that are active and enabled.
  virtual void OnRectChanged() {}       // The size or the pivot of the object's rectangle.
  virtual void OnParentChanged() {}     // The object, or one above it, moved to another parent.
  virtual void OnChildrenChanged() {}   // A child came, went, moved or was switched on or off.
  virtual void OnChildRectChanged() {}  // The same as OnRectChanged, of a child.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class RectTransform;
  friend class SceneObject;
  friend class World;

  enum UpdateKind : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

  // Override these as usual. The versions here take the component off the frame's list, so that
  // one without updates costs nothing; they are private so that no override can call them.
  virtual void FixedUpdate() { _unwantedUpdates |= kFixedUpdate; }
  virtual void Update() { _unwantedUpdates |= kUpdate; }
  virtual void LateUpdate() { _unwantedUpdates |= kLateUpdate; }

  // Runs the hooks that bring the component in line with its own and its object's switches.
  void Reconcile();
  void Call(void (Component::*hook)());
  void Call(void (Component::*hook)(bool), bool value);
  void Finish();

  SceneObject* _object = nullptr;
  Factory _factory = nullptr;
  bool _enabled = true;
  bool _awake = false;
  bool _running = false;
  bool _started = false;
  bool _destroyed = false;
  std::uint8_t _unwantedUpdates = 0;
  std::uint8_t _listedUpdates = 0;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

}  // namespace tessary
