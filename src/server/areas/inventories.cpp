// Item inventories: the templates of content/commerce/items.json, the players' items, and the four
// ways to use one. An item lives for its template's duration from its creation, so that a change
// of the template moves its end; an expired item is gone before any request sees it.
#include "server/areas/inventories.h"

#include <algorithm>
#include <cmath>

#include "backend/connector/errors.h"
#include "backend/connector/records/inventory_records.h"
#include "platform/core/math/rounding.h"
#include "platform/core/random/guid.h"
#include "platform/core/text/numbers.h"
#include "server/areas/areas.h"
#include "server/areas/wallets.h"

namespace tessary::server {
namespace {

using namespace orbell;
using namespace orbell::InventoryRequests;

// Keeps players' items in SQL rows and changes them by the rules of their templates. Route first
// deletes what has expired; a handler then checks the inventory's owner with NamespaceOf, a
// changing one asks FirstTime whether the request is new, and the answer is the inventory as it
// now stands. Rows become StoredItems in StoredOf, are changed in memory by Apply or Lower, and go
// back through Store. The tables are the only state kept between requests: items, and the ids of
// requests already made. The script runs at each start, so its statements must bear repeating.
constexpr Sql kSchema = R"(
  CREATE TABLE IF NOT EXISTS inventory_items(
    user_id INTEGER REFERENCES accounts(id) ON DELETE CASCADE, id TEXT, namespace TEXT,
    template TEXT, quantity INTEGER NOT NULL CHECK(quantity > 0), created_at INTEGER NOT NULL,
    attributes TEXT, PRIMARY KEY(user_id, id));
  CREATE INDEX IF NOT EXISTS inventory_items_by_owner ON inventory_items(user_id, namespace);
  CREATE TABLE IF NOT EXISTS inventory_requests(
    user_id INTEGER REFERENCES accounts(id) ON DELETE CASCADE, request_id TEXT,
    PRIMARY KEY(user_id, request_id));
)";

constexpr std::string_view kUser = "user";
constexpr std::string_view kLastEmptied = "last_emptied";
// These two names each serve twice: as a template's action type, which Use compares, and as the
// attribute bundle that holds the numbers for that action.
constexpr std::string_view kRegenBundle = "claim_currency_regen";
constexpr std::string_view kClaimBundle = "claim_currency";
constexpr std::int64_t kMillisecondsPerMinute = 60'000;
// What one player may hold: items that do not stack each count, and the inventories they lie in.
constexpr std::int64_t kMostItems = 2'000;
constexpr std::int64_t kMostInventories = 16;
// The limit on the entries of one RequestAddItems. Each entry has a quantity of its own, which
// RequireRoom bounds.
constexpr std::int64_t kMostAdditions = 100;

std::int64_t MillisecondsOf(DateTime time) { return time.ToUnixMilliseconds(); }

// Read once for each version of the content.
std::shared_ptr<const InventoryTemplatesResponse> Templates(Content& content) {
  return content.Kept<InventoryTemplatesResponse>("inventory templates", [&content] {
    return content.Read<InventoryTemplatesResponse>("commerce/items.json");
  });
}

// An inactive template is refused like an unknown one, so its items can be neither added, used nor
// updated, though they can still be listed and dropped. The result is a copy, so it does not
// depend on the shared list staying alive.
ItemTemplate FindTemplate(Call& call, std::string_view name) {
  const auto templates = Templates(call.Content);
  for (const ItemTemplate& found : templates->ItemTemplates) {
    if (found.Name == name && found.Active) return found;
  }
  throw Refusal(ServerError::kEntityNotFound, fmt::format("There is no item template {}", name));
}

// The pointer leads into itemTemplate and is good only while that lives. Only TemplateAttributes
// are looked at, the values that belong to the template and not to a single item.
const std::string* TemplateValue(const ItemTemplate& itemTemplate, std::string_view bundle,
                                 std::string_view name) {
  for (const TemplateAttributeBundle& group : itemTemplate.AttributeBundles) {
    if (group.Name != bundle) continue;
    for (const ItemAttribute& attribute : group.TemplateAttributes) {
      if (attribute.Name == name) return &attribute.Value;
    }
  }
  return nullptr;
}

// A value that is absent and one that does not read as a whole number are refused alike, so
// callers get a usable number or do not go on.
std::int64_t TemplateNumber(const ItemTemplate& itemTemplate, std::string_view bundle,
                            std::string_view name) {
  const std::string* text = TemplateValue(itemTemplate, bundle, name);
  const auto number = text ? TryParseNumber<std::int64_t>(*text) : std::nullopt;
  if (!number) {
    throw Refusal("required attributes missing",
                  fmt::format("{} has no {}.{}", itemTemplate.Name, bundle, name));
  }
  return *number;
}

// False for a change that was made before, whose answer never arrived.
bool FirstTime(Call& call) {
  const std::string id = call.Track("inventory_request_id");
  // A request without an id always counts as new. Otherwise the primary key decides: the first
  // insert changes one row, and a repeat conflicts and changes none. Handlers answer a repeat with
  // the current inventory, so using up the last item twice under one id does not end in "item not
  // found".
  return id.empty() ||
         call.Db.Execute("INSERT INTO inventory_requests VALUES(?, ?) ON CONFLICT DO NOTHING",
                         {call.UserId, id}) > 0;
}

// An inventory is its owner's alone.
std::string NamespaceOf(Call& call, const std::optional<InventoryIdentifier>& identifier) {
  if (!identifier) return std::string(kDefaultInventory);
  if (identifier->OwnerType != kUser || identifier->OwnerId != std::to_string(call.UserId))
    throw Refusal(ServerError::kWrongUser, "That inventory is another's");
  if (identifier->Namespace.empty()) throw Refusal("bad request", "The inventory has no name");
  return identifier->Namespace;
}

// An item with the two columns that its record does not show the client, but that Store needs to
// write a new row.
struct StoredItem {
  InventoryItem Record;
  std::string Namespace;
  std::int64_t CreatedAt = 0;
};

// Unlike FindTemplate this ignores Active, so the items of a withdrawn template still show their
// end, as DropExpired still removes them. Nullopt stands both for an unknown template and for one
// without a duration.
std::optional<std::int64_t> DurationOf(Content& content, std::string_view templateName) {
  const auto templates = Templates(content);
  for (const ItemTemplate& found : templates->ItemTemplates) {
    if (found.Name == templateName) return found.ExpirationDurationMs;
  }
  return std::nullopt;
}

// Ids are kept in one form, so that any form of one finds it.
std::string CanonicalId(std::string_view id) {
  const auto guid = Guid::TryParse(id);
  if (!guid) throw Refusal("bad request", "An item id is no GUID");
  return guid->ToString();
}

// Columns are read by position, so the SELECT of each caller must keep the order id, namespace,
// template, quantity, created_at, attributes.
StoredItem StoredOf(Call& call, const Row& row) {
  InventoryItem record{
      .Id = row[0].Text(),
      .TemplateName = row[2].Text(),
      .AttributeBundles = FromJsonText<std::vector<AttributeBundle>>(row[5].Text()),
      .Quantity = static_cast<int>(row[3].Int())};
  const std::int64_t createdAt = row[4].Int();
  // The end is worked out at each reading and has no column. An item created at 1,000 with a
  // duration of 500 ends at 1,500; if the template's duration becomes 800, the same row ends at
  // 1,800.
  if (const auto duration = DurationOf(call.Content, record.TemplateName))
    record.ExpiresAtUtcMs = createdAt + *duration;
  return StoredItem{std::move(record), row[1].Text(), createdAt};
}

// A name under which nothing lies gives an empty inventory, not a refusal. Items come in the order
// of their first insertion, which later updates leave as it is.
InventoryResponse InventoryOf(Call& call, const std::string& inventoryNamespace) {
  Inventory inventory{.Identifier = {.OwnerType = std::string(kUser),
                                     .OwnerId = std::to_string(call.UserId),
                                     .Namespace = inventoryNamespace}};
  for (const Row& row : call.Db.Query(
           "SELECT id, namespace, template, quantity, created_at, attributes FROM inventory_items "
           "WHERE user_id = ? AND namespace = ? ORDER BY rowid",
           {call.UserId, inventoryNamespace})) {
    inventory.Items.push_back(StoredOf(call, row).Record);
  }
  return {.Inventory = std::move(inventory)};
}

// Looks through all of the player's inventories, so the item may lie in another than the request
// named; handlers then answer with the item's own Namespace. An id that is no GUID is refused,
// while an unknown one gives nullopt.
std::optional<StoredItem> FindItem(Call& call, const std::string& id) {
  const auto rows = call.Db.Query(
      "SELECT id, namespace, template, quantity, created_at, attributes FROM inventory_items "
      "WHERE user_id = ? AND id = ?",
      {call.UserId, CanonicalId(id)});
  return rows.empty() ? std::nullopt : std::optional(StoredOf(call, rows.front()));
}

// Inserts a new item, or for a held id changes only quantity and attributes. Namespace, template
// and created_at keep their first values, so a stack that grows stays where it began and ends no
// later.
void Store(Call& call, const StoredItem& item) {
  const auto& record = item.Record;
  call.Db.Execute(
      "INSERT INTO inventory_items VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT(user_id, id) DO "
      "UPDATE "
      "SET quantity = ?5, attributes = ?7",
      {call.UserId, CanonicalId(record.Id), item.Namespace, record.TemplateName, record.Quantity,
       item.CreatedAt, ToJsonText(record.AttributeBundles)});
}

void Lower(Call& call, const StoredItem& item, std::int64_t quantity) {
  if (quantity < 1 || quantity > item.Record.Quantity)
    throw Refusal("not enough quantity", "The item is not held that often");
  // The last of an item must be a deletion, since the table's CHECK allows no quantity of 0.
  // Taking 2 from 5 stores 3; taking 5 from 5 removes the row.
  if (quantity == item.Record.Quantity) {
    call.Db.Execute("DELETE FROM inventory_items WHERE user_id = ? AND id = ?",
                    {call.UserId, item.Record.Id});
    return;
  }
  StoredItem lowered = item;
  lowered.Record.Quantity -= static_cast<int>(quantity);
  Store(call, lowered);
}

// Finds the bundle or appends an empty one. The reference points into the item's vector, and a
// later append may move its elements, so it must not be kept across another call.
AttributeBundle& BundleOf(InventoryItem& item, const std::string& name) {
  const auto found = std::ranges::find(item.AttributeBundles, name, &AttributeBundle::Name);
  return found != item.AttributeBundles.end() ? *found : item.AttributeBundles.emplace_back(name);
}

// Only what the template declares may be set, and a number must read as one.
void Apply(const ItemTemplate& itemTemplate, InventoryItem& item,
           const std::vector<AttributeBundleUpdate>& updates) {
  for (const AttributeBundleUpdate& update : updates) {
    const auto group = std::ranges::find(itemTemplate.AttributeBundles, update.Name,
                                         &TemplateAttributeBundle::Name);
    for (const ItemAttributeUpdate& change : update.AttributeUpdates) {
      // Only the group's ItemAttributes count as declared. A TemplateAttribute such as max_amount
      // is not found here, so an update cannot set it.
      const ItemAttribute* declared = nullptr;
      if (group != itemTemplate.AttributeBundles.end()) {
        const auto found =
            std::ranges::find(group->ItemAttributes, change.Name, &ItemAttribute::Name);
        if (found != group->ItemAttributes.end()) declared = &*found;
      }
      if (!declared) {
        throw Refusal(
            "attribute not found",
            fmt::format("{} has no attribute {}.{}", itemTemplate.Name, update.Name, change.Name));
      }
      const bool whole =
          declared->Type == "integer" || declared->Type == "long" || declared->Type == "timestamp";
      // An empty value passes for these types, while "12x" is refused. Values of other types are
      // taken as they come.
      if (whole && !change.Value.empty() && !TryParseNumber<std::int64_t>(change.Value))
        throw Refusal("bad request", "That is no value of the attribute");
      AttributeBundle& bundle = BundleOf(item, update.Name);
      const auto kept = std::ranges::find(bundle.Attributes, change.Name, &ItemAttribute::Name);
      if (kept == bundle.Attributes.end()) {
        // The type comes from the template, not from the update. An attribute that the item
        // already has keeps its type and takes the new value only.
        bundle.Attributes.push_back({change.Name, declared->Type, change.Value});
      } else {
        kept->Value = change.Value;
      }
    }
  }
}

// Builds the item in memory only, with the template's item attributes as its starting values. Of
// the times set here, ExpiresAtUtcMs is not stored: Store writes the creation time, and StoredOf
// derives the end from it again.
InventoryItem NewItem(Call& call, const ItemTemplate& itemTemplate, std::string id,
                      std::int64_t quantity) {
  InventoryItem item{.Id = CanonicalId(id),
                     .TemplateName = itemTemplate.Name,
                     .Quantity = static_cast<int>(quantity)};
  for (const TemplateAttributeBundle& group : itemTemplate.AttributeBundles) {
    if (group.ItemAttributes.empty()) continue;
    AttributeBundle& bundle = item.AttributeBundles.emplace_back(group.Name);
    for (ItemAttribute attribute : group.ItemAttributes) {
      // The regeneration counts from the item's creation, whatever value the template gives for
      // last_emptied.
      if (group.Name == kRegenBundle && attribute.Name == kLastEmptied)
        attribute.Value = std::to_string(MillisecondsOf(call.Now));
      bundle.Attributes.push_back(std::move(attribute));
    }
  }
  if (itemTemplate.ExpirationDurationMs)
    item.ExpiresAtUtcMs = MillisecondsOf(call.Now) + *itemTemplate.ExpirationDurationMs;
  return item;
}

// Refused before anything is made: so many more items would be more than a player may hold.
void RequireRoom(Call& call, const std::string& inventoryNamespace, std::int64_t more) {
  const std::int64_t held =
      call.Db.QueryValue("SELECT COUNT(*) FROM inventory_items WHERE user_id = ?", {call.UserId})
          ->Int();
  // With 1,990 items held, 10 more pass and 11 are refused. A stack counts as one item, whatever
  // its quantity.
  if (more > kMostItems - held) {
    throw Refusal("bad request", fmt::format("A player holds {} items at most", kMostItems));
  }
  const bool newInventory =
      !call.Db.Exists("SELECT 1 FROM inventory_items WHERE user_id = ? AND namespace = ?",
                      {call.UserId, inventoryNamespace});
  // The limit matters only when the name is new to the player: with 16 inventories in use, adding
  // to one of them still works. An inventory exists only through its rows, so one that has been
  // emptied no longer counts.
  if (newInventory &&
      call.Db.QueryValue("SELECT COUNT(DISTINCT namespace) FROM inventory_items WHERE user_id = ?",
                         {call.UserId})
              ->Int() >= kMostInventories) {
    throw Refusal("bad request",
                  fmt::format("A player keeps {} inventories at most", kMostInventories));
  }
}

// Grows the player's stack if the template stacks and one is held, and makes new rows otherwise.
// The template is looked up first, so an unknown one is refused even for a quantity of 0, which
// then adds nothing.
void Add(Call& call, const std::string& inventoryNamespace, const std::string& templateName,
         std::int64_t quantity, const std::vector<std::string>& itemIds,
         const std::vector<AttributeBundleUpdate>& updates) {
  const ItemTemplate itemTemplate = FindTemplate(call, templateName);
  if (quantity < 0 || quantity > std::numeric_limits<std::int32_t>::max())
    throw Refusal("bad request", "That is no quantity of items");
  if (quantity == 0) return;
  // Called only for its refusal: a malformed id anywhere in the list, even one that would go
  // unused, stops the addition before a row is written.
  for (const std::string& id : itemIds) CanonicalId(id);
  // A player holds one stack of a template, in whichever inventory it began.
  if (itemTemplate.Stackable) {
    // The requested inventory plays no part in this search. If a stack is found, it grows where it
    // lies, and itemIds and inventoryNamespace go unused.
    const auto stack = call.Db.QueryValue(
        "SELECT id FROM inventory_items WHERE user_id = ? AND template = ? ORDER BY rowid LIMIT 1",
        {call.UserId, templateName});
    if (stack) {
      StoredItem grown = *FindItem(call, stack->Text());
      // Summed in 64 bits, as the quantity is an int in the record: a stack of 2,147,483,647
      // cannot take even one more.
      if (std::int64_t{grown.Record.Quantity} + quantity > std::numeric_limits<std::int32_t>::max())
        throw Refusal("bad request", "The stack cannot grow that much");
      grown.Record.Quantity += static_cast<int>(quantity);
      Apply(itemTemplate, grown.Record, updates);
      return Store(call, grown);
    }
  }
  // Five of a template that stacks make one row of quantity 5; five of one that does not make five
  // rows of quantity 1.
  const std::int64_t count = itemTemplate.Stackable ? 1 : quantity;
  RequireRoom(call, inventoryNamespace, count);
  for (std::int64_t i = 0; i < count; ++i) {
    // The given ids are used in order and new ones fill the rest: a quantity of 3 with one id
    // makes one item under that id and two under fresh GUIDs.
    const std::string id = i < std::ssize(itemIds) ? itemIds[i] : Guid::NewGuid().ToString();
    if (FindItem(call, id)) continue;  // Sent before, with its answer lost.
    InventoryItem item = NewItem(call, itemTemplate, id, itemTemplate.Stackable ? quantity : 1);
    Apply(itemTemplate, item, updates);
    Store(call, {std::move(item), inventoryNamespace, MillisecondsOf(call.Now)});
  }
}

StoredItem ItemToUse(Call& call, const RequestUseItem& request,
                     const std::string& inventoryNamespace) {
  // An item id decides alone: if it is not held, the template name is not tried instead. The id is
  // looked for in all inventories, but a template name only in the requested one, where the oldest
  // item is taken.
  if (!request.ItemId.empty()) {
    if (auto item = FindItem(call, request.ItemId)) return *item;
  } else if (!request.TemplateName.empty()) {
    const auto first = call.Db.QueryValue(
        "SELECT id FROM inventory_items WHERE user_id = ? AND namespace = ? AND template = ? ORDER "
        "BY rowid "
        "LIMIT 1",
        {call.UserId, inventoryNamespace, request.TemplateName});
    if (first) return *FindItem(call, first->Text());
  }
  throw Refusal("item not found", "The player holds no such item");
}

std::int64_t RegenAmount(const Call& call, const ItemTemplate& itemTemplate,
                         const InventoryItem& item) {
  std::optional<std::int64_t> lastEmptied;
  for (const AttributeBundle& bundle : item.AttributeBundles) {
    for (const ItemAttribute& attribute : bundle.Attributes) {
      if (bundle.Name == kRegenBundle && attribute.Name == kLastEmptied)
        lastEmptied = TryParseNumber<std::int64_t>(attribute.Value);
    }
  }
  // Refuses both a missing last_emptied and one that does not read as a number. Use relies on this
  // to find an attribute that it can set anew after the payment.
  if (!lastEmptied) throw Refusal("required attributes missing", "The claim was never emptied");
  // Part minutes round to the nearest, and halves to the even number: 90 seconds are 1.5 and count
  // as 2, and 150 seconds are 2.5 and also count as 2. A last_emptied in the future gives a
  // negative number, which counts as 0 below.
  const double minutes = RoundHalfToEven(
      static_cast<double>(MillisecondsOf(call.Now) - *lastEmptied) / kMillisecondsPerMinute);
  const double amount = std::max(0.0, minutes) * static_cast<double>(TemplateNumber(
                                                     itemTemplate, kRegenBundle, "regen_rate"));
  // With a regen_rate of 10 and a max_amount of 50, 3 minutes give 30 and 10 minutes give 50. The
  // cap is applied to the doubles, so that a very large product is cut down before it becomes an
  // integer.
  return static_cast<std::int64_t>(std::min(
      amount, static_cast<double>(TemplateNumber(itemTemplate, kRegenBundle, "max_amount"))));
}

// Does what the template's ActionType says. Only "consume" and the plain currency claim use the
// item up; a regenerating claim keeps it and restarts its clock, and "no_action" changes nothing.
InventoryResponse Use(Call& call, const RequestUseItem& request) {
  const std::string inventoryNamespace = NamespaceOf(call, request.InventoryIdentifier);
  if (!FirstTime(call)) return InventoryOf(call, inventoryNamespace);
  const StoredItem item = ItemToUse(call, request, inventoryNamespace);
  const ItemTemplate itemTemplate = FindTemplate(call, item.Record.TemplateName);
  // The same range that Lower demands, checked before any action, so that Lower cannot refuse once
  // the currency has been paid. It also holds for the actions that do not lower the quantity.
  if (request.Quantity < 1 || request.Quantity > item.Record.Quantity)
    throw Refusal("not enough quantity", "The item is not held that often");

  const std::string& action = itemTemplate.ActionType;
  if (action == "consume") {
    Lower(call, item, request.Quantity);
  } else if (action == kClaimBundle) {
    const std::int64_t amount = TemplateNumber(itemTemplate, kClaimBundle, "amount");
    // The claim pays for each one used: an amount of 50 with a quantity of 3 changes the balance
    // by 150 and takes 3 from the item.
    ChangeBalance(call, static_cast<int>(TemplateNumber(itemTemplate, kClaimBundle, "currency_id")),
                  amount * request.Quantity);
    Lower(call, item, request.Quantity);
  } else if (action == kRegenBundle) {
    // Pays what has built up since last_emptied, once, whatever the quantity of the request. The
    // amount must be worked out before the loop below sets that time to now.
    ChangeBalance(call, static_cast<int>(TemplateNumber(itemTemplate, kRegenBundle, "currency_id")),
                  RegenAmount(call, itemTemplate, item.Record));
    StoredItem emptied = item;
    for (AttributeBundle& bundle : emptied.Record.AttributeBundles) {
      for (ItemAttribute& attribute : bundle.Attributes) {
        if (bundle.Name == kRegenBundle && attribute.Name == kLastEmptied)
          attribute.Value = std::to_string(MillisecondsOf(call.Now));
      }
    }
    Store(call, emptied);
  } else if (action != "no_action") {
    throw Refusal("use action not supported", "That item cannot be used");
  }
  // The item's own inventory, which may be another than the requested one when the item was found
  // by its id.
  return InventoryOf(call, item.Namespace);
}

// Goes by template, since the duration stands there and not in the rows. Inactive templates are
// included; items whose template has no duration, or is no longer in the content, stay.
void DropExpired(Call& call) {
  const auto templates = Templates(call.Content);
  for (const ItemTemplate& itemTemplate : templates->ItemTemplates) {
    if (!itemTemplate.ExpirationDurationMs) continue;
    // Both statements below bind these values by position, so their placeholders must keep this
    // order: user, template, duration, now. An item goes at the very millisecond that
    // ExpiresAtUtcMs names: created at 1,000 with a duration of 500, it is gone at 1,500.
    const Database::Values expired = {call.UserId, itemTemplate.Name,
                                      *itemTemplate.ExpirationDurationMs, MillisecondsOf(call.Now)};
    // Looked for first: a deletion writes even when it finds nothing, and a request that only
    // reads then waits for the right to write.
    if (!call.Db.Exists("SELECT 1 FROM inventory_items WHERE user_id = ? AND template = ? AND "
                        "created_at + ? <= ? LIMIT 1",
                        expired))
      continue;
    call.Db.Execute(
        "DELETE FROM inventory_items WHERE user_id = ? AND template = ? AND created_at + ? <= ?",
        expired);
  }
}

// Each handler sees the inventories without what has expired.
template <class Request, class Handler>
void Route(Api& api, Handler handler) {
  // Handlers registered through this may take every row they find as unexpired. One registered
  // with api.Route directly would have to call DropExpired itself.
  api.Route<Request>([handler = std::move(handler)](Call& call, const Request& request) {
    DropExpired(call);
    return handler(call, request);
  });
}

}  // namespace

