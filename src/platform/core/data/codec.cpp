#include "platform/core/data/codec.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "platform/core/data/json.h"

namespace tessary::detail {
namespace {

// Runs one step of a reading. A failure, also a converter's own, is told where it happened.
void Within(const auto& step, const auto& read) {
  const auto name = [&] {
    if constexpr (std::is_integral_v<std::remove_cvref_t<decltype(step)>>) {
      return fmt::format("[{}]", step);
    } else {
      return std::string(step);
    }
  };
  try {
    read();
  } catch (DataError& error) {
    error.Within(name());
    throw;
  } catch (const std::exception& other) {
    DataError error(other.what());
    error.Within(name());
    throw error;
  }
}

FieldOptions ForElements(FieldOptions options) {
  return static_cast<FieldOptions>(options & kEnumAsName);
}

void ReadField(const Field& field, const Json& json, ReadContext* context) {
  if ((field.Options & kNotRead) || (json.is_null() && (field.Options & kKeepOnNull))) return;
  ReadValue(field.Value.Type(), field.Value.Address(), json, field.Options, context);
  field.Value.Commit();
}

void ReadRecord(const ValueType& type, void* address, const Json& json, ReadContext* context) {
  if (json.is_null()) return;
  const JsonObject& object = AsObject(json);
  Fields fields;
  type.Describe(address, fields);

  JsonObject* others = nullptr;
  for (const Field& field : fields) {
    if (field.Options & kOtherMembers) others = field.Value.As<JsonObject>();
    if ((field.Options & kRequired) && !FindMember(json, field.Name)) {
      Within(field.Name, [] { throw DataError("the member is missing"); });
    }
  }
  for (const auto& member : object) {
    const std::string_view name = member.key();
    const Field* field = fields.Find(name);
    if (!field || (field->Options & kOtherMembers)) {
      if (others) (*others)[name] = member.value();
    } else if (field->Name == name || !object.contains(field->Name)) {
      Within(name, [&] { ReadField(*field, member.value(), context); });
    }
  }
  if (type.AfterRead) type.AfterRead(address);
}

void ReadList(const ValueType& type, void* address, const Json& json, FieldOptions options,
              ReadContext* context) {
  std::span<const Json> items;
  if (json.is_array() || !(json.is_null() || (options & kSingleOrArray))) {
    items = {AsArray(json).data(), AsArray(json).size()};
  } else if (!json.is_null()) {
    items = {&json, 1};
  }
  const std::size_t kept = options & kAppend ? type.Size(address) : 0;
  type.Resize(address, kept);
  type.Resize(address, kept + items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    Within(i, [&] {
      ReadValue(type.Element(), type.At(address, kept + i), items[i], kPlainField, context);
    });
  }
}

void ReadMap(const ValueType& type, void* address, const Json& json, FieldOptions options,
             ReadContext* context) {
  if (!(options & kAppend)) type.Resize(address, 0);
  if (json.is_null()) return;
  for (const auto& member : AsObject(json)) {
    const std::string_view key = member.key();
    Within(key, [&] {
      ReadValue(type.Element(), type.Entry(address, key, true), member.value(), kPlainField,
                context);
    });
  }
}

// The content of an optional that is about to be read. What a pointer held may be shared with
// others, so that is replaced; an optional's value, which lies inside it, is read over.
void* PrepareContent(const ValueType& type, void* address) {
  if (type.Size(address) == 0 || type.At(address, 0) != address) type.Resize(address, 1);
  return type.At(address, 0);
}

bool IsEmpty(const Json& json) {
  return (json.is_string() && json.get_string().empty()) ||
         (json.is_array() && json.get_array().empty()) ||
         (json.is_object() && json.get_object().empty());
}

Json WriteRecord(const ValueType& type, void* address) {
  Fields fields;
  type.Describe(address, fields);
  JsonObject object(static_cast<std::size_t>(fields.end() - fields.begin()));
  for (const Field& field : fields) {
    if (field.Options & kNotWritten) continue;
    Json json = WriteValue(field.Value.Type(), field.Value.Address(), field.Options);
    if (field.Options & kOtherMembers) {
      for (const auto& member : AsObject(json)) object.emplace(member.key(), member.value());
      continue;
    }
    // An optional says for itself whether it is null.
    const bool isOptional = field.Value.Kind() == ValueKind::Optional;
    if ((field.Options & kNullIfEmpty) && !isOptional && IsEmpty(json)) json = nullptr;
    if (!json.is_null() || !(field.Options & kOmitNull)) object[field.Name] = std::move(json);
  }
  return object;
}

Json WriteList(const ValueType& type, void* address, FieldOptions options) {
  JsonArray array;
  const std::size_t size = type.Size(address);
  array.reserve(size);
  for (std::size_t i = 0; i < size; ++i) {
    array.push_back(WriteValue(type.Element(), type.At(address, i), ForElements(options)));
  }
  return array;
}

Json WriteMap(const ValueType& type, void* address, FieldOptions options) {
  JsonObject object;
  type.ForEachEntry(address, [&](const void* key, void* value) {
    object[FormatValue(type.Key(), key)] = WriteValue(type.Element(), value, ForElements(options));
  });
  return object;
}

void ParseList(const ValueType& type, void* address, std::string_view text, ReadContext* context) {
  const auto pieces = Pieces(text, text.find(';') == std::string_view::npos ? "," : ";");
  type.Resize(address, 0);
  type.Resize(address, pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    Within(i, [&] { ParseValue(type.Element(), type.At(address, i), pieces[i], context); });
  }
}

[[noreturn]] void ThrowOpaque(const ValueType& type) {
  throw DataError(fmt::format("a {} has no such data form", type.Name()));
}

}  // namespace

void ReadValue(const ValueType& type, void* address, const Json& json, FieldOptions options,
               ReadContext* context) {
  if (context && context->ReadInstead(type, address, json)) return;
  if (type.Read) return type.Read(json, address, context);
  if (type.Parse && json.is_string()) return type.Parse(json.get_string(), address, context);
  switch (type.Kind) {
    case ValueKind::Record:
      return ReadRecord(type, address, json, context);
    case ValueKind::List:
      return ReadList(type, address, json, options, context);
    case ValueKind::Map:
      return ReadMap(type, address, json, options, context);
    case ValueKind::Optional:
      if (json.is_null()) return type.Resize(address, 0);
      return ReadValue(type.Element(), PrepareContent(type, address), json, options, context);
    case ValueKind::Dynamic:
      Cast<Json>(address) = json;
      return;
    case ValueKind::Custom:
      if (type.Parse) ThrowUnexpected(json, "a text");
      ThrowOpaque(type);
    default:
      return ReadScalar(type, address, json);
  }
}

Json WriteValue(const ValueType& type, const void* constAddress, FieldOptions options) {
  if (type.Write) return type.Write(constAddress);
  // One Describe serves both directions, so it cannot be const; writing changes nothing.
  void* address = const_cast<void*>(constAddress);
  switch (type.Kind) {
    case ValueKind::Record:
      return WriteRecord(type, address);
    case ValueKind::List:
      return WriteList(type, address, options);
    case ValueKind::Map:
      return WriteMap(type, address, options);
    case ValueKind::Optional:
      if (type.Size(address) == 0) return nullptr;
      return WriteValue(type.Element(), type.At(address, 0), options);
    case ValueKind::Dynamic:
      return Cast<Json>(address);
    case ValueKind::Custom:
      if (!type.Format) ThrowOpaque(type);
      return Json(type.Format(address));
    case ValueKind::Enum:
      if (options & kEnumAsName) return Json(FormatScalar(type, address));
      [[fallthrough]];
    default:
      return WriteScalar(type, address);
  }
}

void ParseValue(const ValueType& type, void* address, std::string_view text, ReadContext* context) {
  if (type.Parse) return type.Parse(text, address, context);
  if (IsScalar(type)) return ParseScalar(type, address, text);
  if (type.Kind == ValueKind::Optional) {
    if (text.empty() && type.Element().Kind != ValueKind::Text) return type.Resize(address, 0);
    return ParseValue(type.Element(), PrepareContent(type, address), text, context);
  }
  const std::string_view trimmed = Trimmed(text);
  const bool structured = trimmed.starts_with('[') || trimmed.starts_with('{');
  if (type.Kind == ValueKind::List && !trimmed.starts_with('[')) {
    return ParseList(type, address, text, context);
  }
  Json json;
  try {
    json = ParseJson(text);
  } catch (const DataError&) {
    if (structured) throw;
    json = text;  // a text needs no quotes here
  }
  ReadValue(type, address, json, kPlainField, context);
}

std::string FormatValue(const ValueType& type, const void* address) {
  if (type.Format) return type.Format(address);
  if (IsScalar(type)) return FormatScalar(type, address);
  if (type.Kind == ValueKind::Optional) {
    if (type.Size(address) == 0) return "";
    return FormatValue(type.Element(), type.At(const_cast<void*>(address), 0));
  }
  const Json json = WriteValue(type, address, kEnumAsName);
  return json.is_string() ? std::string(json.get_string()) : WriteJson(json);
}

bool ReadMember(const Json& object, std::string_view name, const ValueRef& into, bool required) {
  const Json* member = FindMember(object, name);
  const bool present = member && !member->is_null();
  Within(name, [&] {
    if (present) {
      into.Read(*member);
    } else if (required) {
      throw DataError("the member is missing");
    }
  });
  return present;
}

}  // namespace tessary::detail
