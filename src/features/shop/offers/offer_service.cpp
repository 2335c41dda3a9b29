/*
 * Links the offer system's events to the popup scheduler, the shared offer model and the reward
 * flow. Initialize subscribes and asks for the available offers, and each one enabled for a popup
 * gets a scheduler of its own. When a scheduler announces its popup, UpdateModel fills the one
 * model with that offer. A purchase goes out through PurchaseOffer and comes back as an event to
 * PurchaseSuccess, which relies on the model still holding the offer bought. The container must
 * fill the dependencies before Initialize runs.
 */
#include "features/shop/offers/offer_service.h"

#include "app/shell/transactions/transaction_product.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/shell/user_state/popup_scheduler_user_state.h"
#include "app/ui/rewards/reward_flow.h"
#include "app/ui/scheduler/meta_popup_scheduler_service.h"
#include "app/ui/scheduler/popup_scheduler_setting.h"
#include "features/shop/offers/offer_system.h"
#include "foundation/logging/cdebug.h"
#include "framework/quenby/navigation/screen_layer.h"
#include "framework/quenby/ports/value_component.h"
#include "platform/core/async/waits.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/terms/terms.h"
#include "platform/services/reporting/crash_reporter.h"

namespace tessary::shop {
namespace {

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void OfferService::Describe(Fields& f) {
  DataService::Describe(f);
  f("PopupLayer", _popupLayerKey)("PopupScreen", _popupScreen);
  f("MetaPopupSchedulerService", _metaPopupSchedulerService);
  f("PurchaseSuccessActions", _purchaseSuccessActions);
}

void OfferService::Inject(Container& container) {
  container.Fill(_offerSystem, _rewardFlowSystem, _progression, _popupUserState, _popupSetting);
}

// Old subscriptions go first, so a repeated call leaves one to each event. The closing
// SchedulePopups is needed because OnRefreshOffers is raised on a change of won levels, not for
// the offers available at the start.
void OfferService::Initialize() {
  StopListening();
  _offerSystem->OnRefreshOffers.Subscribe(*this, &OfferService::SchedulePopups);
  _offerSystem->OnPurchaseSuccess.Subscribe(*this, &OfferService::PurchaseSuccess);
  _offerSystem->OnExpired.Subscribe(*this, &OfferService::OfferExpired);
  _offerSystem->OnDispose.Subscribe(*this, &OfferService::Dispose);
  SchedulePopups();
}

void OfferService::StopListening() {
  if (!_offerSystem) return;
  _offerSystem->OnRefreshOffers.Unsubscribe(*this);
  _offerSystem->OnPurchaseSuccess.Unsubscribe(*this);
  _offerSystem->OnExpired.Unsubscribe(*this);
  _offerSystem->OnDispose.Unsubscribe(*this);
}

// Can run again at each refresh: SchedulePopup skips the offers that already have a scheduler, so
// only newly reached ones are added. The callback may come frames later, once the offers have
// loaded.
void OfferService::SchedulePopups() {
  _offerSystem->GetAvailableOffers([this](const std::vector<OfferSystem::Offer>& offers) {
    for (const auto& [offer, config] : offers) SchedulePopup(offer, config);
  });
}

// An exception is caught per offer, so one bad offer is logged and the loop in SchedulePopups goes
// on to the next.
void OfferService::SchedulePopup(const vantor::OfferData& offer, const OfferConfig& config) {
  try {
    if (!config.ScheduledPopupData.Enabled) return;
    const std::string popupId = offer.GetCampaignKeyNoVersion();
    // Two versions of one campaign share one popup.
    if (std::ranges::any_of(_popupSchedulers, [&](const auto& scheduler) {
          return scheduler->GetPopupId() == popupId;
        })) {
      return;
    }
    // A copy, so that the ids can be filled in without touching the config. The popup's id leaves
    // the version out, while the campaign key keeps it, since the offer system finds offers by the
    // full key.
    OfferScheduledPopup data = config.ScheduledPopupData;
    data.Id = popupId;
    data.CampaignKey = offer.CampaignKey;
    // The vector holds pointers, so its growth moves these and not the schedulers. The reference
    // registered below therefore stays valid when later offers are added.
    auto& scheduler = *_popupSchedulers.emplace_back(std::make_unique<OfferPopupScheduler>(
        quenby::ScheduledPopupData{Handle(AssetCatalog::Current()
                                              .LoadTemplate(_popupLayerKey)
                                              .RequireComponent<quenby::ScreenLayer>()),
                                   _popupScreen},
        data, *_offerSystem, *_popupUserState, *_progression, *_popupSetting));
    _metaPopupSchedulerService->RegisterPopupScheduler(scheduler);
    scheduler.OnShouldShowPopup.Subscribe(*this, &OfferService::UpdateModel);
    PreloadBackground(config.BackgroundImageKey);
  } catch (const std::exception& failure) {
    CDebug::LogError("Could not schedule the popup of offer " + offer.CampaignKey + ": " +
                     failure.what());
  }
}

// Nothing waits for it: the popup shows the picture once it is there.
void OfferService::PreloadBackground(const std::string& key) {
  if (key.empty()) return;
  // The lookup runs a frame later, after the offer list that the key came from is gone; hence the
  // lambda holds its own copy of the key. A picture that is found is kept in the list until
  // Dispose.
  NextFrame()
      .Then(*this,
            [this, key] {
              const Sprite picture = Sprite::Find(key);
              if (!picture) {
                CDebug::LogError("The offer popup's background " + key + " is not there");
                return;
              }
              _popupBackgroundHandles.push_back(picture);
            })
      .Forget();
}

// All three pieces are looked up before the first write, because every offer popup shares this
// model and a half-filled one would mix two offers.
void OfferService::UpdateModel(const std::string& campaignKey) {
  const vantor::OfferData* offer = _offerSystem->GetOfferData(campaignKey);
  const OfferConfig* config = _offerSystem->GetOfferConfig(campaignKey);
  const TransactionPtr transaction = _offerSystem->GetProductTransaction(campaignKey);
  if (!offer || !config || !transaction) {
    const std::string message = std::string("Unable to update model due to missing data. ") +
                                "Offers available " + TrueOrFalse(offer) +
                                "OfferConfig available " + TrueOrFalse(config) +
                                "Transaction available " + TrueOrFalse(transaction != nullptr);
    CDebug::LogError(message);
    CrashReporter::LogException(message);
    return;
  }
  OfferModel& model = *_offerModel;
  model.OfferId = offer->CampaignKey;
  model.Title = config->TitleTextTranslationKey.empty()
                    ? std::string()
                    : Terms::Current().Translate(config->TitleTextTranslationKey);
  model.BackgroundImageKey = config->BackgroundImageKey;
  model.AvailableItems = _offerSystem->AvailableItems(*offer);
  // The cast gives null for a transaction of another type, and the model then has no product,
  // though its rewards are still set.
  const auto* product = dynamic_cast<const TransactionProduct*>(transaction.get());
  model.Product = product ? product->SharedProduct() : nullptr;
  model.Rewards = transaction->CurrenciesToReceive();
  model.OfferValue = config->OfferValue();
  // Without an end, the start of the epoch.
  model.EndDateTime =
      DateTimeOffset::FromUnixMilliseconds(offer->HasEndDate() ? offer->OfferEnds : 0);
}

// Returns nothing about the outcome: a success comes back through OnPurchaseSuccess to
// PurchaseSuccess, and a failure does not reach this class.
void OfferService::PurchaseOffer(const std::string& campaignKey) {
  _offerSystem->PurchaseOffer(campaignKey);
}

void OfferService::PurchaseSuccess(const vantor::OfferData& offer) {
  // The offer system counts the purchase before raising the event, so this figure already includes
  // it: an offer with one item gives 0 after its first purchase.
  const int itemsLeft = _offerSystem->AvailableItems(offer);
  // At none left, the popup stays registered and declines to show.
  if (itemsLeft < 0)
    _metaPopupSchedulerService->UnregisterPopupScheduler(offer.GetCampaignKeyNoVersion());
  // The rewards below are read from the model, so the method goes on only if the model holds the
  // offer bought. Otherwise another offer's rewards would be handed on.
  if (offer.CampaignKey != _offerModel->OfferId()) return;

  _offerModel->AvailableItems = itemsLeft;
  const OfferConfig* config = _offerSystem->GetOfferConfig(offer.CampaignKey);
  // Set before the actions start, so that an action can count on the reward flow having its
  // rewards.
  _rewardFlowSystem->SetRewards(_offerModel->Rewards(), config ? config->TitleTextKey : "");
  // Created at the first purchase that needs it and reused by later ones, until Dispose destroys
  // it.
  if (!_actionsContextObject) _actionsContextObject = SceneObject::Create("OfferService");
  // Each action is started by its own call and not awaited, so a long one does not hold up the
  // next.
  for (const quenby::Functor& action : _purchaseSuccessActions) {
    quenby::FunctorUtils::ExecuteActions({action}, {_actionsContextObject}).Forget();
  }
}

// Goes by the id without version, under which the popup was registered. The offer system may
// report the same offer as ended more than once, so this can run repeatedly for one id.
void OfferService::OfferExpired(const vantor::OfferData& offer) {
  _metaPopupSchedulerService->UnregisterPopupScheduler(offer.GetCampaignKeyNoVersion());
}

// Runs when the offer system raises OnDispose. The subscriptions to the schedulers' events are
// removed before the schedulers themselves are destroyed.
void OfferService::Dispose() {
  StopListening();
  for (const auto& scheduler : _popupSchedulers) scheduler->OnShouldShowPopup.Unsubscribe(*this);
  _popupSchedulers.clear();
  _popupBackgroundHandles.clear();
  if (_actionsContextObject) _actionsContextObject->Destroy();
}

void PurchaseOfferAction::Describe(Fields& f) {
  quenby::ControllerAction<>::Describe(f);
  f("OfferId", _offerId)("OfferService", _offerService);
}

// Not a coroutine: a missing field throws straight to the caller, and the returned task is already
// complete. The id is read at execution, so it is the value's current offer that is bought.
Task<> PurchaseOfferAction::Execute(quenby::Context) {
  if (!_offerId || !_offerService)
    throw std::invalid_argument("PurchaseOfferAction needs an offer id and the offer service");
  _offerService->PurchaseOffer(_offerId->GetValueAs<std::string>());
  return {};
}

}  // namespace tessary::shop