// The way in for callers that already have a Call. It does not pass through Route, so it drops the
// expired items itself; otherwise Add could grow a stack that is already over. It asks neither
// NamespaceOf nor FirstTime, so the caller answers for the inventory's name and for not repeating
// the call.
void AddItems(Call& call, const std::string& inventoryNamespace, const std::string& templateName,
              std::int64_t quantity, const std::vector<std::string>& itemIds) {
  DropExpired(call);
  Add(call, inventoryNamespace, templateName, quantity, itemIds, {});
}

void AddInventories(Api& api) {
  api.Db().RunScript(kSchema);
  Route<RequestListTemplates>(
      api, [](Call& call, const RequestListTemplates&) { return *Templates(call.Content); });
  Route<RequestGetInventory>(api, [](Call& call, const RequestGetInventory& request) {
    return InventoryOf(call, NamespaceOf(call, request.InventoryIdentifier));
  });
  Route<RequestAddItem>(api, [](Call& call, const RequestAddItem& request) {
    const std::string inventoryNamespace = NamespaceOf(call, request.InventoryIdentifier);
    if (FirstTime(call)) {
      Add(call, inventoryNamespace, request.TemplateName, request.Quantity, request.ItemIds,
          request.AttributeBundleUpdates);
    }
    return InventoryOf(call, inventoryNamespace);
  });
  Route<RequestAddItems>(api, [](Call& call, const RequestAddItems& request) {
    const std::string inventoryNamespace = NamespaceOf(call, request.InventoryIdentifier);
    if (!FirstTime(call)) return InventoryOf(call, inventoryNamespace);
    if (std::ssize(request.ItemAdditions) > kMostAdditions)
      throw Refusal("bad request", fmt::format("{} additions at most", kMostAdditions));
    // Each addition sees the rows of those before it, so two entries for one stackable template
    // end in one stack, and the limits of RequireRoom hold for the request as a whole.
    for (const AddItemRequestParameters& addition : request.ItemAdditions) {
      Add(call, inventoryNamespace, addition.TemplateName, addition.Quantity, addition.ItemUuids,
          addition.AttributeBundleItems);
    }
    return InventoryOf(call, inventoryNamespace);
  });
  Route<RequestUseItem>(api, Use);
  // Dropping needs no template, so an item can be thrown away even when its template is inactive
  // or gone.
  Route<RequestDropItem>(api, [](Call& call, const RequestDropItem& request) {
    const std::string inventoryNamespace = NamespaceOf(call, request.InventoryIdentifier);
    if (!FirstTime(call)) return InventoryOf(call, inventoryNamespace);
    const auto item = FindItem(call, request.ItemId);
    if (!item) throw Refusal("item not found", "The player holds no such item");
    Lower(call, *item, request.Quantity);
    return InventoryOf(call, item->Namespace);
  });
  Route<RequestUpdateItemAttributes>(
      api, [](Call& call, const RequestUpdateItemAttributes& request) {
        const std::string inventoryNamespace = NamespaceOf(call, request.InventoryIdentifier);
        if (!FirstTime(call)) return InventoryOf(call, inventoryNamespace);
        auto item = FindItem(call, request.ItemId);
        if (!item) throw Refusal("item not found", "The player holds no such item");
        // Apply changes only the copy in memory. If it refuses one of the updates, Store is not
        // reached and the row keeps all its old attributes.
        Apply(FindTemplate(call, item->Record.TemplateName), item->Record,
              request.AttributeBundleUpdates);
        Store(call, *item);
        return InventoryOf(call, item->Namespace);
      });
}

}  // namespace tessary::server
