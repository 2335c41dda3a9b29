// A badge with a countdown on the home screen for every offer that can be bought and names a badge
// template. A tap fills the offer popup's model and runs the asset's actions, which open the popup.
// The badge goes when its offer ends or its last item is bought.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/ui/badges/home_screen_badge.h"
#include "framework/quenby/actions/action.h"
#include "framework/quenby/services/service_base.h"
#include "platform/core/async/task.h"

namespace tessary::vantor {
struct OfferData;
}

namespace tessary::shop {

class OfferService;
class OfferSystem;

class OfferBadgeService final : public quenby::DataService<>, public IInteractiveBadgeProvider {
 public:
  // It has none.
  quenby::ModelPtr GetModel() override;
  void Describe(Fields& f) override;
  void Inject(Container& container) override;

  std::vector<InteractiveBadgeData> InteractiveBadgesData() const override;
  void AddedBadge(HomeScreenBadge& homeScreenBadge, const std::string& dataId) override;
  void BadgeClicked(HomeScreenBadge& homeScreenBadge) override;

  void Dispose();

 private:
  void Initialize() override;
  void CreateAvailableBadges();
  void CreateBadge(const vantor::OfferData& offer, const std::string& badgeKey);
  Task<> LoadAndRegisterBadgeAsync(std::string badgeKey, std::string campaignKey);
  void PurchaseSuccess(const vantor::OfferData& offer);
  void RemoveBadge(const std::string& campaignKey);
  void StopListening();

  std::shared_ptr<OfferService> _offerService;
  quenby::ActionList _badgeClickedActionFlow;
  OfferSystem* _offerSystem = nullptr;

  // One load for each template, which every offer naming it awaits.
  std::map<std::string, Task<Handle<SceneObject>>> _loadHandles;
  // By campaign key, in the order they came.
  std::vector<InteractiveBadgeData> _interactiveBadgeData;
};

}  // namespace tessary::shop
