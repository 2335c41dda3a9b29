/*
 * Works an XML asset out into a tree of ObjectPlans. PlanFile loads a file, fills in its
 * parameters and hands the root to Plan; Plan picks the starting point, which is a component,
 * another file's plan or an empty object, and Extend lays the element's attributes and children
 * over it. Extend calls Plan for nested objects, and Plan goes back to PlanFile for templates.
 * Later settings override earlier ones, so the order to keep is base, then styles, then own
 * attributes.
 */
#include "platform/engine/assets/object_plan.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/assets/template_params.h"
#include "platform/engine/assets/theme.h"
#include "platform/engine/assets/value_text.h"

namespace tessary {
namespace {

using Attributes = std::vector<AssetAttribute>;
using Type = TypeRegistry::Entry;

constexpr std::array<std::string_view, 9> kObjectAttributes{
    "Active", "Layer", "Anchor", "Pivot", "Size", "Position", "Margin", "Rotation", "Scale"};
// The element itself is depth 0 and its styles start at 1, so a chain of nine styles is accepted
// and a tenth is taken for a cycle.
constexpr int kMaxStyleDepth = 8;

// A plan among the children of another.
struct Place {
  ObjectPlan* Parent = nullptr;
  ObjectPlan* Plan = nullptr;

  // Searched anew at each call, because inserting and erasing siblings moves the entries while the
  // plans themselves stay put. Needs a Parent.
  auto Position() const {
    return std::ranges::find(Parent->Children, Plan, &std::unique_ptr<ObjectPlan>::get);
  }
};

// Children go before grandchildren.
template <class Matches>
Place FindBelow(ObjectPlan& parent, const Matches& matches) {
  for (const auto& child : parent.Children) {
    if (matches(*child)) return {&parent, child.get()};
  }
  // Goes down one child at a time, so a match deep below the first child wins over a shallower one
  // below the second.
  for (const auto& child : parent.Children) {
    if (const Place place = FindBelow(*child, matches); place.Plan) return place;
  }
  return {};
}

Place FindPath(ObjectPlan& from, const AssetAttribute& path) {
  Place place{nullptr, &from};
  // Each step may skip levels: "Frame/Title" takes a Title from anywhere below Frame. A path of
  // "." alone gives the start object, with a null Parent.
  for (const std::string_view step : ValueText::Split(path.Value, "/")) {
    if (step == ".") continue;
    place = FindBelow(*place.Plan, [&](const ObjectPlan& plan) { return plan.Name == step; });
    if (!place.Plan)
      throw AssetError(path.Where, fmt::format("there is no object '{}'", path.Value));
  }
  return place;
}

// An element's attributes with those of its styles in front, so that its own win.
Attributes WithStyles(const AssetElement& element, int depth = 0) {
  Attributes all;
  if (const AssetAttribute* styles = element.Find("Style")) {
    if (depth > kMaxStyleDepth) throw AssetError(styles->Where, "the style includes itself");
    for (const std::string_view name : ValueText::Split(styles->Value, " ,")) {
      const AssetElement* style = Theme::Current().FindStyle(name);
      if (!style) throw AssetError(styles->Where, fmt::format("unknown style '{}'", name));
      for (AssetAttribute& attribute : WithStyles(*style, depth + 1)) {
        // A style's Name is what it is found by, not a name for the object.
        if (attribute.Name != "Name") all.push_back(std::move(attribute));
      }
    }
  }
  for (const AssetAttribute& attribute : element.Attributes) {
    if (attribute.Name != "Style") all.push_back(attribute);
  }
  return all;
}

void Drop(Attributes& attributes, std::string_view name) {
  std::erase_if(attributes,
                [&](const AssetAttribute& attribute) { return attribute.Name == name; });
}

// Finds `type` among the first `count` components, or adds it. A subclass takes the place, and so
// the settings, of its base.
std::size_t Merge(ObjectPlan& plan, const Type& type, SourceLine where, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const Type& present = *plan.Components[i].Type;
    // IsBaseOf tests an object, so a throwaway component is made for it. The index stays the same
    // when the type is replaced, so settings that already carry it now go to the subclass.
    if (present.IsBaseOf(*type.MakeComponent())) {
      plan.Components[i] = {&type, where};
      return i;
    }
    if (type.IsBaseOf(*present.MakeComponent())) return i;
  }
  plan.Components.push_back({&type, where});
  return plan.Components.size() - 1;
}

class Planner {
 public:
  explicit Planner(AssetCatalog& assets) : _assets(assets) {}

