// The screen side of the offers: it fills the offer popup's model, schedules one popup per offer
// that can be bought, hands a purchase's rewards to the reward flow and runs the screens' actions
// after it, and withdraws an ended offer's popup. PurchaseOfferAction is the popup's buy button.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "features/shop/offers/offer_model.h"
#include "features/shop/offers/offer_popup_scheduler.h"
#include "framework/quenby/actions/action.h"
#include "framework/quenby/services/service_base.h"
#include "platform/engine/draw/sprite.h"

namespace tessary {
class CoreMetaProgressionUserStateModel;
class MetaPopupSchedulerService;
class RewardFlowSystem;
namespace quenby {
class ScreenIdentity;
class ScreenLayer;
class ValueComponent;
}  // namespace quenby
namespace vantor {
struct OfferData;
}
}  // namespace tessary

namespace tessary::shop {

class OfferSystem;
struct OfferConfig;

class OfferService final : public quenby::DataService<> {
 public:
  quenby::ModelPtr GetModel() override { return _offerModel; }
  const OfferModel& Model() const { return *_offerModel; }
  void Describe(Fields& f) override;
  void Inject(Container& container) override;

  // Fills the model with that offer; with a missing piece, reports it and changes nothing.
  void UpdateModel(const std::string& campaignKey);
  void PurchaseOffer(const std::string& campaignKey);
  void Dispose();

 private:
  void Initialize() override;
  void SchedulePopups();
  void SchedulePopup(const vantor::OfferData& offer, const OfferConfig& config);
  void PurchaseSuccess(const vantor::OfferData& offer);
  void OfferExpired(const vantor::OfferData& offer);
  void StopListening();
  void PreloadBackground(const std::string& key);

  // Where the popup opens. The layer is named, as its screen reaches back to this service.
  std::string _popupLayerKey;
  std::shared_ptr<quenby::ScreenIdentity> _popupScreen;
  std::shared_ptr<MetaPopupSchedulerService> _metaPopupSchedulerService;
  quenby::ActionList _purchaseSuccessActions;

  OfferSystem* _offerSystem = nullptr;
  RewardFlowSystem* _rewardFlowSystem = nullptr;
  CoreMetaProgressionUserStateModel* _progression = nullptr;
  PopupSchedulerUserStateModel* _popupUserState = nullptr;
  PopupSchedulerApplicationSetting* _popupSetting = nullptr;

  // Kept after they are unregistered, so that an offer is scheduled once a run.
  std::vector<std::unique_ptr<OfferPopupScheduler>> _popupSchedulers;
  std::vector<Sprite> _popupBackgroundHandles;
  std::shared_ptr<OfferModel> _offerModel = std::make_shared<OfferModel>();
  Handle<SceneObject> _actionsContextObject;
};

// Buys the offer whose campaign key the value names, and completes at once: the popup hears of the
// outcome through the model and the service's actions.
class PurchaseOfferAction final : public quenby::ControllerAction<> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(quenby::Context context) override;

  Handle<quenby::ValueComponent> _offerId;
  std::shared_ptr<OfferService> _offerService;
};

}  // namespace tessary::shop
