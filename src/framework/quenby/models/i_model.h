// What a screen needs of a model: properties to read by name, and word of their changes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/events/event.h"

namespace tessary::quenby {

class DynamicValue;

class IModel {
 public:
  virtual ~IModel() = default;

  // Throws std::out_of_range for a property that the model does not have.
  virtual DynamicValue Item(std::string_view propertyName) const = 0;
  virtual bool HasProperty(std::string_view propertyName) const = 0;
  // Raised with the property's name.
  virtual const Event<std::string_view>& PropertyChanged() const = 0;
  virtual std::string ToString() const = 0;
};

// For a model that is filled from a record of the game.
template <class T>
class IUpdateableModel {
 public:
  virtual ~IUpdateableModel() = default;
  virtual void UpdateModel(const T& value) = 0;
};

using ModelPtr = std::shared_ptr<IModel>;
using ModelList = std::vector<ModelPtr>;

}  // namespace tessary::quenby
