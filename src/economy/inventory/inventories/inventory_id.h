// Which inventory: whose it is and which of theirs. A player's inventories are named by their
// backend user id in decimal and a namespace.
#pragma once

#include <string>
#include <string_view>

#include "backend/connector/records/inventory_records.h"
#include "platform/core/data/enum_names.h"

namespace tessary::economy {

BOOST_DEFINE_ENUM_CLASS(OwnerType, User)

namespace OwnerTypeExtensions {
// Both throw std::domain_error for anything else; the text is matched exactly.
std::string_view GetOwnerTypeString(OwnerType ownerType);
OwnerType GetOwnerType(std::string_view text);
}  // namespace OwnerTypeExtensions

struct InventoryId {
  economy::OwnerType OwnerType = economy::OwnerType::User;
  std::string OwnerId;
  std::string Namespace;

  // Throws std::domain_error for an owner type that is not known.
  static InventoryId From(const orbell::InventoryIdentifier& identifier);
  orbell::InventoryIdentifier CreateServerInventoryIdentifier() const;

  bool operator==(const InventoryId&) const = default;
  auto operator<=>(const InventoryId&) const = default;
};

}  // namespace tessary::economy
