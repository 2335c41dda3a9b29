// A field that names a template whose root carries a TComponent, a class or an interface.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/assets/asset_catalog.h"

namespace tessary {

// Where a new object goes, in the world.
struct SpawnPose {
  // An empty Parent handle reaches Clone as a null parent.
  Vec3 Position{};
  float Rotation = 0;
  Handle<SceneObject> Parent;

  // The copy is in place before it wakes.
  SceneObject& Spawn(const SceneObject& original) const {
    return original.Clone(Parent.Get(), [this](SceneObject& copy) {
      copy.GetTransform().SetPosition(Position);
      copy.GetTransform().SetRotation(Rotation);
    });
  }
};

template <class TComponent>
struct ComponentReference {
  std::string Key;

  // Takes over the key alone; whether the template carries a TComponent is not checked until
  // WhenLoaded has it.
  static ComponentReference Parse(std::string_view key) { return {TemplateRef::Parse(key).Key}; }
  static bool ValidateAsset(const SceneObject& object) {
    return object.GetComponent<TComponent>() != nullptr;
  }

  // Gives the template's own dormant component.
  Task<Handle<TComponent>> LoadAssetAsync() const {
    // No copy is made, so the result must not go to ReleaseInstance, which would destroy the
    // original itself.
    return WhenLoaded([](SceneObject& original) -> SceneObject& { return original; });
  }

  Task<Handle<TComponent>> InstantiateAsync(SpawnPose pose) const {
    // The pose is captured by value because the load can finish after this call has returned.
    return WhenLoaded(
        [pose](SceneObject& original) -> SceneObject& { return pose.Spawn(original); },
        pose.Parent.Get());
  }

  Task<Handle<TComponent>> InstantiateAsync(SceneObject* parent = nullptr,
                                            Keep keep = Keep::Local) const {
    return WhenLoaded(
        [parent, keep](SceneObject& original) -> SceneObject& {
          if (keep == Keep::Local) return original.Clone(parent);
          const RectTransform& authored = original.GetTransform();
          // The authored position becomes a world position: a template authored at x = 5 lands at
          // x = 5 in the world, wherever the parent stands.
          return SpawnPose{authored.Position(), authored.LocalRotation(), parent}.Spawn(original);
        },
        parent);
  }

  static void ReleaseInstance(Handle<TComponent>& instance) {
    // TComponent may be an interface, so the cast finds the Component that has the object. An
    // empty handle casts to null and nothing is destroyed.
    if (auto* component = dynamic_cast<Component*>(instance.Get())) component->Object().Destroy();
    instance.Reset();
  }

 private:
  // Cancelled if `parent` goes first.
  Task<Handle<TComponent>> WhenLoaded(auto use, const SceneObject* parent = nullptr) const {
    AssetCatalog& catalog = AssetCatalog::Current();
    // Without a parent the catalogue is the owner, so the continuation is not tied to any scene
    // object.
    const Owner& owner = parent ? static_cast<const Owner&>(*parent) : catalog;
    return catalog.LoadTemplateAsync(Key).Then(owner, [use](const Handle<SceneObject>& original) {
      // Asked of the original before `use` runs, and so before any copy is made.
      original->RequireComponent<TComponent>();
      return Handle<TComponent>(use(*original).template GetComponent<TComponent>());
    });
  }
};

}  // namespace tessary
