// Purchases, and the products that players own. Price and goods are the catalogue's, whatever the
// request says of them. A purchase is applied once, however often it is sent.
#include <algorithm>

#include "backend/connector/errors.h"
#include "platform/services/store/test_receipt.h"
#include "server/areas/accounts.h"
#include "server/areas/areas.h"
#include "server/areas/catalogue.h"
#include "server/areas/inventories.h"
#include "server/areas/wallets.h"

namespace tessary::server {
namespace {

using namespace orbell;
using Names = std::vector<std::string>;

constexpr std::string_view kPayerTag = "store_payer";

// A receipt outlives its account, so that it cannot be spent again on the next one.
constexpr Sql kSchema = R"(
  CREATE TABLE IF NOT EXISTS purchases(
    user_id INTEGER REFERENCES accounts(id) ON DELETE CASCADE, transaction_id TEXT,
    PRIMARY KEY(user_id, transaction_id));
  CREATE TABLE IF NOT EXISTS receipts(
    transaction_id TEXT PRIMARY KEY, user_id INTEGER REFERENCES accounts(id) ON DELETE SET NULL,
    product TEXT);
  CREATE INDEX IF NOT EXISTS receipts_by_user ON receipts(user_id);
  CREATE TABLE IF NOT EXISTS owned_products(
    user_id INTEGER REFERENCES accounts(id) ON DELETE CASCADE, product TEXT, count INTEGER,
    PRIMARY KEY(user_id, product));
)";

// Keeps every product of two amounts within 64 bits.
int CheckedCount(std::int64_t count) {
  // Zero and negative counts are refused as well, since a negative one would turn a price into a
  // payment to the player. Two counts of at most 2,147,483,647 multiply to about 4.6e18, below the
  // 64-bit limit of about 9.2e18.
  if (count < 1 || !std::in_range<int>(count))
    throw Refusal("bad request", "That is no amount to buy");
  return static_cast<int>(count);
}

// TryUseUp leaves a row behind with count 0, which is hidden here. Sorting by product name gives
// the list a stable order.
std::vector<Item> OwnedBy(Database& db, std::int64_t userId) {
  std::vector<Item> items;
  for (const Row& row : db.Query(
           "SELECT product, count FROM owned_products WHERE user_id = ? AND count > 0 ORDER BY 1",
           {userId})) {
    items.push_back({row[0].Text(), static_cast<int>(row[1].Int())});
  }
  return items;
}

void Keep(Call& call, const CommerceProduct& product, int count) {
  const auto owned =
      call.Db.QueryValue("SELECT count FROM owned_products WHERE user_id = ? AND product = ?",
                         {call.UserId, product.Name});
  // The sum is made in 64 bits and then checked, so a total that no longer fits an int is refused
  // instead of wrapping.
  const int total = CheckedCount(owned.value_or(0).Int() + count);
  // Catches both a second purchase and a first one of two or more. This looks at the total, not at
  // the count just bought.
  if (product.IsOneTimePurchase() && total > 1)
    throw Refusal("already owned", "It is sold only once");
  // Writes the total worked out above, not an increment, so the row must not change between the
  // read and this statement.
  call.Db.Execute(
      "INSERT INTO owned_products VALUES(?, ?, ?) ON CONFLICT(user_id, product) DO UPDATE"
      " SET count = excluded.count",
      {call.UserId, product.Name, total});
}

// The condition and the subtraction are one statement: with 3 owned, using 2 leaves 1, while using
// 4 matches no row and returns false with nothing changed. The count is tested first because
// subtracting a negative one would add products. One-time products cannot be used up.
bool TryUseUp(Call& call, const CommerceProduct& product, int count) {
  return count > 0 && !product.IsOneTimePurchase() &&
         call.Db.Execute(
             "UPDATE owned_products SET count = count - ?3 "
             "WHERE user_id = ?1 AND product = ?2 AND count >= ?3",
             {call.UserId, product.Name, count}) > 0;
}

// A bundle is kept unopened. Items go to the default inventory, under the ids that the player's
// device chose for them where it sent some.
void Grant(Call& call, const CommerceProduct& product, int count,
           const std::vector<std::string>& itemIds = {}) {
  using enum ProductKind;
  if (const auto& deposit = product.WalletAmount)
    ChangeBalance(call, deposit->Currency, deposit->Amount * count);
  if (const auto& item = product.InventoryItemConfig) {
    AddItems(call, std::string(kDefaultInventory), item->TemplateName, item->Amount * count,
             itemIds);
  }
  // Currency and items have been handed over above; only these three kinds also leave a row in
  // owned_products. One product may do several of these things at once.
  const auto kind = static_cast<ProductKind>(product.Type);
  if (kind == OneTime || kind == Consumable || kind == Bundle) Keep(call, product, count);
}

// False for a receipt that this player has been paid for already.
bool Redeem(Call& call, const CommerceProduct& product, const PurchaseTerms& terms) {
  const auto receipt = TestReceipt::Verify(terms.Receipt);
  // The receipt must be for this very product, so one for a cheaper product cannot pay for a
  // dearer one. A receipt covers a single unit; a count of 0 passes, as CountOf reads it as one.
  if (!receipt || receipt->ProductId != product.ForeignId || terms.NumberOfProducts > 1) {
    throw Refusal(ServerError::kInvalidReceipt, "The store did not sell this");
  }
  const auto holder = call.Db.QueryValue("SELECT user_id FROM receipts WHERE transaction_id = ?",
                                         {receipt->TransactionId});
  // Another player's receipt is an error, while the caller's own goes on to the insert, which then
  // adds no row and yields false.
  if (holder && holder->Int() != call.UserId) {
    throw Refusal(ServerError::kInvalidReceipt, "Another player has used this receipt");
  }
  // The insert itself tells a new receipt from a repeated one: one row added means that the goods
  // are still owed.
  return call.Db.Execute("INSERT INTO receipts VALUES(?, ?, ?) ON CONFLICT DO NOTHING",
                         {receipt->TransactionId, call.UserId, product.Name}) > 0;
}

// False for a purchase that was applied before, whose answer never arrived.
bool Pay(Call& call, const CommerceProduct& product, const PurchaseTerms& terms, int count) {
  // A product with a foreign id is paid for in the store, so no wallet is charged for it.
  if (product.HasForeignId()) return Redeem(call, product, terms);
  // Without this, a product that has neither a foreign id nor a price would pass through the loop
  // below uncharged and be given away.
  if (product.Prices.empty()) throw Refusal("not for sale", "It comes only in bundles");

  const std::string id = call.Track("econ_transaction_id");
  // The id is recorded before the wallets are charged, and a repeat stops here with false. The key
  // includes the player, so equal ids from two players do not collide.
  if (!id.empty() && call.Db.Execute("INSERT INTO purchases VALUES(?, ?) ON CONFLICT DO NOTHING",
                                     {call.UserId, id}) == 0) {
    return false;
  }
  // The prices are charged together and are not alternatives: 100 of one currency and 5 of
  // another, bought 3 times, take 300 and 15.
  for (const CommercePrice& price : product.Prices)
    ChangeBalance(call, price.Currency, -price.Amount * count);
  return true;
}

// The older requests leave the count out.
int CountOf(const PurchaseTerms& terms) {
  return terms.NumberOfProducts == 0 ? 1 : CheckedCount(terms.NumberOfProducts);
}

// Payment comes first, and its result decides whether the offer is counted and the goods are
// granted. A repeated purchase skips both but gets the same kind of answer, so a client that
// missed the first one can catch up.
SessionUser Purchase(Call& call, const PurchaseTerms& terms,
                     const std::vector<std::string>& itemIds = {}) {
  const CommerceProduct product = FindProduct(call.Content, terms.Product.Name);
  const int count = CountOf(terms);
  if (Pay(call, product, terms, count)) {
    CountOfferPurchase(call, product, terms.CampaignKey, count);
    Grant(call, product, count, itemIds);
  }
  return SessionUserOf(call, call.UserId);
}

// Lists what opening the bundle yields and changes nothing, so callers run it before they take
// payment or use the bundle up. Blacklisted products are left out without a substitute.
std::vector<ItemWithProduct> ContentsOf(Call& call, const CommerceProduct& bundle, int count,
                                        const Names& blacklist) {
  if (!bundle.IsBundle()) throw Refusal("not a bundle", "The product cannot be opened");
  std::vector<ItemWithProduct> contents;
  for (const auto& [name, amount] : bundle.BundleConfig->BundleEntries) {
    if (std::ranges::count(blacklist, name) > 0) continue;
    // An entry of 10 in 3 bundles becomes 30. The amount is widened to 64 bits before multiplying,
    // so that CheckedCount sees the true product.
    contents.push_back(
        {FindProduct(call.Content, name), CheckedCount(std::int64_t{amount} * count)});
  }
  return contents;
}

// With every wallet, for requests that name none.
WalletAndInventoryUpdateResponse Holdings(Call& call) {
  // WalletsOf takes a list of currency ids, so the ids of the whole catalogue are gathered first.
  std::vector<int> all;
  for (const auto& [name, currency] : ReadCurrencies(call.Content)) all.push_back(currency.Id);
  return {.NewInventory = OwnedBy(call.Db, call.UserId), .NewBalances = WalletsOf(call, all)};
}

// Buys and opens in one step: the parts are granted directly and the bundle itself does not enter
// owned_products. A part that is a bundle in its own right is kept unopened by Grant.
CommerceConsumeBundleResponse PurchaseBundle(
    Call& call, const RequestPurchaseAndConsumeBundleProduct& request) {
  const CommerceProduct bundle = FindProduct(call.Content, request.Product.Name);
  const int count = CountOf(request);
  // Worked out before Pay, so a product that is no bundle is refused before anything is charged.
  // On a repeated purchase the contents are still reported, but not granted again.
  const auto contents = ContentsOf(call, bundle, count, request.ProductBlacklist);
  if (Pay(call, bundle, request, count)) {
    CountOfferPurchase(call, bundle, request.CampaignKey, count);
    for (const ItemWithProduct& part : contents) Grant(call, part.Product, part.Count);
  }
  return {{.NewInventory = OwnedBy(call.Db, call.UserId),
           .NewBalances = WalletsOf(call, request.Currencies)},
          contents};
}

// Opens one bundle that the player already owns, without any payment.
CommerceConsumeBundleResponse ConsumeBundle(Call& call,
                                            const RequestConsumeBundleProduct& request) {
  const CommerceProduct bundle = FindProduct(call.Content, request.ProductName);
  const auto contents = ContentsOf(call, bundle, 1, request.ProductBlacklist);
  // The bundle is taken before its parts are granted, so a player without one gets nothing.
  if (!TryUseUp(call, bundle, 1)) throw Refusal("not owned", "The player has no such bundle");
  for (const ItemWithProduct& part : contents) Grant(call, part.Product, part.Count);
  return {Holdings(call), contents};
}

// Pays out the product's sell price in the request's currency, if it has one.
bool TryConsume(Call& call, const RequestConsumeProduct& request) {
  const CommerceProduct product = FindProduct(call.Content, request.ProductName);
  // The products are taken first; if the player has too few, neither the inventory nor the wallet
  // changes.
  if (!TryUseUp(call, product, request.NumberOfProducts)) return false;
  // Only the price in the requested currency is paid: at 5 apiece, 3 products bring 15. Without
  // such a price the products are used up and nothing is paid.
  for (const auto& [currency, amount] : product.SellPrices) {
    if (currency == request.Currency)
      ChangeBalance(call, currency, amount * request.NumberOfProducts);
  }
  return true;
}

// The requests are taken in order, each seeing what the ones before it left. One for which the
// player has too few is named in the answer and does not stop the rest.
CommerceConsumeProductBatchResponse ConsumeBatch(Call& call,
                                                 const RequestConsumeProductBatch& batch) {
  Names unsuccessful;
  for (const RequestConsumeProduct& request : batch.CommerceRequests) {
    if (!TryConsume(call, request)) unsuccessful.push_back(request.ProductName);
  }
  return {Holdings(call), unsuccessful};
}

// Reads the invited table, which the invites area creates, so that area must be set up before this
// request is answered.
PurchaseHistory HistoryOf(Call& call, const RequestPurchaseHistory&) {
  PurchaseHistory history{
      .IsOrganicUser = !call.Db.Exists("SELECT 1 FROM invited WHERE user_id = ?", {call.UserId})};
  // Built from receipts, so products bought with in-game currency do not appear. Each receipt
  // stands for one unit, which makes the number of rows the number bought.
  for (const Row& row :
       call.Db.Query("SELECT product, COUNT(*) FROM receipts WHERE user_id = ? GROUP BY product",
                     {call.UserId})) {
    history.HistoricPurchases.push_back({row[0].Text(), static_cast<int>(row[1].Int())});
  }
  return history;
}

}  // namespace