  std::unique_ptr<ObjectPlan> PlanFile(std::string_view key, Attributes& arguments,
                                       SourceLine usedAt) {
    const AssetElement& root = _assets.LoadXml(key);
    // Compares addresses, so it counts on LoadXml giving the same element for the same key. A root
    // tag that no type answers to is looked up as a template and can find its own file.
    if (std::ranges::find(_open, &root) != _open.end()) {
      throw AssetError(
          usedAt, fmt::format("'{}' contains itself, or is a type that nobody registered", key));
    }
    _open.push_back(&root);
    std::unique_ptr<ObjectPlan> plan = Plan(ApplyParams(root, arguments), true);
    _open.pop_back();
    // Without a Name the file names the object: "ui/shop.xml" gives "shop". A Name at the place of
    // use still replaces it, as Extend runs after this.
    if (!root.Find("Name")) {
      plan->Name = std::filesystem::path(root.Where.File).stem();
      plan->Where = root.Where;
    }
    return plan;
  }

 private:
  const Type* FindComponent(std::string_view name) const {
    const Type* type = _assets.Types().Find(name);
    return type && type->MakeComponent ? type : nullptr;
  }

  bool IsTemplate(std::string_view tag) const {
    return !_assets.Types().Find(tag) && _assets.FindFile(tag, {".xml"});
  }

  std::unique_ptr<ObjectPlan> Plan(const AssetElement& element, bool isRoot) {
    Attributes attributes = WithStyles(element);
    auto plan = std::make_unique<ObjectPlan>(ObjectPlan{element.Tag, element.Where});
    const AssetAttribute* base = element.Tag == "Object" ? element.Find("Template") : nullptr;
    if (const Type* type = FindComponent(element.Tag)) {
      plan->Components.push_back({type, element.Where});
    } else if (base) {
      Drop(attributes, "Template");
      base->Blame([&] { _assets.RequireFile(base->Value, {".xml"}); });
      plan = PlanFile(base->Value, attributes, element.Where);
    } else if (element.Tag != "Object" && !(isRoot && element.Tag == "Scene")) {
      if (!IsTemplate(element.Tag)) {
        throw AssetError(element.Where,
                         fmt::format("unknown component or template '{}'", element.Tag));
      }
      plan = PlanFile(element.Tag, attributes, element.Where);
    }

    const auto isSlot = [](const ObjectPlan& child) { return child.IsSlot; };
    // Looked up before Extend adds anything, so this is the slot of the template underneath, and a
    // Slot written in this element is not mistaken for it.
    const Place slot = FindBelow(*plan, isSlot);
    Extend(*plan, attributes, element, slot);
    // A template that extends another keeps that one's slot, unless it has its own.
    const auto isOwnSlot = [&](const ObjectPlan& child) {
      return isSlot(child) && &child != slot.Plan;
    };
    // Where a template is used, its slot has done its work and goes. It is searched for again
    // because a Remove may have taken out the part that held it.
    if (slot.Plan && (!isRoot || FindBelow(*plan, isOwnSlot).Plan)) {
      if (const Place old = FindBelow(*plan, [&](auto& p) { return &p == slot.Plan; }); old.Plan) {
        old.Parent->Children.erase(old.Position());
      }
    }
    return plan;
  }

