// The identity of one item. Its text is kept as it was given, but two ids are the same item when
// their GUIDs are equal, whatever the letter case or form of their texts.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/random/guid.h"

namespace tessary::economy {

class ItemId {
 public:
  ItemId() = default;
  // Throws std::invalid_argument for a text that is no GUID.
  static ItemId FromString(std::string_view text);
  static ItemId FromGuid(Guid id) { return ItemId(id, id.ToString()); }

  const std::string& Str() const { return _str; }
  const tessary::Guid& Id() const { return _id; }
  bool IsInvalid() const { return _str.empty(); }
  const std::string& ToString() const { return _str; }

  bool operator==(const ItemId& other) const { return _id == other._id; }

 private:
  ItemId(tessary::Guid id, std::string str) : _id(id), _str(std::move(str)) {}

  tessary::Guid _id;
  std::string _str;
};

}  // namespace tessary::economy

template <>
struct std::hash<tessary::economy::ItemId> {
  std::size_t operator()(const tessary::economy::ItemId& id) const {
    return std::hash<std::string>()(id.Id().ToCompactString());
  }
};
