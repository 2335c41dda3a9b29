// The base of observable models. Each property enters the model's field table as it is declared:
//
//   class LifeModel : public Model {
//    public:
//     Observable<int> Count{*this, "Count"};
//     Computed IsEmpty{*this, "IsEmpty", [this] { return Count() == 0; }};
//   };
//
// `model.Count = 3` tells every screen that shows it, and `model.Count()` reads it.
#pragma once

#include <concepts>
#include <functional>
#include <ranges>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "framework/quenby/ports/dynamic_value.h"
#include "platform/core/data/fields.h"
#include "platform/engine/scene/authored.h"

namespace tessary::quenby {

class Model : public Authored, public IModel {
 public:
  DynamicValue Item(std::string_view propertyName) const override;
  bool HasProperty(std::string_view propertyName) const override;
  const Event<std::string_view>& PropertyChanged() const override { return _propertyChanged; }
  std::string ToString() const override { return TypeName(); }

  // A class's own properties in the order of their declaration, before those it inherits.
  std::vector<std::string> PropertyNames() const;

 private:
  friend class Computed;

  Fields _properties;
  // Properties enter as they are constructed, base classes first: where each class's begin, and
  // the class that declared the last one.
  std::vector<std::size_t> _classStarts;
  std::size_t _count = 0;
  const std::type_info* _declaringClass = nullptr;
  Event<std::string_view> _propertyChanged;
};

// A property that is worked out whenever it is read. Its model says when it has changed.
class Computed {
 public:
  // `name` is a literal.
  Computed(Model& model, std::string_view name, std::function<DynamicValue()> get);
  Computed(const Computed&) = delete;
  Computed& operator=(const Computed&) = delete;

  void OnPropertyChanged() const { _model._propertyChanged.Raise(_name); }

 private:
  Model& _model;
  std::string_view _name;
};

// A property that keeps its value.
template <class T>
class Observable : public Computed {
 public:
  Observable(Model& model, std::string_view name, T initial = T())
      : Computed(model, name, [this] { return DynamicValue(_value); }),
        _value(std::move(initial)) {}

  const T& operator()() const { return _value; }

  // Setting an equal value raises nothing, except for texts and lists, which always count as new.
  Observable& operator=(T value) {
    if constexpr (std::equality_comparable<T> && !std::ranges::range<T>) {
      if (_value == value) return *this;
    }
    _value = std::move(value);
    OnPropertyChanged();
    return *this;
  }

 private:
  T _value;
};

}  // namespace tessary::quenby