void AddPurchases(Api& api) {
  api.Db().RunScript(kSchema);
  api.OnSessionUser.push_back([](Call& call, SessionUser& user) {
    // Uses the id of the user being described, not the caller's.
    user.Inventory = OwnedBy(call.Db, user.UserId);
    // A player who has paid real money once is a payer from then on, and the game's segments say
    // so by the end of a tag.
    if (call.Db.Exists("SELECT 1 FROM receipts WHERE user_id = ?", {user.UserId})) {
      user.Payer = true;
      user.OrbellTags.push_back(std::string(kPayerTag));
    }
  });

  // Purchase has a third parameter with a default, which a plain function pointer would lose,
  // hence the small wrapper.
  api.Route<RequestPurchase>(
      [](Call& call, const RequestPurchase& request) { return Purchase(call, request); });
  api.Route<RequestPurchase2>([](Call& call, const RequestPurchase2& request) {
    const auto& items = request.InventoryItemPurchaseData;
    // Members in braces are evaluated in order, so the purchase is done before the wallets are
    // read and the balances include it. Swapping the two would report the old ones.
    return Purchase2Response{.User = Purchase(call, request, items ? items->ItemIds : Names()),
                             .Wallets = WalletsOf(call, request.Currencies)};
  });
  api.Route<RequestPurchaseAndConsumeBundleProduct>(PurchaseBundle);
  api.Route<RequestConsumeBundleProduct>(ConsumeBundle);
  api.Route<RequestConsumeProduct>([](Call& call, const RequestConsumeProduct& request) {
    // A single request is refused when the player has too few, whereas the batch reports the
    // product's name and carries on.
    if (!TryConsume(call, request)) throw Refusal("not owned", "The player has not that many");
    return Holdings(call);
  });
  api.Route<RequestConsumeProductBatch>(ConsumeBatch);
  api.Route<RequestPurchaseHistory>(HistoryOf);
}

}  // namespace tessary::server
