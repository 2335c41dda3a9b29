// What the engine adds to field tables: colours, rectangles, references and objects made by name.
// It comes with component.h and asset.h.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/data/fields.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/scene/authored.h"

namespace tessary {

class SceneObject;

// A field that names a template. A file that names a missing one does not load.
struct TemplateRef {
  std::string Key;

  static TemplateRef Parse(std::string_view key);
  explicit operator bool() const { return !Key.empty(); }
  SceneObject& Instantiate(SceneObject* parent = nullptr) const;
  bool operator==(const TemplateRef&) const = default;
};

template <class T>
concept ParsedFromText = requires(std::string_view text) {
  { T::Parse(text) } -> std::same_as<T>;
} && !requires(T value, Fields& f) { value.Describe(f); };

template <ParsedFromText T>
struct Converter<T> {
  static void Parse(std::string_view text, T& value) { value = T::Parse(text); }
};

template <>
struct Converter<Color> {
  static void Describe(Fields& f, Color& color);
  static void Parse(std::string_view text, Color& color);
  static std::string Format(const Color& color) { return color.ToHex(); }
};

template <>
struct Converter<Rect> {
  static void Describe(Fields& f, Rect& rect);
  static void Parse(std::string_view text, Rect& rect);
};

template <>
struct Converter<Insets> {
  static void Describe(Fields& f, Insets& insets);
  static void Parse(std::string_view text, Insets& insets);
};

// How loading and cloning work a field that leads to another object: a Handle, which only points,
// or a pointer, which holds a nested object or shares an asset.
struct LinkType {
  const std::type_info* Target = nullptr;
  bool (*Accepts)(const Owner&) = nullptr;
  Owner* (*Get)(const void* field) = nullptr;
  void (*Clear)(void* field) = nullptr;
  void (*Point)(void* field, Owner&) = nullptr;                     // Handle
  void (*Hold)(void* field, std::unique_ptr<Authored>) = nullptr;   // both pointers
  void (*Share)(void* field, std::shared_ptr<Authored>) = nullptr;  // shared_ptr

  // Null for any other kind of field.
  static const LinkType* Of(const ValueType& type) {
    return static_cast<const LinkType*>(type.Extension);
  }
  void Parse(std::string_view text, void* field, ReadContext* context) const;
};

namespace detail {

template <class Link, class T>
constexpr LinkType MakeLinkType() {
  LinkType link{.Target = &typeid(T)};
  link.Accepts = [](const Owner& object) { return dynamic_cast<const T*>(&object) != nullptr; };
  link.Get = [](const void* field) {
    Link& value = Cast<Link>(field);
    return value ? dynamic_cast<Owner*>(&*value) : nullptr;
  };
  link.Clear = [](void* field) { Cast<Link>(field) = Link(); };
  if constexpr (std::same_as<Link, Handle<T>>) {
    link.Point = [](void* field, Owner& to) { Cast<Link>(field) = Link(dynamic_cast<T*>(&to)); };
  } else {
    link.Hold = [](void* field, std::unique_ptr<Authored> object) {
      Cast<Link>(field) = Link(dynamic_cast<T*>(object.release()));
    };
  }
  if constexpr (std::same_as<Link, std::shared_ptr<T>>) {
    link.Share = [](void* field, std::shared_ptr<Authored> object) {
      Cast<Link>(field) = std::dynamic_pointer_cast<T>(object);
    };
  }
  return link;
}

template <class Link, class T>
struct LinkConverter {
  static constexpr LinkType kExtension = MakeLinkType<Link, T>();

  static void Parse(std::string_view text, Link& value, ReadContext* context) {
    kExtension.Parse(text, &value, context);
  }
};

}  // namespace detail

template <class T>
struct Converter<Handle<T>> : detail::LinkConverter<Handle<T>, T> {};

template <std::derived_from<Authored> T>
struct Converter<std::shared_ptr<T>> : detail::LinkConverter<std::shared_ptr<T>, T> {};

template <std::derived_from<Authored> T>
struct Converter<std::unique_ptr<T>> : detail::LinkConverter<std::unique_ptr<T>, T> {};

}  // namespace tessary
