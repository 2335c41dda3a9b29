// Item inventories and their templates. The client also keeps and stores inventories in this form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/connector/records/request.h"

namespace tessary::orbell {

struct InventoryIdentifier {
  std::string OwnerType;
  std::string OwnerId;
  std::string Namespace;

  // Compares all three strings exactly, case included, and would take in a new member by itself.
  // Owner "user" with id "42" and namespace "main" differs from the same owner with namespace
  // "shop".
  bool operator==(const InventoryIdentifier&) const = default;
  void Describe(Fields& f);
};

struct ItemAttribute {
  std::string Name;
  std::string Type;
  std::string Value;
  void Describe(Fields& f);
};

// Attributes are grouped under a bundle name, so an attribute is found by two names, first the
// bundle's and then its own.
struct AttributeBundle {
  std::string Name;
  std::vector<ItemAttribute> Attributes;
  void Describe(Fields& f);
};

struct InventoryItem {
  std::string Id;
  std::string TemplateName;
  std::vector<AttributeBundle> AttributeBundles;
  // A point in time, in milliseconds. Empty means that no expiry is given, which a 0 would confuse
  // with the start of the epoch.
  std::optional<std::int64_t> ExpiresAtUtcMs;
  int Quantity = 0;
  void Describe(Fields& f);
};

struct Inventory {
  InventoryIdentifier Identifier;
  std::vector<InventoryItem> Items;
  void Describe(Fields& f);
};

struct InventoryResponse : Response {
  // Empty when the answer brings no inventory, so a caller has to test it before use; that is
  // different from an inventory whose Items is empty.
  std::optional<orbell::Inventory> Inventory;
  void Describe(Fields& f);
};

// The bundle as it appears inside an ItemTemplate, with actual values in its attributes.
// AttributeBundleTemplate has a similar name but holds definitions with default values.
struct TemplateAttributeBundle {
  std::string Name;
  std::vector<ItemAttribute> TemplateAttributes;
  std::vector<ItemAttribute> ItemAttributes;
  void Describe(Fields& f);
};

struct ItemTemplate {
  std::string Name;
  std::string ActionType;
  std::vector<TemplateAttributeBundle> AttributeBundles;
  // A length of time, where InventoryItem::ExpiresAtUtcMs is a moment: 60000 here means one
  // minute. The two must not be compared or copied into each other.
  std::optional<std::int64_t> ExpirationDurationMs;
  bool Stackable = false;
  bool Active = false;
  bool Published = false;
  void Describe(Fields& f);
};

struct AttributeConfiguration {
  std::string Name;
  std::string Type;
  std::string DefaultValue;
  bool Published = false;
  void Describe(Fields& f);
};

// Defines a bundle by name, with the type and default value of each attribute. It has its own
// Published, apart from the one in each AttributeConfiguration, so the two can differ.
struct AttributeBundleTemplate {
  std::string Name;
  std::vector<AttributeConfiguration> TemplateAttributes;
  std::vector<AttributeConfiguration> ItemAttributes;
  bool Published = false;
  void Describe(Fields& f);
};

struct InventoryTemplatesResponse : Response {
  std::vector<ItemTemplate> ItemTemplates;
  std::vector<AttributeBundleTemplate> AttributeBundleTemplates;
  void Describe(Fields& f);
};

struct ItemAttributeUpdate {
  std::string Name;
  // Only the text is sent, with no type beside it, although ItemAttribute has one.
  std::string Value;
  void Describe(Fields& f);
};

struct AttributeBundleUpdate {
  std::string Name;
  std::vector<ItemAttributeUpdate> AttributeUpdates;
  void Describe(Fields& f);
};

struct AddItemRequestParameters {
  std::string TemplateName;
  // 64 bits wide, as in the requests below, whereas InventoryItem::Quantity is an int; a value
  // taken from here into an item is narrowed. It starts at 0, so the caller has to set it.
  std::int64_t Quantity = 0;
  std::vector<std::string> ItemUuids;
  std::vector<AttributeBundleUpdate> AttributeBundleItems;
  void Describe(Fields& f);
};

namespace InventoryRequests {

struct RequestGetInventory : Request<InventoryResponse> {
  static constexpr APIAttribute kApi{
      .Uri = "inventory/getInventory",
      .QueueId = "inventory",
      .Description = "Fetches the requested inventory if access is allowed."};
  // Optional in this request alone; the requests that change an inventory hold the identifier by
  // value. orbell:: is needed because the member has the name of its type.
  std::optional<orbell::InventoryIdentifier> InventoryIdentifier;
  void Describe(Fields& f);
};

struct RequestAddItem : Request<InventoryResponse> {
  // Persisted is set on each request here that changes an inventory and left at its default on the
  // two that only read, getInventory and listTemplates.
  static constexpr APIAttribute kApi{.Uri = "inventory/addItem",
                                     .QueueId = "inventory",
                                     .Persisted = true,
                                     .Description = "Adds an item to the specified inventory."};
  std::string TemplateName;
  std::int64_t Quantity = 0;
  orbell::InventoryIdentifier InventoryIdentifier;
  std::vector<std::string> ItemIds;
  std::vector<AttributeBundleUpdate> AttributeBundleUpdates;
  void Describe(Fields& f);
};

struct RequestAddItems : Request<InventoryResponse> {
  static constexpr APIAttribute kApi{
      .Uri = "inventory/addItems",
      .QueueId = "inventory",
      .Persisted = true,
      .Description = "Adds one or multiple items to the specified inventory."};
  orbell::InventoryIdentifier InventoryIdentifier;
  // One identifier serves the whole request, so all additions go to the same inventory; another
  // inventory needs another request.
  std::vector<AddItemRequestParameters> ItemAdditions;
  void Describe(Fields& f);
};

// Names the item either by its id or by its template.
struct RequestUseItem : Request<InventoryResponse> {
  static constexpr APIAttribute kApi{.Uri = "inventory/useItem",
                                     .QueueId = "inventory",
                                     .Persisted = true,
                                     .Description =
                                         "Use an item in the specified inventory, will throw "
                                         "errors if it doesn't contain the item."};
  // Left empty when the template names the item. The drop and update requests below have no
  // TemplateName and depend on the id.
  std::string ItemId;
  std::string TemplateName;
  std::int64_t Quantity = 0;
  orbell::InventoryIdentifier InventoryIdentifier;
  void Describe(Fields& f);
};

struct RequestDropItem : Request<InventoryResponse> {
  static constexpr APIAttribute kApi{.Uri = "inventory/dropItem",
                                     .QueueId = "inventory",
                                     .Persisted = true,
                                     .Description =
                                         "Drop/remove an item from the inventory. Will throw an "
                                         "error if inventory does not contain the item."};
  std::string ItemId;
  // Says how many to remove and starts at 0, so leaving it unset does not ask for the whole stack.
  std::int64_t Quantity = 0;
  orbell::InventoryIdentifier InventoryIdentifier;
  void Describe(Fields& f);
};

struct RequestUpdateItemAttributes : Request<InventoryResponse> {
  static constexpr APIAttribute kApi{
      .Uri = "inventory/updateItemAttributes",
      .QueueId = "inventory",
      .Persisted = true,
      .Description =
          "Set/update attributes on an item in the inventory. Will throw an error if names collide "
          "with server defined attributes."};
  std::string ItemId;
  // Grouped by bundle like the item's own attributes, so one request can change several attributes
  // in several bundles of a single item.
  std::vector<AttributeBundleUpdate> AttributeBundleUpdates;
  orbell::InventoryIdentifier InventoryIdentifier;
  void Describe(Fields& f);
};

// Takes no inventory identifier and adds no fields, so the Describe of Request serves. The answer
// brings item templates and bundle templates together.
struct RequestListTemplates : Request<InventoryTemplatesResponse> {
  static constexpr APIAttribute kApi{.Uri = "inventory/listTemplates", .QueueId = "inventory"};
};

}  // namespace InventoryRequests

}  // namespace tessary::orbell
