// A container on a scene object: built when the object wakes and disposed with it. It is the child
// of the container that is loading its scene, or else of the root scope.
#pragma once

#include "platform/core/container/container.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary {

// Its services can ask for `LifetimeScope&`.
class LifetimeScope : public Component {
 public:
  // The root scope survives scene changes and is built by an explicit call.
  enum class Role { Scene, Root };

  explicit LifetimeScope(Role role = Role::Scene) : _role(role), _autoRun(role == Role::Scene) {}

  // Null while there is none.
  static LifetimeScope* Root();

  // Does nothing the second time.
  virtual void Build();
  bool IsBuilt() const { return static_cast<bool>(_container); }
  // These two throw unless the scope is built.
  Container& GetContainer() const { return *_container; }
  LifetimeScope* ParentScope() const;

  void Describe(Fields& f) override;

 protected:
  virtual void Configure(ContainerBuilder&) {}

  bool IsRoot() const { return _role == Role::Root; }
  bool AutoRun() const { return _autoRun; }

  void Awake() override;
  void OnDestroy() override;

 private:
  Role _role;
  bool _autoRun;
  Owned<Container> _owned;
  // Set before the build callbacks run, which `_owned` is not.
  Handle<Container> _container;
};

// Injects every IInjectable component on and below `object`, active or not.
void InjectInto(SceneObject& object, Container& container);

}  // namespace tessary
