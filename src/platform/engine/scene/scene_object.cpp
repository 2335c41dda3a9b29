/*
 * Keeps the tree of scene objects, in which each object owns its children and added components. A
 * created, cloned or moved object goes through Adopt, which links it and works out its rectangle,
 * then RefreshActivity, which settles the activity of the whole branch before its components
 * react; the parent is told last. Destruction marks the branch, finishes its components, and hands
 * the detached object to the World. Hooks run in the midst of these steps and may change the
 * hierarchy, so the loops that call them use separate lists or indexes.
 */
#include "platform/engine/scene/scene_object.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/engine/scene/clone_map.h"
#include "platform/engine/scene/world.h"

namespace tessary {
namespace {

constexpr int kLayerCount = 32;

template <class T>
auto FindOwned(std::vector<std::unique_ptr<T>>& owned, const T* wanted) {
  return std::ranges::find(owned, wanted, &std::unique_ptr<T>::get);
}

// `wanted` must be in the list, since the place found is used unchecked. The pointer is moved out
// before the erase, which then destroys only an empty one.
template <class T>
std::unique_ptr<T> TakeOwned(std::vector<std::unique_ptr<T>>& owned, const T* wanted) {
  const auto place = FindOwned(owned, wanted);
  std::unique_ptr<T> taken = std::move(*place);
  owned.erase(place);
  return taken;
}

}  // namespace

// The transform is a member, so it stands first in `_components` but is not in `_ownedComponents`;
// an index into one list does not fit the other.
SceneObject::SceneObject(std::string name)
    : _id(++World::Current()._lastObjectId), _name(std::move(name)), _components{&_transform} {
  _transform._object = this;
  // A transform has no hooks to run, so it stays off the frame's lists.
  _transform._started = true;
  _transform._unwantedUpdates = 0xFF;
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  SceneObject& holder = parent ? *parent : World::Current().ActiveScene()._root;
  SceneObject& object =
      holder.Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
  object._layer = holder._layer;
  object.RefreshActivity();
  object.NotifyParent();
  return object;
}

// Adopt links the copy while `_activeInHierarchy` is still false, so its components stay asleep
// until RefreshActivity, after `prepare`.
SceneObject& SceneObject::Clone(SceneObject* parent,
                                const std::function<void(SceneObject&)>& prepare) const {
  SceneObject& copy = (parent ? *parent : World::Current().ActiveScene()._root).Adopt(Copy());
  if (prepare) prepare(copy);
  copy.RefreshActivity();
  copy.NotifyParent();
  return copy;
}

// Two passes, because a field may refer to an object or component that comes later in the tree:
// every counterpart must be in the map before the first field is copied.
std::unique_ptr<SceneObject> SceneObject::Copy() const {
  RequireAlive();
  CloneMap copies;
  std::unique_ptr<SceneObject> copy = CopyStructure(copies);
  CopyFieldsInto(*copy, copies);
  return copy;
}

std::unique_ptr<SceneObject> SceneObject::CopyStructure(CloneMap& copies) const {
  std::unique_ptr<SceneObject> copy(new SceneObject(_name));
  copy->_layer = _layer;
  copy->_activeSelf = _activeSelf;
  copy->_transform.CopyFrom(_transform);
  copies.Add(*this, *copy);
  copies.Add(_transform, copy->_transform);
  for (const auto& component : _ownedComponents) {
    // Attach rather than AddComponent, which would reconcile the component before its fields are
    // filled in.
    Component& counterpart = copy->Attach(component->_factory);
    counterpart._enabled = component->_enabled;
    copies.Add(*component, counterpart);
  }
  for (const auto& child : _children) {
    copy->_children.push_back(child->CopyStructure(copies));
    copy->_children.back()->_parent = copy.get();
  }
  return copy;
}

// Pairs originals and copies by index, which relies on CopyStructure having kept the order of both
// lists. The transform is not among them; CopyFrom has dealt with it.
void SceneObject::CopyFieldsInto(SceneObject& copy, CloneMap& copies) const {
  for (std::size_t i = 0; i < _ownedComponents.size(); ++i) {
    copies.CopyFields(*_ownedComponents[i], *copy._ownedComponents[i]);
  }
  for (std::size_t i = 0; i < _children.size(); ++i) {
    _children[i]->CopyFieldsInto(*copy._children[i], copies);
  }
}

// The flag set by MarkDestroyed makes a second call, even one from a hook, return at once.
// NotifyParent can still run after Detach because `_parent` is kept and the World holds the
// memory.
void SceneObject::Destroy() {
  if (_destroyed) return;
  std::vector<SceneObject*> objects;
  MarkDestroyed(objects);
  Finish(objects);
  World::Current().Bury(Detach());
  NotifyParent();
}

void SceneObject::DestroyChildren() {
  // Children() gives a copy; each Destroy takes an entry out of `_children`.
  for (SceneObject* child : Children()) child->Destroy();
}

// All at once, so that each OnDestroy still finds the rest of its scene.
void SceneObject::DestroyAllBelow() {
  // Goes round again because a hook may have created new objects here; it ends when no child is
  // newly marked.
  while (true) {
    std::vector<SceneObject*> objects;
    for (const auto& child : _children) child->MarkDestroyed(objects);
    if (objects.empty()) return;
    Finish(objects);
    for (SceneObject* object : objects) {
      // Only direct children are detached; deeper objects go along with the parent that owns them.
      if (object->_parent == this) World::Current().Bury(object->Detach());
    }
  }
}

// Lists parents before their children, and skips a branch whose top is already marked, so no
// object is finished twice.
void SceneObject::MarkDestroyed(std::vector<SceneObject*>& objects) {
  if (std::exchange(_destroyed, true)) return;
  _activeInHierarchy = false;
  objects.push_back(this);
  for (const auto& child : _children) child->MarkDestroyed(objects);
}

// Handles stay good until every hook has run.
void SceneObject::Finish(const std::vector<SceneObject*>& objects) {
  // Each pass is completed for the whole branch before the next begins. The exchange leaves out
  // components that were already destroyed on their own, and the collected list keeps the loops
  // steady while hooks run.
  std::vector<Component*> components;
  for (const SceneObject* object : objects) {
    for (Component* component : object->_components) {
      if (!std::exchange(component->_destroyed, true)) components.push_back(component);
    }
  }
  for (Component* component : components) component->Reconcile();
  for (Component* component : components) component->Finish();
  for (Component* component : components) component->EndLifetime();
  for (SceneObject* object : objects) object->EndLifetime();
}

void SceneObject::RequireAlive() const {
  if (_destroyed) throw std::logic_error(fmt::format("The object '{}' was destroyed", _name));
}

std::string SceneObject::Path() const {
  return fmt::format("{}/{}", Parent() ? Parent()->Path() : "", _name);
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) {
    throw std::out_of_range(fmt::format("There is no layer {}", layer));
  }
  if (std::exchange(_layer, layer) != layer) World::MarkStructureChanged();
}

