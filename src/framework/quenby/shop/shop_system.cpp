/*
 * Lists the offers of a configured group and tells listeners when a listing has gone stale. For a
 * listing, the schedule gives offer ids from a stored or new pick, the payer filter drops some,
 * and the rest become offers with product, asset, bundle and times. The result is kept in
 * _offerGroups, and the clock and purchase events test those kept offers. Expiring only raises the
 * event, so the kept offers change when the group is listed again.
 */
#include "framework/quenby/shop/shop_system.h"

#include <algorithm>
#include <limits>

#include "framework/quenby/assets/asset_system.h"
#include "framework/quenby/random/random_provider.h"
#include "framework/quenby/time/time_system.h"

namespace tessary::quenby {
namespace {

// True for the groups that live by a stored pick. RescheduledTime throws for the two kinds left
// out here, so they must not reach it.
bool IsScheduled(ScheduleType type) {
  return type != ScheduleType::Permanent && type != ScheduleType::Server;
}

}  // namespace

ShopSystem::ShopSystem(IShopVantorIntegration& vantorIntegration, IEconomySystem& economySystem,
                       IAssetSystem& assetSystem, ITimeSystem& timeSystem,
                       IRandomProvider& randomProvider)
    : _vantorIntegration(vantorIntegration),
      _economySystem(economySystem),
      _assetSystem(assetSystem),
      _timeSystem(timeSystem),
      _random(randomProvider.Create()),
      _storageHandler(vantorIntegration),
      _serverOfferHandler(vantorIntegration),
      _purchaseCooldownHandler(vantorIntegration, timeSystem) {
  // The strict comparison fits ScheduledSelection, which keeps a pick only while now is before its
  // re-schedule time, so a group announced for that time gets a new pick when listed. Until it is
  // listed again, the group matches at later seconds too.
  _timeSystem.OnSecondPassed.Subscribe(*this, [this] {
    const DateTimeOffset now = _timeSystem.UTCTime();
    ExpireOfferGroups([now](const ShopOffer& offer) {
      return (offer.RescheduleAt && *offer.RescheduleAt < now) ||
             (offer.EnableAt && *offer.EnableAt < now);
    });
  });
  _economySystem.OnPartialPurchase.Subscribe(*this, [this](const std::string& productId, int) {
    ExpireOfferGroups([&](const ShopOffer& offer) { return offer.Product.ProductId == productId; });
  });
  _economySystem.OnCompletedPurchase.Subscribe(*this, &ShopSystem::OnCompletedPurchase);
  _shopConfig = _vantorIntegration.GetShopConfig();
}

void ShopSystem::OnCompletedPurchase(const std::string& productId) {
  // Both handlers take in the purchase before any group expires, because a listener may list the
  // group at once and CreateShopOffer then asks the cooldown handler for a time.
  _purchaseCooldownHandler.OnCompletedPurchase(productId);
  _serverOfferHandler.OnCompletedPurchase(productId);
  ExpireOfferGroups([&](const ShopOffer& offer) { return offer.Product.ProductId == productId; });
}

template <class Test>
void ShopSystem::ExpireOfferGroups(Test test) {
  // The ids are gathered before any event is raised, because a listener may list a group at once
  // and so write to _offerGroups during the walk. A group that listed empty matches nothing.
  std::vector<std::string> expired;
  for (const auto& [groupId, offers] : _offerGroups) {
    if (std::ranges::any_of(offers, test)) expired.push_back(groupId);
  }
  for (const std::string& groupId : expired) OnOfferGroupExpired.Raise(groupId);
}

void ShopSystem::RegisterCustomOfferHandler(const std::string& groupId,
                                            ICustomOfferHandler& offerHandler) {
  _customOfferHandlers.insert_or_assign(groupId, Handle<ICustomOfferHandler>(offerHandler));
}

// Null both when no handler was registered and when its handle has become empty, so callers check
// at each use.
ICustomOfferHandler* ShopSystem::CustomHandlerOf(const std::string& groupId) {
  const auto entry = _customOfferHandlers.find(groupId);
  return entry != _customOfferHandlers.end() && entry->second ? &*entry->second : nullptr;
}

// The pointer leads into _shopConfig, which is set only in the constructor, so it stays valid as
// long as the system does.
const OfferGroup* ShopSystem::FindGroup(const std::string& groupId) const {
  if (!_shopConfig.OfferGroups) return nullptr;
  const auto group =
      std::ranges::find(*_shopConfig.OfferGroups, groupId, &OfferGroup::OfferGroupId);
  return group != _shopConfig.OfferGroups->end() ? &*group : nullptr;
}

std::vector<ShopOffer> ShopSystem::ListOffersInGroup(const std::string& groupId) {
  const OfferGroup* group = FindGroup(groupId);
  if (!group) return {};
  std::vector<ShopOffer> offers;
  for (const std::string& id : FilterOffers(*group, ScheduledSelection(*group))) {
    if (std::optional<ShopOffer> offer = CreateShopOffer(*group, id))
      offers.push_back(*std::move(offer));
  }
  // Replaces the offers that ExpireOfferGroups tests, so the old ones are no longer announced.
  _offerGroups.insert_or_assign(groupId, offers);
  return offers;
}

std::vector<std::string> ShopSystem::ScheduledSelection(const OfferGroup& group) {
  const ScheduleType type = group.ScheduleKind();
  if (type == ScheduleType::Server) return _serverOfferHandler.GetServerOfferIds();
  if (type == ScheduleType::Permanent) return group.Selection;

  const std::optional<StoredSelection> stored =
      _storageHandler.GetStoredSelection(group.OfferGroupId);
  // Without a stored pick the minimum time makes the test below fail, so stored is read only when
  // it holds a value.
  const DateTimeOffset rescheduleAt =
      stored ? stored->RescheduledTime(group) : DateTimeOffset(DateTime::MinValue());
  const DateTimeOffset now = _timeSystem.UTCTime();
  if (now < rescheduleAt) return stored->Selection;

  std::vector<std::string> picked =
      PickSelection(group, stored ? stored->Selection : std::vector<std::string>{});
  // Stored before the offers are made, because CreateShopOffer reads the pick back for their
  // times. It is stored unfiltered, so a change in payer status shows at the next listing without
  // a new pick.
  _storageHandler.StoreSelection(group.OfferGroupId, {.Timestamp = now, .Selection = picked});
  return picked;
}

std::vector<std::string> ShopSystem::PickSelection(const OfferGroup& group,
                                                   const std::vector<std::string>& oldSelection) {
  switch (group.Selector.Variant()) {
    // Each candidate gets a random key and the lowest keys win. Offers of the old pick are left
    // out unless the amount covers the whole selection: from a, b, c, d with amount 2 and old pick
    // a, b, the new pick is c and d in random order, while amount 4 takes all four. If too few
    // candidates remain, the pick is shorter than the amount.
    case SelectorVariant::Random: {
      // A negative amount becomes 0; cast directly to size_t it would turn into a huge count.
      const auto amount = static_cast<std::size_t>(std::max(group.Selector.Amount, 0));
      const bool ignoreOld = amount >= group.Selection.size();
      using Candidate = std::pair<std::int64_t, std::string>;
      std::vector<Candidate> candidates;
      for (const std::string& id : group.Selection) {
        if (!ignoreOld && std::ranges::find(oldSelection, id) != oldSelection.end()) continue;
        // An id configured twice gets one key, so it cannot be picked twice.
        if (std::ranges::find(candidates, id, &Candidate::second) != candidates.end()) continue;
        candidates.emplace_back(
            _random.Range(std::int64_t{0}, std::int64_t{std::numeric_limits<std::int32_t>::max()}),
            id);
      }
      std::ranges::stable_sort(candidates, {}, &Candidate::first);
      std::vector<std::string> picked;
      for (std::size_t i = 0; i < std::min(amount, candidates.size()); ++i)
        picked.push_back(candidates[i].second);
      return picked;
    }
    // The handler must be registered before the group is listed: without one the pick is empty,
    // and ScheduledSelection stores that until the next re-schedule time.
    case SelectorVariant::Custom: {
      ICustomOfferHandler* handler = CustomHandlerOf(group.OfferGroupId);
      return handler ? handler->GetNewSelection(group.Selector.Amount, oldSelection)
                     : std::vector<std::string>{};
    }
    default:
      return {};
  }
}

std::vector<std::string> ShopSystem::FilterOffers(const OfferGroup& group,
                                                  std::vector<std::string> ids) {
  if (!group.SelectionFilter) return ids;
  const bool payer = _vantorIntegration.IsPayer();
  for (const FilterRule& rule : *group.SelectionFilter) {
    // A rule whose filter cannot be parsed is skipped, so its offer stays visible.
    const std::optional<Filter> filter = ParseNameOrNumber<Filter>(rule.Filter);
    if (!filter) continue;
    const bool hidden =
        (*filter == Filter::NonPayer && payer) || (*filter == Filter::Payer && !payer);
    if (!hidden) continue;
    const auto offer = std::ranges::find(ids, rule.Offer);
    if (offer != ids.end()) ids.erase(offer);
  }
  return ids;
}

std::optional<ShopOffer> ShopSystem::CreateShopOffer(const OfferGroup& group,
                                                     const std::string& id) {
  ShopOffer offer{.OfferId = id};
  std::optional<Product> product;
  switch (group.OfferKind()) {
    case OfferType::ServerOffer: {
      const std::optional<vantor::OfferData> serverOffer = _vantorIntegration.GetServerOffer(id);
      // The emptiness check guards front() below; the first product name alone stands for the
      // offer.
      if (!serverOffer || serverOffer->ProductNames.empty()) return std::nullopt;
      product = _economySystem.GetProduct(serverOffer->ProductNames.front());
      offer.OfferConfigJson = serverOffer->Config;
      break;
    }
    case OfferType::Custom: {
      ICustomOfferHandler* handler = CustomHandlerOf(group.OfferGroupId);
      if (!handler) return std::nullopt;
      product = handler->GetProduct(id);
      break;
    }
    case OfferType::Product:
      product = _economySystem.GetProduct(id);
      break;
    default:
      return std::nullopt;
  }
  if (!product) return std::nullopt;

  offer.Product = *product;
  offer.BundledOffer = BundleOf(*product);
  offer.AssetData = AssetOf(product->Config);
  std::optional<DateTimeOffset> periodStart;
  if (IsScheduled(group.ScheduleKind())) {
    const std::optional<StoredSelection> stored =
        _storageHandler.GetStoredSelection(group.OfferGroupId);
    if (stored) {
      offer.RescheduleAt = stored->RescheduledTime(group);
      periodStart = stored->PeriodStart(group);
    }
  }
  // For a permanent or server group both times passed here are empty.
  if (group.Cooldown) {
    offer.EnableAt = _purchaseCooldownHandler.GetTimeWhenEnabled(
        product->ProductId, *group.Cooldown, offer.RescheduleAt, periodStart);
  }
  return offer;
}

// Contents that the economy does not know are skipped, so a bundle can be present with fewer
// products than its entries, or none.
std::optional<BundledOffer> ShopSystem::BundleOf(const Product& product) {
  if (!product.CoreProduct || !product.CoreProduct->ServerProduct().BundleData) return std::nullopt;
  BundledOffer bundle;
  for (const auto& entry : product.CoreProduct->ServerProduct().BundleData->Entries) {
    std::optional<Product> content = _economySystem.GetProduct(entry.ProductName);
    if (!content) continue;
    // The asset is looked up first, since the next line moves the content whose Config it reads.
    AssetDataPtr asset = AssetOf(content->Config);
    bundle.BundledOfferProducts.push_back({entry.Amount, std::move(asset), *std::move(content)});
  }
  return bundle;
}

AssetDataPtr ShopSystem::AssetOf(const std::optional<ProductConfig>& config) {
  if (!config || config->AssetType.empty() || config->AssetId.empty()) return nullptr;
  return _assetSystem.GetAsset(config->AssetType, config->AssetId);
}

}  // namespace tessary::quenby
