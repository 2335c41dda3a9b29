// How each inventory operation fails, and the error lines that go with the failures.
#pragma once

#include <string_view>
#include <type_traits>

#include "economy/inventory/items/item_attribute.h"
#include "economy/inventory/items/item_id.h"
#include "platform/core/data/enum_names.h"

namespace tessary::economy {

// clang-format off
BOOST_DEFINE_ENUM_CLASS(AddItemErrorCode,
    None, TemplateNotFound, UserIdNotAssigned, AttributeNotFound, IncorrectItemIdsCount)
BOOST_DEFINE_ENUM_CLASS(FetchInventoryErrorCode, None, UserIdNotAssigned)
BOOST_DEFINE_ENUM_CLASS(GetInventoryErrorCode, None, UserIdNotAssigned)
BOOST_DEFINE_ENUM_CLASS(RemoveItemErrorCode,
    None, NotEnoughQuantity, UserIdNotAssigned, ItemNotFound)
BOOST_DEFINE_ENUM_CLASS(SetAttributeErrorCode,
    None, UserIdNotAssigned, ItemNotFound, AttributeNotFound)
BOOST_DEFINE_ENUM_CLASS(UseItemErrorCode,
    None, NotEnoughQuantity, RequiredAttributesMissing, UserIdNotAssigned, ItemNotFound,
    UseActionNotSupported)
// clang-format on

namespace ErrorExtensions {
// Lets generic code ask about a missing user without knowing the operation's error type.
// RemoveItemErrorCode::UserIdNotAssigned gives true and RemoveItemErrorCode::ItemNotFound gives
// false.
template <class TError>
bool GetErrorTypeIsUserIdNotAssigned(TError error) {
  // Decided at compile time. An error type without this value takes the other branch, and the
  // comparison, which would not compile for it, is discarded.
  if constexpr (requires { TError::UserIdNotAssigned; }) {
    return error == TError::UserIdNotAssigned;
  } else {
    return false;
  }
}
}  // namespace ErrorExtensions

// Each writes one error line.
namespace InventoryLog::Error {
// Logged by UserInventories::HasUser, so code that gets UserIdNotAssigned back from there need not
// log it again.
void UserIdNotAssigned();
void ItemNotFound(const ItemId& id);
void ItemWithTemplateNotFound(std::string_view templateName);
// Shares its wording with TemplateAttributeNotFound; AttributeNotFound leaves out the mention of a
// type.
void ItemAttributeNotFound(const ItemAttributeKey& key);
void TemplateAttributeNotFound(const ItemAttributeKey& key);
void AttributeNotFound(const ItemAttributeKey& key);
void TemplateNotFound(std::string_view templateName);
void NotEnoughQuantity();
}  // namespace InventoryLog::Error

}  // namespace tessary::economy