  void Extend(ObjectPlan& plan, const Attributes& attributes, const AssetElement& element,
              Place slot) {
    if (!element.Text.empty()) {
      throw AssetError(element.Where, fmt::format("stray text \"{}\"", element.Text));
    }
    for (const AssetAttribute& attribute : attributes) Set(plan, attribute);
    // Counted after the attributes, which can add components, and before the children. Two Text
    // children thus give two components when no earlier one is related to Text.
    const std::size_t inherited = plan.Components.size();

    for (const AssetElement& child : element.Children) {
      const bool isNamed = child.Find("Name") != nullptr;
      if (child.Tag == "Edit") {
        Attributes changes = WithStyles(child);
        Drop(changes, "Path");
        // No slot is passed, so new children go to the end of the edited object.
        Extend(*FindPath(plan, child.Require("Path")).Plan, changes, child, {});
      } else if (child.Tag == "Remove") {
        Remove(plan, child);
      } else if (child.Tag == "Slot") {
        AddChild(plan, slot, std::make_unique<ObjectPlan>(ObjectPlan{.IsSlot = true}));
      } else if (const Type* type = FindComponent(child.Tag); type && !isNamed) {
        // A component tag without a Name adds to this object; with a Name it becomes a child
        // object that has the component.
        const std::size_t component = Merge(plan, *type, child.Where, inherited);
        for (const AssetAttribute& field : WithStyles(child))
          plan.Settings.push_back({component, field});
        for (const AssetElement& field : child.Children)
          plan.Settings.push_back({component, field});
      } else if (isNamed || child.Tag == "Object" || IsTemplate(child.Tag)) {
        AddChild(plan, slot, Plan(child, false));
      } else {
        plan.Settings.push_back({ObjectPlan::kAnyComponent, child});
      }
    }
  }

  void Set(ObjectPlan& plan, AssetAttribute attribute) const {
    const std::size_t dot = attribute.Name.find('.');
    const Type* type =
        dot == std::string::npos ? nullptr : FindComponent(attribute.Name.substr(0, dot));
    if (attribute.Name == "Name") {
      plan.Name = attribute.Value;
      plan.Where = attribute.Where;
    } else if (std::ranges::find(kObjectAttributes, attribute.Name) != kObjectAttributes.end()) {
      // Keeps one value for each name, the last one set.
      Drop(plan.Own.Attributes, attribute.Name);
      plan.Own.Attributes.push_back(std::move(attribute));
    } else if (type) {
      attribute.Name.erase(0, dot + 1);
      // "Text.Color" becomes Color for the Text component, which is added if there is none. The
      // braces evaluate left to right, so Merge reads Where before the attribute is moved.
      plan.Settings.push_back(
          {Merge(plan, *type, attribute.Where, plan.Components.size()), std::move(attribute)});
    } else {
      plan.Settings.push_back({ObjectPlan::kAnyComponent, std::move(attribute)});
    }
  }

  static void AddChild(ObjectPlan& plan, Place slot, std::unique_ptr<ObjectPlan> child) {
    if (slot.Plan) {
      // Goes in front of the slot, which keeps the children in written order.
      slot.Parent->Children.insert(slot.Position(), std::move(child));
    } else {
      plan.Children.push_back(std::move(child));
    }
  }

  void Remove(ObjectPlan& plan, const AssetElement& element) {
    const Place place = FindPath(plan, element.Require("Path"));
    if (!place.Parent) throw AssetError(element.Where, "an object cannot remove itself");
    // Kept alive, because a slot that is being filled may lie inside.
    _removed.push_back(std::move(*place.Position()));
    std::erase(place.Parent->Children, nullptr);
  }

  AssetCatalog& _assets;
  std::vector<const AssetElement*> _open;
  std::vector<std::unique_ptr<ObjectPlan>> _removed;
};

}  // namespace

std::unique_ptr<ObjectPlan> PlanObject(AssetCatalog& assets, std::string_view key) {
  Attributes none;
  return Planner(assets).PlanFile(key, none, {});
}

}  // namespace tessary
