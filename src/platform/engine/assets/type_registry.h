// The types that asset files can name. Each room adds its own in one function:
//
//   void RegisterShopTypes(TypeRegistry& types) { types.Add<ShopView, ShopConfig, BuyAction>(); }
#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/scene/component.h"

namespace tessary {

class TypeRegistry {
 public:
  struct Entry {
    const std::type_info* Type = nullptr;
    bool (*IsBaseOf)(const Authored&) = nullptr;
    Component::Factory MakeComponent = nullptr;  // For components,
    Authored::Maker Make = nullptr;              // and for everything else.
  };

  // Under the names of their classes. Adding a type again does nothing.
  template <std::derived_from<Authored>... T>
  TypeRegistry& Add() {
    (AddAs<T>(ShortTypeName(typeid(T))), ...);
    return *this;
  }

  // Under another name, for when two namespaces use the same one.
  template <std::derived_from<Authored> T>
  TypeRegistry& AddAs(std::string name) {
    Entry entry{&typeid(T),
                [](const Authored& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
    if constexpr (std::derived_from<T, Component>) {
      entry.MakeComponent = &MakeComponent<T>;
    } else {
      entry.Make = &Authored::Make<T>;
    }
    Insert(std::move(name), entry);
    return *this;
  }

  const Entry* Find(std::string_view name) const;

 private:
  void Insert(std::string name, const Entry& entry);

  std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace tessary