// A bad layer throws at the first object, before any layer has changed.
void SceneObject::SetLayerRecursively(int layer) {
  SetLayer(layer);
  for (const auto& child : _children) child->SetLayerRecursively(layer);
}

// Below an inactive parent this only records the switch: RefreshActivity finds no change in the
// hierarchy and reconciles nothing, though the parent is still notified.
void SceneObject::SetActive(bool active) {
  if (_activeSelf == active || _destroyed) return;
  _activeSelf = active;
  RefreshActivity();
  NotifyParent();
}

// Every object learns its state before any hook runs, so hooks see a consistent hierarchy.
void SceneObject::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  for (Component* component : affected) component->Reconcile();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = _activeSelf && !_destroyed && _parent && _parent->_activeInHierarchy;
  // The state of everything below hangs on this one, so an unchanged result ends the descent. An
  // object without a parent, such as a fresh copy, counts as inactive.
  if (std::exchange(_activeInHierarchy, active) == active) return;
  affected.insert(affected.end(), _components.begin(), _components.end());
  for (const auto& child : _children) child->SpreadActivity(affected);
}

// Climbs to the hidden object that carries `_scene`, so the object must have been adopted; a
// destroyed one still gets there through the `_parent` it keeps.
Scene& SceneObject::GetScene() const {
  const SceneObject* top = this;
  while (!top->_scene) top = top->_parent;
  return *top->_scene;
}

void SceneObject::KeepAcrossScenes() { MoveUnder(World::Current()._kept->_root, Keep::World); }

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  MoveUnder(parent ? *parent : GetScene()._root, keep);
}

