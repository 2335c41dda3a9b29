// A node of a scene: a name, a rectangle, components and children. It belongs to its parent;
// everyone else keeps a Handle. Destroying it takes effect at once, but its memory stays until the
// end of the frame, so plain pointers are good for the length of a call.
#pragma once

#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/rect_transform.h"

namespace tessary {

class CloneMap;
class Scene;

// What stays the same when an object gets another parent.
enum class Keep { Local, World };

class SceneObject final : public Owner {
 public:
  // An empty, active object; without a parent it is a root of the active scene.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

  // Copies this object, all below it and every described field. References that point inside the
  // original point inside the copy. `prepare` sees the copy before any of its hooks has run.
  SceneObject& Clone(SceneObject* parent = nullptr,
                     const std::function<void(SceneObject&)>& prepare = {}) const;

  void Destroy();
  void DestroyChildren();
  bool IsDestroyed() const { return _destroyed; }

  int Id() const { return _id; }
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // "/Canvas/Popup/OKButton"
  std::string Path() const;

  // From 0 to 31: the bit that cameras and ray casts test in their masks.
  int Layer() const { return _layer; }
  void SetLayer(int layer);
  void SetLayerRecursively(int layer);

  bool IsActiveSelf() const { return _activeSelf; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  RectTransform& GetTransform() const { return _transform; }

  // Hierarchy

  Scene& GetScene() const;
  // Makes this a root object that no scene change destroys.
  void KeepAcrossScenes();

  // Null for a root.
  SceneObject* Parent() const { return _parent && !_parent->_scene ? _parent : nullptr; }
  // Becomes the last child; with null, a root of its present scene.
  void SetParent(SceneObject* parent, Keep keep = Keep::Local);
  // True for the object itself, too.
  bool IsWithin(const SceneObject& ancestor) const;

  int ChildCount() const { return static_cast<int>(_children.size()); }
  SceneObject& Child(int index) const;
  // A copy, so the loop may add, move and destroy children.
  std::vector<SceneObject*> Children() const;
  // References to the children without a copy, for loops that leave the hierarchy alone.
  auto EachChild() const {
    return _children |
           std::views::transform([](const auto& child) -> SceneObject& { return *child; });
  }
  // By the names of the children on the way: "Frame/Title".
  SceneObject* Find(std::string_view path) const;
  // The first object of that name anywhere below, active or not.
  SceneObject* FindDescendant(std::string_view name) const;

  // Later siblings are drawn over earlier ones.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Components. T may be a class or an interface.

  // On an active object the component wakes at once.
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(&MakeComponent<T>));
  }
  Component& AddComponent(Component::Factory factory);
  template <class T>
  T& GetOrAddComponent() {
    T* found = GetComponent<T>();
    return found ? *found : AddComponent<T>();
  }

  // In the order they were added; the transform is the first.
  const std::vector<Component*>& Components() const { return _components; }

  template <class T>
  T* GetComponent() const {
    for (Component* component : _components) {
      if (T* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
  }
  // Throws, naming the object and the type, if there is none.
  template <class T>
  T& RequireComponent() const {
    T* found = GetComponent<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    return Matching<T>(_components);
  }
  // These three begin with the object itself.
  template <class T>
  T* GetComponentInChildren(Include include = Include::ActiveOnly) const {
    for (Component* component : ComponentsInChildren(include)) {
      if (T* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(Include include = Include::ActiveOnly) const {
    return Matching<T>(ComponentsInChildren(include));
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->Parent()) {
      if (T* match = object->GetComponent<T>()) return match;
    }
    return nullptr;
  }

  ~SceneObject() override;

 private:
  friend class Component;
  friend class RectTransform;
  friend class Scene;
  friend class World;

  explicit SceneObject(std::string name);

  template <class T>
  static std::vector<T*> Matching(const std::vector<Component*>& components) {
    std::vector<T*> matches;
    for (Component* component : components) {
      if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
    }
    return matches;
  }
  std::vector<Component*> ComponentsInChildren(Include include) const;
  void CollectComponents(Include include, std::vector<Component*>& into) const;
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  // A copy that is in no scene yet.
  std::unique_ptr<SceneObject> Copy() const;
  std::unique_ptr<SceneObject> CopyStructure(CloneMap& copies) const;
  void CopyFieldsInto(SceneObject& copy, CloneMap& copies) const;
  SceneObject& Adopt(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> Detach();
  void MoveUnder(SceneObject& parent, Keep keep);
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void MarkDestroyed(std::vector<SceneObject*>& objects);
  void DestroyAllBelow();
  static void Finish(const std::vector<SceneObject*>& objects);
  void RequireAlive() const;
  Component& Attach(Component::Factory factory);
  void Remove(Component& component);
  void Notify(void (Component::*hook)());
  void NotifyParent();

  int _id;
  std::string _name;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _destroyed = false;
  SceneObject* _parent = nullptr;
  Scene* _scene = nullptr;  // Set on the hidden object that holds a scene's roots, and only there.
  mutable RectTransform _transform;
  std::vector<Component*> _components;
  std::vector<std::unique_ptr<Component>> _ownedComponents;
  std::vector<std::unique_ptr<SceneObject>> _children;
};

inline RectTransform& Component::GetTransform() const { return _object->GetTransform(); }

template <class T>
T* Component::GetComponent() const {
  return _object->GetComponent<T>();
}
template <class T>
T& Component::RequireComponent() const {
  return _object->RequireComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(Include include) const {
  return _object->GetComponentInChildren<T>(include);
}
template <class T>
T* Component::GetComponentInParent() const {
  return _object->GetComponentInParent<T>();
}

// Clones the object of `original` and gives the copy's counterpart of it.
template <std::derived_from<Component> T>
T& Clone(const T& original, SceneObject* parent = nullptr) {
  const auto& components = original.Object().Components();
  const auto index = std::ranges::find(components, &original) - components.begin();
  Component* counterpart = nullptr;
  original.Object().Clone(parent, [&](SceneObject& copy) {
    counterpart = copy.Components().at(static_cast<std::size_t>(index));
  });
  return static_cast<T&>(*counterpart);
}

}  // namespace tessary
