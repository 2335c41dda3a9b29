/*
 * Gives inventories, item templates and the requests on them their wire names. The records nest:
 * an inventory describes its identifier and items, an item its attribute bundles and a bundle its
 * attributes, each level through its own Describe. The lists in these stored and returned records
 * carry kSingleOrArray and kKeepOnNull together, while the lists that a request sends, such as
 * attributeUpdates and itemAdditions, go without flags. Requests and responses describe their base
 * first; the nested values have none.
 */
#include "backend/connector/records/inventory_records.h"

#include "backend/connector/records/wire.h"

namespace tessary::orbell {

void InventoryIdentifier::Describe(Fields& f) {
  Wire{f}("ownerType", OwnerType)("ownerId", OwnerId)("namespace", Namespace);
}

void ItemAttribute::Describe(Fields& f) { Wire{f}("name", Name)("type", Type)("value", Value); }

void AttributeBundle::Describe(Fields& f) {
  Wire{f}("name", Name)("attributes", Attributes, kSingleOrArray | kKeepOnNull);
}

void InventoryItem::Describe(Fields& f) {
  Wire{f}("id", Id)("templateName", TemplateName);
  Wire{f}("attributeBundles", AttributeBundles, kSingleOrArray | kKeepOnNull);
  // The first key begins with a capital letter, unlike the others of this record. Changing it to
  // match them would change the wire format, and inventories already stored under this key would
  // be affected too.
  Wire{f}("ExpiresAtUtcMs", ExpiresAtUtcMs)("quantity", Quantity);
}

void Inventory::Describe(Fields& f) {
  Wire{f}("identifier", Identifier)("items", Items, kSingleOrArray | kKeepOnNull);
}

void InventoryResponse::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("inventory", Inventory);
}

void TemplateAttributeBundle::Describe(Fields& f) {
  // This list and the next have the same element type, so only the key tells them apart;
  // exchanging the two members would still compile.
  Wire{f}("name", Name)("templateAttributes", TemplateAttributes, kSingleOrArray | kKeepOnNull);
  Wire{f}("itemAttributes", ItemAttributes, kSingleOrArray | kKeepOnNull);
}

void ItemTemplate::Describe(Fields& f) {
  Wire{f}("name", Name)("actionType", ActionType);
  Wire{f}("attributeBundles", AttributeBundles, kSingleOrArray | kKeepOnNull);
  Wire{f}("expirationDurationMs", ExpirationDurationMs)("stackable", Stackable)("active", Active);
  Wire{f}("published", Published);
}

void AttributeConfiguration::Describe(Fields& f) {
  Wire{f}("name", Name)("type", Type)("defaultValue", DefaultValue)("published", Published);
}

void AttributeBundleTemplate::Describe(Fields& f) {
  Wire{f}("name", Name)("templateAttributes", TemplateAttributes, kSingleOrArray | kKeepOnNull);
  // The flags end with the itemAttributes call and do not carry over to published.
  Wire{f}("itemAttributes", ItemAttributes, kSingleOrArray | kKeepOnNull)("published", Published);
}

void InventoryTemplatesResponse::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("itemTemplates", ItemTemplates, kSingleOrArray | kKeepOnNull);
  Wire{f}("attributeBundleTemplates", AttributeBundleTemplates, kSingleOrArray | kKeepOnNull);
}

void ItemAttributeUpdate::Describe(Fields& f) {
  Wire{f}("name", Name);
  // Passed to the visitor directly, because Wire would apply its own handling of empty values. An
  // update that sets an attribute to an empty text has to keep its value, or it would name an
  // attribute without saying what to set it to.
  f("value", Value);  // sent even when empty
}

void AttributeBundleUpdate::Describe(Fields& f) {
  Wire{f}("name", Name)("attributeUpdates", AttributeUpdates);
}

void AddItemRequestParameters::Describe(Fields& f) {
  // The keys differ from those of RequestAddItem, which has "itemIds" and "attributeBundleUpdates"
  // for members of the same types, so the two Describe bodies cannot be merged as they stand.
  Wire{f}("templateName", TemplateName)("quantity", Quantity)("itemUuids", ItemUuids);
  Wire{f}("attributeBundleItems", AttributeBundleItems);
}

void InventoryRequests::RequestGetInventory::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("inventoryIdentifier", InventoryIdentifier);
}

void InventoryRequests::RequestAddItem::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("templateName", TemplateName)("quantity", Quantity);
  Wire{f}("inventoryIdentifier", InventoryIdentifier)("itemIds", ItemIds);
  Wire{f}("attributeBundleUpdates", AttributeBundleUpdates);
}

void InventoryRequests::RequestAddItems::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("inventoryIdentifier", InventoryIdentifier)("itemAdditions", ItemAdditions);
}

void InventoryRequests::RequestUseItem::Describe(Fields& f) {
  Request::Describe(f);
  // Both ways of naming the item are described; nothing here checks that just one of them is
  // filled in.
  Wire{f}("itemId", ItemId)("templateName", TemplateName)("quantity", Quantity);
  Wire{f}("inventoryIdentifier", InventoryIdentifier);
}

void InventoryRequests::RequestDropItem::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("itemId", ItemId)("quantity", Quantity)("inventoryIdentifier", InventoryIdentifier);
}

void InventoryRequests::RequestUpdateItemAttributes::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("itemId", ItemId)("attributeBundleUpdates", AttributeBundleUpdates);
  Wire{f}("inventoryIdentifier", InventoryIdentifier);
}

}  // namespace tessary::orbell