void SceneObject::MoveUnder(SceneObject& parent, Keep keep) {
  if (&parent == _parent || _destroyed) return;
  // Checked before Detach: if Adopt threw instead, its argument would take this object down with
  // it.
  parent.RequireAlive();
  if (parent.IsWithin(*this)) {
    throw std::logic_error(fmt::format("{} cannot be moved below itself", Path()));
  }
  // World values must be read now; after Adopt they would be worked out from the new parent.
  const Vec3 position = _transform.Position();
  const float rotation = _transform.Rotation();
  const Vec2 scale = _transform.WorldScale();
  const Vec2 size = _transform.Size();

  SceneObject& former = *_parent;
  parent.Adopt(Detach());
  if (keep == Keep::World) {
    const Vec2 outer = parent._transform.WorldScale();
    // A world scale of 2 under a parent scaled by 4 becomes 0.5 locally. Under a parent with a
    // zero scale no such value exists, so the local scale stays.
    if (outer.x != 0 && outer.y != 0) _transform.SetLocalScale(scale / outer);
    _transform.SetRotation(rotation);
    // Stretched anchors follow the new parent: a rectangle 300 wide, anchored to both sides of a
    // parent 500 wide, needs a size delta of -200 to stay 300.
    _transform.SetSize(size);
    _transform.SetPosition(position);
  }
  RefreshActivity();
  for (Component* component : ComponentsInChildren(Include::ActiveOnly)) {
    // The search tests only the objects' own switches, so `_running` leaves out components that
    // are disabled or below an inactive parent.
    if (component->_running) component->Call(&Component::OnParentChanged);
  }
  former.Notify(&Component::OnChildrenChanged);
  NotifyParent();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  RequireAlive();
  SceneObject& adopted = *_children.emplace_back(std::move(child));
  adopted._parent = this;
  // Needed besides Resolve, which invalidates the matrix only if the anchor point moved, while a
  // new parent changes it anyway.
  adopted._transform.MarkStale();
  adopted._transform.Resolve();
  World::MarkStructureChanged();
  return adopted;
}

// `_parent` stays, so that a destroyed object can still tell where it was.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  // The caller must hold on to the result, which now owns this object.
  World::MarkStructureChanged();
  return TakeOwned(_parent->_children, this);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject& SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
  }
  return *_children[static_cast<std::size_t>(index)];
}

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.push_back(child.get());
  return children;
}

// For "Frame/Title" the first child named "Frame" is searched for "Title". Only that first match
// is followed, even if a later sibling has the same name.
SceneObject* SceneObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : _children) {
    if (child->_name != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

// Goes depth first: everything below an earlier sibling comes before the next sibling itself.
SceneObject* SceneObject::FindDescendant(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->_name == name) return child.get();
    if (SceneObject* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

int SceneObject::SiblingIndex() const {
  return static_cast<int>(FindOwned(_parent->_children, this) - _parent->_children.begin());
}

// The index counts places after the move: in A, B, C, D, moving A to 2 gives B, C, A, D. With four
// children, -1 becomes 0 and 9 becomes 3.
void SceneObject::SetSiblingIndex(int index) {
  if (_destroyed) return;
  index = std::clamp(index, 0, _parent->ChildCount() - 1);
  if (index == SiblingIndex()) return;
  std::unique_ptr<SceneObject> self = Detach();
  _parent->_children.insert(_parent->_children.begin() + index, std::move(self));
  NotifyParent();
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount() - 1); }

Component& SceneObject::AddComponent(Component::Factory factory) {
  RequireAlive();
  Component& component = Attach(factory);
  // Comes after Attach, so a hook that runs here finds its object already set.
  component.Reconcile();
  return component;
}

Component& SceneObject::Attach(Component::Factory factory) {
  Component& component = *_ownedComponents.emplace_back(factory());
  component._object = this;
  // Kept so that CopyStructure can make another component of the same type.
  component._factory = factory;
  _components.push_back(&component);
  return component;
}

// Not for the transform, which is missing from `_ownedComponents`.
void SceneObject::Remove(Component& component) {
  std::erase(_components, &component);
  World::Current().Bury(TakeOwned(_ownedComponents, &component));
}

std::vector<Component*> SceneObject::ComponentsInChildren(Include include) const {
  std::vector<Component*> components;
  CollectComponents(include, components);
  return components;
}

// The object that is asked always counts, so a template or a hidden view can search itself.
void SceneObject::CollectComponents(Include include, std::vector<Component*>& into) const {
  // Leaves out the transform of a scene's hidden object, so a search of the scene finds only what
  // belongs to its real objects.
  if (!_scene) into.insert(into.end(), _components.begin(), _components.end());
  for (const auto& child : _children) {
    if (child->_activeSelf || include == Include::Inactive) child->CollectComponents(include, into);
  }
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(fmt::format("{} has no {}", Path(), ShortTypeName(type)));
}

void SceneObject::Notify(void (Component::*hook)()) {
  // By index, because a hook may change the list.
  for (std::size_t i = 0; i < _ownedComponents.size(); ++i) {
    // A component that a hook adds is reached too if it is running by then, as the size is read
    // anew each turn.
    if (_ownedComponents[i]->_running) _ownedComponents[i]->Call(hook);
  }
}

void SceneObject::NotifyParent() {
  if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

}  // namespace tessary
