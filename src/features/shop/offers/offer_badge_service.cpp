/*
 * Turns the available offers into home-screen badges. A refresh of the offer system lists the
 * offers, the template named by an offer is loaded once and shared, and a badge is then registered
 * under the campaign key. That key ties the rest together: the home screen hands it back when a
 * badge is added or tapped, and expiry or the last purchase removes the badge by it. Listeners
 * learn of changes through OnBadgeListUpdated and read the list again.
 */
#include "features/shop/offers/offer_badge_service.h"

#include "app/shell/widgets/label_timer.h"
#include "features/shop/offers/offer_service.h"
#include "features/shop/offers/offer_system.h"
#include "foundation/logging/cdebug.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/assets/engine_fields.h"
#include "platform/services/reporting/crash_reporter.h"

namespace tessary::shop {

quenby::ModelPtr OfferBadgeService::GetModel() {
  throw std::logic_error("OfferBadgeService has no model");
}

void OfferBadgeService::Describe(Fields& f) {
  DataService::Describe(f);
  // The offer service and the tap actions come from the asset's fields, while the offer system is
  // injected.
  f("OfferService", _offerService)("BadgeClickedActionFlow", _badgeClickedActionFlow);
}

void OfferBadgeService::Inject(Container& container) { container.Fill(_offerSystem); }

void OfferBadgeService::Initialize() {
  // Clears earlier subscriptions, so that initializing again does not make the handlers run twice.
  StopListening();
  _offerSystem->OnRefreshOffers.Subscribe(*this, &OfferBadgeService::CreateAvailableBadges);
  _offerSystem->OnPurchaseSuccess.Subscribe(*this, &OfferBadgeService::PurchaseSuccess);
  _offerSystem->OnExpired.Subscribe(
      *this, [this](const vantor::OfferData& offer) { RemoveBadge(offer.CampaignKey); });
  _offerSystem->OnDispose.Subscribe(*this, &OfferBadgeService::Dispose);
  CreateAvailableBadges();
}

void OfferBadgeService::StopListening() {
  // The pointer is null until Inject has run, and then there is nothing to unsubscribe from.
  if (!_offerSystem) return;
  _offerSystem->OnRefreshOffers.Unsubscribe(*this);
  _offerSystem->OnPurchaseSuccess.Unsubscribe(*this);
  _offerSystem->OnExpired.Unsubscribe(*this);
  _offerSystem->OnDispose.Unsubscribe(*this);
}

void OfferBadgeService::CreateAvailableBadges() {
  _offerSystem->GetAvailableOffers([this](const std::vector<OfferSystem::Offer>& offers) {
    for (const auto& [offer, config] : offers) CreateBadge(offer, config.BadgeKey);
  });
}

void OfferBadgeService::CreateBadge(const vantor::OfferData& offer, const std::string& badgeKey) {
  if (badgeKey.empty()) return;
  // A refresh lists offers that already have a badge, so those are skipped before a load is begun.
  const bool registered = std::ranges::any_of(
      _interactiveBadgeData, [&](const auto& data) { return data.Id == offer.CampaignKey; });
  if (registered) return;
  try {
    LoadAndRegisterBadgeAsync(badgeKey, offer.CampaignKey).Forget();
  } catch (const std::exception& failure) {
    CDebug::LogError(std::string("Could not create an offer badge: ") + failure.what());
  }
}

// Both keys are taken by value, because the coroutine goes on after the caller's offer and config
// may be gone.
Task<> OfferBadgeService::LoadAndRegisterBadgeAsync(std::string badgeKey, std::string campaignKey) {
  try {
    auto load = _loadHandles.find(badgeKey);
    if (load == _loadHandles.end()) {
      load =
          _loadHandles.emplace(badgeKey, AssetCatalog::Current().LoadTemplateAsync(badgeKey)).first;
    }
    // A second offer of the same template waits for the load that the first began.
    const Task<Handle<SceneObject>> loading = load->second;
    // Waits on its own copy of the task, not through the iterator, since Dispose may clear the map
    // before the load ends.
    const Handle<SceneObject> badgeTemplate = co_await loading;
    // Checked again after the wait: two refreshes during one load both pass the check in
    // CreateBadge, and without this the offer would get two badges.
    const bool registered = std::ranges::any_of(
        _interactiveBadgeData, [&](const auto& data) { return data.Id == campaignKey; });
    if (registered) co_return;
    HomeScreenBadge* badge =
        badgeTemplate ? badgeTemplate->GetComponent<HomeScreenBadge>() : nullptr;
    if (!badge) {
      throw std::runtime_error("Unable to find HomeScreenBadge component on badge with key " +
                               badgeKey);
    }
    // The campaign key becomes the Id, which AddedBadge and BadgeClicked later use to find the
    // offer.
    _interactiveBadgeData.emplace_back(campaignKey, Handle(*badge), BadgePosition::Right);
    OnBadgeListUpdated.Raise();
  } catch (const OperationCanceled&) {
  } catch (const std::exception& failure) {
    // Reported here because the caller forgets the task and would not see the failure.
    const std::string message =
        "Failed to load Offer Badge with '" + badgeKey + "': " + failure.what();
    CDebug::LogError(message);
    CrashReporter::LogException(message);
  }
}

std::vector<InteractiveBadgeData> OfferBadgeService::InteractiveBadgesData() const {
  return _interactiveBadgeData;
}

void OfferBadgeService::AddedBadge(HomeScreenBadge& homeScreenBadge, const std::string& dataId) {
  // A template without a LabelTimer is allowed; its badge just shows no countdown.
  auto* timer = homeScreenBadge.Object().GetComponentInChildren<LabelTimer>();
  if (!timer) return;
  const vantor::OfferData* offer = _offerSystem->GetOfferData(dataId);
  if (!offer) return;
  timer->Initialize(DateTime::FromUnixMilliseconds(offer->OfferEnds), LabelTimer::Format::Hsm);
  timer->StartTimer();
}

void OfferBadgeService::BadgeClicked(HomeScreenBadge& homeScreenBadge) {
  // The model is filled before the actions start, as the popup they open reads it.
  _offerService->UpdateModel(homeScreenBadge.Id());
  // The actions are started one after another in list order, but none waits for an earlier one to
  // finish.
  for (const quenby::Functor& action : _badgeClickedActionFlow) {
    quenby::FunctorUtils::ExecuteActions({action}, {homeScreenBadge.Object()}).Forget();
  }
}

void OfferBadgeService::PurchaseSuccess(const vantor::OfferData& offer) {
  // An offer with three items keeps its badge through two purchases and loses it at the third.
  if (_offerSystem->AvailableItems(offer) <= 0) RemoveBadge(offer.CampaignKey);
}

void OfferBadgeService::RemoveBadge(const std::string& campaignKey) {
  std::erase_if(_interactiveBadgeData,
                [&](const InteractiveBadgeData& data) { return data.Id == campaignKey; });
  // Raised even if no badge matched, so listeners must cope with an unchanged list.
  OnBadgeListUpdated.Raise();
}

void OfferBadgeService::Dispose() {
  StopListening();
  // Dropping the kept loads means that a later Initialize requests the templates again.
  _loadHandles.clear();
}

}  // namespace tessary::shop
