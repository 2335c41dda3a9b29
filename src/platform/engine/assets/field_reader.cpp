/*
 * Fills the described fields of an object from an XML element, creating nested objects on the way.
 * ReadMembers sends each attribute and child to a TryRead, which picks the field; ReadValue and
 * ReadItem then choose between plain text, a record, a list, a map and an object. Make creates an
 * object by its tag and calls ReadMembers for it, so the recursion follows the nesting of the
 * file. Text ends in ReadText, which passes the shared reference scope to the field's parser.
 */
#include "platform/engine/assets/field_reader.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace tessary {
namespace {

Fields FieldsOf(Authored& object) {
  Fields fields;
  object.Describe(fields);
  return fields;
}

// Case and a leading underscore do not matter: CloseButton sets "_closeButton".
const Field* FindField(const Fields& fields, std::string_view name) {
  const Field* field = fields.Find(name);
  return field ? field : fields.Find(fmt::format("_{}", name));
}

std::string MissingField(std::string_view owner, const Fields& fields, std::string_view name) {
  std::vector<std::string_view> names;
  for (const Field& field : fields) names.push_back(field.Name);
  return fmt::format("{} has no field '{}' (its fields: {})", owner, name, fmt::join(names, ", "));
}

// True for unique_ptr and shared_ptr fields. A Handle has no Hold, as it only points, so it is
// never given a nested object.
bool HoldsObjects(const ValueType& type) {
  const LinkType* link = LinkType::Of(type);
  return link && link->Hold;
}

// Gives a failure that has no place yet that of `element`.
template <class Step>
void At(const AssetElement& element, Step step) {
  try {
    step();
  } catch (const std::exception& failure) {
    const auto* known = dynamic_cast<const AssetError*>(&failure);
    // An error passes through one At for each enclosing element; keeping the first place reports
    // the innermost line.
    if (known && known->HasLine()) throw;
    throw AssetError(element.Where, fmt::format("{}: {}", element.Tag, failure.what()));
  }
}

}  // namespace

bool FieldReader::TryRead(Authored& object, const AssetAttribute& attribute) {
  return TryRead(FieldsOf(object), attribute);
}

bool FieldReader::TryRead(Authored& object, const AssetElement& element) {
  bool found = false;
  At(element, [&] { found = TryRead(FieldsOf(object), element); });
  return found;
}

std::string FieldReader::NoSuchField(Authored& object, std::string_view name) {
  return MissingField(object.TypeName(), FieldsOf(object), name);
}

std::shared_ptr<Asset> FieldReader::MakeAsset(const AssetElement& element, std::string name) {
  std::unique_ptr<Authored> object = Make(element, std::move(name));
  if (!dynamic_cast<Asset*>(object.get())) {
    throw AssetError(element.Where, fmt::format("{} is not an asset", element.Tag));
  }
  // The check comes before release, so an object of the wrong type is still freed by its
  // unique_ptr.
  return std::shared_ptr<Asset>(static_cast<Asset*>(object.release()));
}

bool FieldReader::TryRead(const Fields& fields, const AssetAttribute& attribute) {
  const std::string_view name = attribute.Name;
  // "Offset.x" sets the part x of the field Offset. Without a dot, substr takes the whole name. An
  // unknown part gives an empty ValueRef, and so the answer false.
  const std::size_t dot = name.find('.');
  const Field* field = FindField(fields, name.substr(0, dot));
  if (!field) return false;
  const ValueRef value = dot == std::string_view::npos
                             ? field->Value
                             : field->Value.EnsureContent().Find(name.substr(dot + 1));
  if (value) ReadText(value, attribute);
  return static_cast<bool>(value);
}

// An element is a field by name, one more item of the list named by its plural, or an object for
// the first field that takes its type.
bool FieldReader::TryRead(const Fields& fields, const AssetElement& element) {
  // The order decides: a field named like the tag wins over a list named by its plural. With a
  // list Items and no field Item, each <Item> appends one entry.
  if (const Field* field = FindField(fields, element.Tag)) {
    ReadValue(field->Value, element);
    return true;
  }
  const Field* plural = FindField(fields, element.Tag + "s");
  if (plural && plural->Value.Kind() == ValueKind::List) {
    ReadItem(plural->Value.Append(), element);
    return true;
  }
  return TryPlaceObject(fields, element);
}

bool FieldReader::TryPlaceObject(const Fields& fields, const AssetElement& element) {
  const TypeRegistry::Entry* entry = _types.Find(element.Tag);
  if (!entry || !entry->Make) return false;
  // A throwaway object, made only to ask each field whether it accepts the type. ReadItem makes
  // the one that is kept.
  const std::unique_ptr<Authored> sample = entry->Make();
  for (const Field& field : fields) {
    const bool isList = field.Value.Kind() == ValueKind::List;
    const ValueType& type = isList ? field.Value.Type().Element() : field.Value.Type();
    if (!HoldsObjects(type) || !LinkType::Of(type)->Accepts(*sample)) continue;
    ReadItem(isList ? field.Value.Append() : field.Value, element);
    return true;
  }
  return false;
}

