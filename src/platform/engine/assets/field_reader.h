// Reads attributes and nested elements into the described fields of a component or an asset.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/assets/asset.h"
#include "platform/engine/assets/asset_element.h"
#include "platform/engine/assets/reference_scope.h"
#include "platform/engine/assets/type_registry.h"

namespace tessary {

class FieldReader {
 public:
  explicit FieldReader(const TypeRegistry& types, ReferenceScope scope = {})
      : _types(types), _scope(std::move(scope)) {}

  // Both answer false when `object` has no such field.
  bool TryRead(Authored& object, const AssetAttribute& attribute);
  bool TryRead(Authored& object, const AssetElement& element);

  std::shared_ptr<Asset> MakeAsset(const AssetElement& element, std::string name);

  // "Text has no field 'Colour'; it has Color, Font, ..."
  static std::string NoSuchField(Authored& object, std::string_view name);

 private:
  bool TryRead(const Fields& fields, const AssetAttribute& attribute);
  bool TryRead(const Fields& fields, const AssetElement& element);
  bool TryPlaceObject(const Fields& fields, const AssetElement& element);
  void ReadMembers(const Fields& fields, const AssetElement& element);
  void ReadValue(const ValueRef& value, const AssetElement& element);
  void ReadItem(const ValueRef& item, const AssetElement& element);
  void ReadEntries(const ValueRef& map, const AssetElement& element);
  void ReadText(const ValueRef& value, const AssetAttribute& attribute);
  std::unique_ptr<Authored> Make(const AssetElement& element, std::string assetName = {});

  const TypeRegistry& _types;
  ReferenceScope _scope;
};

}  // namespace tessary
