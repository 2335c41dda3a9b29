#include "platform/core/data/fields.h"

#include <algorithm>

namespace tessary {
namespace {

class ChangeCallback final : public ValueAccess {
 public:
  ChangeCallback(std::shared_ptr<ValueAccess> property, std::function<void()> changed)
      : _property(std::move(property)), _changed(std::move(changed)) {}

  void Refresh() override {
    if (_property) _property->Refresh();
  }
  void Commit() override {
    if (_property) _property->Commit();
    _changed();
  }

 private:
  std::shared_ptr<ValueAccess> _property;
  std::function<void()> _changed;
};

}  // namespace

Fields& Fields::OnChange(std::function<void()> changed) {
  auto& access = _fields.at(_fields.size() - 1).Value._access;
  access = std::make_shared<ChangeCallback>(access, std::move(changed));
  return *this;
}

Fields& Fields::ApplyToAll(FieldOptions options) {
  for (Field& field : _fields) field.Options = field.Options | options;
  return *this;
}

Fields& Fields::Add(std::string_view name, ValueRef value, FieldOptions options) {
  constexpr std::size_t kUsualSize = 12;
  if (_fields.empty()) _fields.reserve(kUsualSize);
  _fields.push_back({name, std::move(value), options});
  return *this;
}

Fields& Fields::Add(std::string_view name, const ValueType& type, void* address,
                    FieldOptions options) {
  return Add(name, ValueRef(type, address), options);
}

// Searched from the back, so that a derived class's field hides its base's of the same name.
const Field* Fields::Find(std::string_view name) const {
  const Field* ignoringCase = nullptr;
  for (auto field = _fields.rbegin(); field != _fields.rend(); ++field) {
    if (field->Name == name) return &*field;
    if (!ignoringCase && NamesMatch(field->Name, name)) ignoringCase = &*field;
  }
  return ignoringCase;
}

}  // namespace tessary
