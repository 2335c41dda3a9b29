// What ports and model properties carry: nothing, or one value of any type. Copies share the value.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "framework/quenby/models/i_model.h"
#include "platform/core/lifetime/owner.h"
#include "platform/core/text/format.h"

namespace tessary::quenby {

class TypeMismatchError : public std::logic_error {
 public:
  TypeMismatchError(const std::type_info& wanted, const std::type_info& held);
};

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

template <class T>
concept ModelPointer =
    kIs<T, std::shared_ptr> && std::is_base_of_v<IModel, typename T::element_type>;
template <class T>
concept ModelVector = kIs<T, std::vector> && ModelPointer<typename T::value_type>;
template <class T>
concept Reference = std::is_pointer_v<T> || kIs<T, std::shared_ptr> || kIs<T, Handle>;
template <class T>
concept Printable = std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                    std::is_same_v<T, std::string> || requires(T value) { value.ToString(); };

std::string NameOf(const std::type_info& type);

}  // namespace detail

class DynamicValue {
 public:
  DynamicValue() = default;
  DynamicValue(std::nullptr_t) {}
  DynamicValue(const char* text) : DynamicValue(std::string(text)) {}

  // An empty optional or pointer is nothing. Models, and lists of them, are kept by their common
  // base, so that whoever reads them need not know their class.
  template <class T>
  DynamicValue(T value) {
    if constexpr (detail::kIs<T, std::optional>) {
      if (value) *this = DynamicValue(*std::move(value));
    } else if constexpr (detail::ModelVector<T>) {
      Hold(ModelList(value.begin(), value.end()));
    } else if constexpr (detail::ModelPointer<T>) {
      if (value) Hold(ModelPtr(std::move(value)));
    } else if constexpr (detail::Reference<T>) {
      if (value) Hold(std::move(value));
    } else {
      Hold(std::move(value));
    }
  }

  bool HasValue() const { return _value != nullptr; }

  // Null unless the value is exactly a T.
  template <class T>
  const T* TryAs() const {
    return std::any_cast<T>(_value.get());
  }

  // Nothing reads as an empty text, list, optional or pointer. Otherwise anything but a T throws
  // TypeMismatchError.
  template <class T>
  T As() const {
    if constexpr (std::is_same_v<T, DynamicValue>) {
      return *this;
    } else if constexpr (detail::kIs<T, std::optional>) {
      return HasValue() ? T(As<typename T::value_type>()) : T();
    } else if constexpr (detail::ModelVector<T>) {
      T models;
      if (!HasValue()) return models;
      for (const ModelPtr& model : Exactly<ModelList>()) {
        models.push_back(Cast<typename T::value_type::element_type>(model));
      }
      return models;
    } else if constexpr (detail::ModelPointer<T>) {
      return HasValue() ? Cast<typename T::element_type>(Exactly<ModelPtr>()) : T();
    } else if constexpr (detail::Reference<T> || detail::kIs<T, std::vector> ||
                         std::is_same_v<T, std::string>) {
      return HasValue() ? Exactly<T>() : T();
    } else {
      return Exactly<T>();
    }
  }

  // Empty for nothing; the type's name for a value without a text form.
  std::string ToString() const { return HasValue() ? _print(*_value) : std::string(); }

 private:
  template <class T>
  void Hold(T value) {
    _value = std::make_shared<const std::any>(std::move(value));
    _print = [](const std::any& held) -> std::string {
      if constexpr (detail::Printable<T> || std::is_same_v<T, ModelPtr>) {
        return ToText(std::any_cast<const T&>(held));
      } else {
        return detail::NameOf(typeid(T));
      }
    };
  }

  template <class T>
  const T& Exactly() const {
    if (const T* value = TryAs<T>()) return *value;
    throw TypeMismatchError(typeid(T), HasValue() ? _value->type() : typeid(void));
  }

  template <class M>
  static std::shared_ptr<M> Cast(const ModelPtr& model) {
    const IModel* object = model.get();
    auto cast = std::dynamic_pointer_cast<M>(model);
    if (object && !cast) throw TypeMismatchError(typeid(M), typeid(*object));
    return cast;
  }

  std::shared_ptr<const std::any> _value;
  std::string (*_print)(const std::any&) = nullptr;
};

}  // namespace tessary::quenby
