#include "platform/core/data/value_ref.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "platform/core/data/codec.h"

namespace tessary {
namespace {

// A property inside a property: the outer copy is fetched first and stored last.
class NestedAccess final : public ValueAccess {
 public:
  NestedAccess(std::shared_ptr<ValueAccess> outer, std::shared_ptr<ValueAccess> inner)
      : _outer(std::move(outer)), _inner(std::move(inner)) {}

  void Refresh() override {
    _outer->Refresh();
    _inner->Refresh();
  }
  void Commit() override {
    _inner->Commit();
    _outer->Commit();
  }

 private:
  std::shared_ptr<ValueAccess> _outer;
  std::shared_ptr<ValueAccess> _inner;
};

ValueRef Step(const ValueRef& from, std::string_view step) {
  const ValueRef content = from.Content();
  if (!content || content.Kind() != ValueKind::List) return from.Member(step);
  std::size_t index = 0;
  const auto [end, failure] = std::from_chars(step.data(), step.data() + step.size(), index);
  const bool isIndex = failure == std::errc() && end == step.data() + step.size();
  return isIndex && index < content.Size() ? content.At(index) : ValueRef();
}

}  // namespace

const ValueType& ValueRef::Type() const {
  if (!_type) throw DataError("there is no such value");
  return *_type;
}

void* ValueRef::Address() const {
  if (_access) _access->Refresh();
  return _address;
}

void ValueRef::Commit() const {
  if (_access) _access->Commit();
}

double ValueRef::GetNumber() const {
  if (const float* real = As<float>()) return *real;
  if (const bool* flag = As<bool>()) return *flag ? 1 : 0;
  return Get<double>();
}

void ValueRef::SetNumber(double number) const {
  const bool whole = Kind() == ValueKind::Integer || Kind() == ValueKind::Enum;
  Read(whole ? std::nearbyint(number) : number);
}

void ValueRef::Read(const Json& json, ReadContext* context) const {
  detail::ReadValue(Type(), Address(), json, kPlainField, context);
  Commit();
}

Json ValueRef::ToJson() const { return detail::WriteValue(Type(), Address(), kPlainField); }

void ValueRef::Parse(std::string_view text, ReadContext* context) const {
  detail::ParseValue(Type(), Address(), text, context);
  Commit();
}

std::string ValueRef::ToText() const { return detail::FormatValue(Type(), Address()); }

ValueRef ValueRef::Member(std::string_view name) const {
  if (!_type) return {};
  if (Kind() == ValueKind::Optional) return Content().Member(name);
  if (Kind() == ValueKind::Map) {
    void* entry = _type->Entry(Address(), name, false);
    return entry ? Inside({_type->Element(), entry}) : ValueRef();
  }
  if (Kind() != ValueKind::Record) return {};
  Fields fields;
  _type->Describe(Address(), fields);
  const Field* field = fields.Find(name);
  return field ? Inside(field->Value) : ValueRef();
}

ValueRef ValueRef::Find(std::string_view path) const {
  ValueRef found = *this;
  for (const std::string_view step : detail::Pieces(path, ".")) found = Step(found, step);
  return found;
}

std::vector<std::pair<std::string, ValueRef>> ValueRef::Members() const {
  std::vector<std::pair<std::string, ValueRef>> members;
  if (Kind() == ValueKind::Map) {
    _type->ForEachEntry(Address(), [&](const void* key, void* value) {
      members.emplace_back(detail::FormatValue(_type->Key(), key),
                           Inside({_type->Element(), value}));
    });
  } else {
    Fields fields;
    Require(ValueKind::Record, "record").Describe(Address(), fields);
    for (const Field& field : fields) members.emplace_back(field.Name, Inside(field.Value));
  }
  return members;
}

std::size_t ValueRef::Size() const {
  return (Type().Size ? *_type : Require(ValueKind::List, "container")).Size(Address());
}

void ValueRef::Clear() const {
  (Type().Resize ? *_type : Require(ValueKind::List, "container")).Resize(Address(), 0);
  Commit();
}

ValueRef ValueRef::At(std::size_t index) const {
  const ValueType& list = Require(ValueKind::List, "list");
  if (index >= Size()) throw DataError(fmt::format("there is no element {}", index));
  return Inside({list.Element(), list.At(_address, index)});
}

void ValueRef::Resize(std::size_t size) const {
  Require(ValueKind::List, "list").Resize(Address(), size);
  Commit();
}

ValueRef ValueRef::Append() const {
  const std::size_t index = Size();
  Resize(index + 1);
  return At(index);
}

ValueRef ValueRef::Entry(std::string_view key) const {
  Require(ValueKind::Map, "map").Entry(Address(), key, true);
  Commit();
  return Member(key);
}

ValueRef ValueRef::Content() const {
  if (!_type || Kind() != ValueKind::Optional) return *this;
  return Size() == 0 ? ValueRef() : Inside({_type->Element(), _type->At(_address, 0)});
}

ValueRef ValueRef::EnsureContent() const {
  if (Kind() == ValueKind::Optional && Size() == 0) {
    _type->Resize(_address, 1);
    Commit();
  }
  return Content();
}

const ValueType& ValueRef::Require(ValueKind kind, std::string_view name) const {
  if (Kind() != kind) throw DataError(fmt::format("a {} is not a {}", _type->Name(), name));
  return *_type;
}

ValueRef ValueRef::Inside(ValueRef part) const {
  if (!_access) return part;
  part._access = part._access ? std::make_shared<NestedAccess>(_access, part._access) : _access;
  return part;
}

}  // namespace tessary
