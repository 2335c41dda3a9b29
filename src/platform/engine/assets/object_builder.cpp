/*
 * Turns a finished plan into live objects in three passes. Create first makes the objects and
 * components, parents before children, and notes them in _built; then the settings are read into
 * the components in plan order; last, the components are validated. The passes cannot be merged,
 * because a reference read in the second may name an object that comes later in the tree. An error
 * in any of them destroys the root before it travels on.
 */
#include "platform/engine/assets/object_builder.h"

#include <span>

#include "platform/engine/assets/field_reader.h"
#include "platform/engine/assets/placement.h"

namespace tessary {
namespace {

template <class T>
T Parsed(const AssetAttribute& attribute) {
  T value{};
  attribute.Blame([&] { ValueRef::To(value).Parse(attribute.Value); });
  return value;
}

class ObjectBuilder {
 public:
  explicit ObjectBuilder(const TypeRegistry& types) : _types(types) {}

  void Build(const ObjectPlan& plan, SceneObject& root) {
    Create(plan, root);
    for (const Built& built : _built) {
      FieldReader reader(_types, ReferenceScope{built.Object, &_origins});
      for (const ObjectPlan::Setting& setting : built.Plan->Settings) {
        std::span<Component* const> candidates = built.Components;
        if (setting.Component != ObjectPlan::kAnyComponent) {
          // The index counts plan.Components, and Create adds the components in that same order,
          // so index 1 narrows the candidates to the second component alone.
          candidates = candidates.subspan(setting.Component, 1);
        }
        std::visit([&](const auto& value) { Apply(reader, candidates, value); }, setting.Value);
      }
    }
    // Validation waits until the settings of the whole tree are in, so a component is not judged
    // before the objects it refers to are filled.
    for (const Built& built : _built) {
      for (std::size_t i = 0; i < built.Components.size(); ++i) {
        Component& component = *built.Components[i];
        Blame(built.Plan->Components[i].Where, component.TypeName(), [&] { component.Validate(); });
      }
    }
  }

 private:
  using Candidates = std::span<Component* const>;

  struct Built {
    const ObjectPlan* Plan;
    SceneObject* Object;
    std::vector<Component*> Components;
  };

  void Create(const ObjectPlan& plan, SceneObject& object) {
    _origins[&object] = plan.Where.File;
    ApplyPlacement(plan.Own, object.GetTransform());
    if (const AssetAttribute* active = plan.Own.Find("Active"))
      object.SetActive(Parsed<bool>(*active));
    if (const AssetAttribute* layer = plan.Own.Find("Layer")) {
      const int number = Parsed<int>(*layer);
      layer->Blame([&] { object.SetLayer(number); });
    }

    // This reference into _built is good only until the recursion below adds to the vector, so the
    // components are finished before the children start.
    Built& built = _built.emplace_back(Built{&plan, &object});
    for (const ObjectPlan::Part& part : plan.Components) {
      built.Components.push_back(&object.AddComponent(part.Type->MakeComponent));
    }
    for (const auto& child : plan.Children) {
      // A slot that is still in the plan by now makes no object.
      if (!child->IsSlot) Create(*child, SceneObject::Create(child->Name, &object));
    }
  }

  static void Apply(FieldReader& reader, Candidates candidates, const AssetAttribute& attribute) {
    if (candidates.empty()) {
      throw AssetError(attribute.Where,
                       fmt::format("the object has no component that takes '{}'", attribute.Name));
    }
    // Enabled does not go through the reader: it is set on the component the setting names, or on
    // the first one when it names none.
    if (attribute.Name == "Enabled") return candidates.front()->SetEnabled(Parsed<bool>(attribute));
    for (Component* component : candidates) {
      if (reader.TryRead(*component, attribute)) return;
    }
    throw AssetError(attribute.Where,
                     FieldReader::NoSuchField(*candidates.front(), attribute.Name));
  }

  static void Apply(FieldReader& reader, Candidates candidates, const AssetElement& element) {
    for (Component* component : candidates) {
      if (reader.TryRead(*component, element)) return;
    }
    throw AssetError(element.Where,
                     fmt::format("unknown component, template or field '{}'", element.Tag));
  }

  const TypeRegistry& _types;
  std::vector<Built> _built;
  ReferenceScope::Origins _origins;
};

}  // namespace

SceneObject& BuildObject(const ObjectPlan& plan, const TypeRegistry& types, Scene& dormant) {
  SceneObject& root = dormant.CreateObject(plan.Name);
  try {
    ObjectBuilder(types).Build(plan, root);
  } catch (...) {
    root.Destroy();
    throw;
  }
  return root;
}

}  // namespace tessary