void FieldReader::ReadMembers(const Fields& fields, const AssetElement& element) {
  for (const AssetAttribute& attribute : element.Attributes) {
    if (TryRead(fields, attribute)) continue;
    throw AssetError(attribute.Where, MissingField(element.Tag, fields, attribute.Name));
  }
  for (const AssetElement& child : element.Children) {
    At(child, [&] {
      if (TryRead(fields, child)) return;
      throw AssetError(child.Where, MissingField(element.Tag, fields, child.Tag));
    });
  }
}

void FieldReader::ReadValue(const ValueRef& value, const AssetElement& element) {
  const ValueType& type = value.Type();
  const bool hasParts = !element.Children.empty();
  const AssetAttribute* written = element.Find("Value");
  if (type.Kind == ValueKind::Optional) return ReadValue(value.EnsureContent(), element);
  if (type.Kind == ValueKind::Map) return ReadEntries(value, element);

  // A record that can be parsed from text is read so only if it has a Value or text: <Padding>4
  // 8</Padding> is parsed, <Padding Left="4"/> goes by members. A record without Parse always goes
  // by members.
  if (type.Kind == ValueKind::Record && !(type.Parse && (written || !element.Text.empty()))) {
    void* record = value.Address();
    Fields fields;
    type.Describe(record, fields);
    ReadMembers(fields, element);
    if (type.AfterRead) type.AfterRead(record);
    return value.Commit();
  }
  if (element.Attributes.size() > (written ? 1u : 0u)) {
    throw AssetError(element.Where, fmt::format("<{}> takes no attribute but Value", element.Tag));
  }
  if (!hasParts) {
    // Text between the tags is treated as an attribute named after the tag, so errors name the
    // element.
    ReadText(value, written ? *written : AssetAttribute{element.Tag, element.Text, element.Where});
  } else if (type.Kind == ValueKind::List) {
    // The children set the length of the list, so this replaces what was there, unlike the
    // singular form, which appends.
    value.Resize(element.Children.size());
    for (std::size_t i = 0; i < element.Children.size(); ++i) {
      At(element.Children[i], [&] { ReadItem(value.At(i), element.Children[i]); });
    }
  } else if (HoldsObjects(type) && element.Children.size() == 1) {
    ReadItem(value, element.Children.front());
  } else {
    throw AssetError(element.Where, fmt::format("<{}> holds a single value", element.Tag));
  }
}

// The tag of an item matters only where it names the type of an object.
void FieldReader::ReadItem(const ValueRef& item, const AssetElement& element) {
  // Under a tag that names no type, text is the key of a shared asset: <Item>shop/Sale</Item> goes
  // through ReadValue to LinkType::Parse. A tag that names a type makes a new object instead.
  const bool isAssetKey =
      !_types.Find(element.Tag) && (element.Find("Value") || !element.Text.empty());
  if (!HoldsObjects(item.Type()) || isAssetKey) return ReadValue(item, element);

  const LinkType& link = *LinkType::Of(item.Type());
  std::unique_ptr<Authored> object = Make(element);
  if (!link.Accepts(*object)) {
    throw AssetError(element.Where,
                     fmt::format("{} is not a {}", element.Tag, ShortTypeName(*link.Target)));
  }
  link.Hold(item.Address(), std::move(object));
  // Hold writes straight to the address, so the commit has to follow it, as it does for records.
  item.Commit();
}

void FieldReader::ReadEntries(const ValueRef& map, const AssetElement& element) {
  for (const AssetAttribute& entry : element.Attributes) ReadText(map.Entry(entry.Name), entry);
  // Copies each child, because Key is removed before the value is read. Left in, it would be
  // rejected as an unknown field or an extra attribute.
  for (AssetElement entry : element.Children) {
    // Copied, since erasing the attribute would leave a reference dangling.
    const std::string key = entry.Require("Key").Value;
    std::erase_if(entry.Attributes, [](const auto& attribute) { return attribute.Name == "Key"; });
    At(entry, [&] { ReadItem(map.Entry(key), entry); });
  }
}

void FieldReader::ReadText(const ValueRef& value, const AssetAttribute& attribute) {
  _scope.File = attribute.Where.File;
  // Blame puts this attribute's place in front of any failure. An error from another asset loaded
  // here keeps its own place later in the message.
  attribute.Blame([&] { value.Parse(attribute.Value, &_scope); });
}

std::unique_ptr<Authored> FieldReader::Make(const AssetElement& element, std::string assetName) {
  const TypeRegistry::Entry* entry = _types.Find(element.Tag);
  if (!entry || !entry->Make) {
    throw AssetError(element.Where, entry ? fmt::format("{} is a component", element.Tag)
                                          : fmt::format("unknown type '{}'", element.Tag));
  }
  std::unique_ptr<Authored> object = entry->Make();
  // Nested assets are finished in here, so their OnLoaded and Validate run before those of the
  // asset that holds them.
  ReadMembers(FieldsOf(*object), element);
  if (auto* asset = dynamic_cast<Asset*>(object.get())) {
    // Set before OnLoaded, so the name is there for it and Validate. Nested assets get an empty
    // one.
    asset->_assetName = std::move(assetName);
    At(element, [&] {
      asset->OnLoaded();
      asset->Validate();
    });
  }
  return object;
}

}  // namespace tessary
