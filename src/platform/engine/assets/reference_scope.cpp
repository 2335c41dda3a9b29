/*
 * Resolves the text of a reference to an object or component, or throws. ResolveReference takes
 * the text apart, FindObject walks the path, and Nearest and Shallowest do the searching: the
 * first widens its circle upwards, the second goes down level by level. Both look at the tree as
 * it stands, so the objects have to exist beforehand, and Origins must know those that are met by
 * name.
 */
#include "platform/engine/assets/reference_scope.h"

#include <fmt/format.h>

#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/assets/value_text.h"

namespace tessary {
namespace {

using Filter = std::function<bool(const SceneObject&)>;

// The match fewest levels below the objects of `level`, themselves included.
SceneObject* Shallowest(std::vector<SceneObject*> level, const Filter& matches) {
  while (!level.empty()) {
    SceneObject* found = nullptr;
    std::vector<SceneObject*> next;
    for (SceneObject* object : level) {
      for (SceneObject& child : object->EachChild()) next.push_back(&child);
      if (!matches(*object)) continue;
      if (found) {
        // Two matches on one level are an error, not a pick of the first. A deeper match does not
        // count, as the search ends at this level.
        throw AssetError(fmt::format("this could be {} or {}", found->Path(), object->Path()));
      }
      found = object;
    }
    if (found) return found;
    level = std::move(next);
  }
  return nullptr;
}

SceneObject* Nearest(std::string_view name, const ReferenceScope& scope) {
  const Filter named = [&](const SceneObject& object) { return object.Name() == name; };
  const Filter namedHere = [&](const SceneObject& object) {
    // The name is tested first, because at() throws for an object that was not recorded.
    return named(object) && scope.Named->at(&object) == scope.File;
  };
  // The file rule is the outer loop: a match from the reference's own file wins even if another
  // file's is nearer.
  for (const Filter& filter : {namedHere, named}) {
    for (SceneObject* around = scope.From; around; around = around->Parent()) {
      if (SceneObject* found = Shallowest({around}, filter)) return found;
    }
  }
  return nullptr;
}

SceneObject* FindObject(std::string_view path, const ReferenceScope* scope) {
  if (path.starts_with('@')) return &AssetCatalog::Current().LoadTemplate(path.substr(1));
  if (!scope || !scope->From) {
    throw AssetError(fmt::format("there are no objects here; a template is written \"@{}\"", path));
  }
  SceneObject* object = scope->From;
  bool isFirst = true;
  for (const std::string_view step : ValueText::Split(path, "/")) {
    if (step == "..") {
      object = object->Parent();
    } else if (step != ".") {
      const Filter named = [&](const SceneObject& below) { return below.Name() == step; };
      object = isFirst ? Nearest(step, *scope) : Shallowest(object->Children(), named);
    }
    if (!object) return nullptr;
    // Cleared by "." and ".." too: "Title" is searched for upwards, "../Title" only below the
    // parent.
    isFirst = false;
  }
  return object;
}

}  // namespace

Owner* ResolveReference(std::string_view text, const LinkType& link, ReadContext* context) {
  const bool isOptional = text.ends_with('?');
  if (isOptional) text.remove_suffix(1);
  const std::string_view path = text.substr(0, text.find(':'));
  SceneObject* object = FindObject(path, dynamic_cast<ReferenceScope*>(context));
  // The "?" excuses a missing object only; a missing component still throws.
  if (!object && isOptional) return nullptr;
  if (!object) throw AssetError(fmt::format("there is no object '{}'", path));
  if (link.Accepts(*object) && path == text) return object;

  // After the path: the component's type, and which of that type, counted from 1.
  const auto choice = ValueText::Split(text.substr(path.size()), ":");
  const TypeRegistry::Entry* type = nullptr;
  if (!choice.empty() && !(type = AssetCatalog::Current().Types().Find(choice[0]))) {
    throw AssetError(fmt::format("unknown component '{}'", choice[0]));
  }
  int wanted = 1;
  if (choice.size() > 1) ValueRef::To(wanted).Parse(choice[1]);
  for (Component* component : object->Components()) {
    const bool fits = link.Accepts(*component) && (!type || type->IsBaseOf(*component));
    // "Title:Text:2" passes over the first Text, since the count drops only on a component that
    // fits. A count of 0 finds nothing.
    if (fits && --wanted == 0) return component;
  }
  throw AssetError(fmt::format("'{}' has no {}", text, ShortTypeName(*link.Target)));
}

}  // namespace tessary
