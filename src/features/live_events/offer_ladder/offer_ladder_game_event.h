// The offer ladder as a happening game event: its badge carries a mark while the next step costs
// nothing, a tap opens the ladder's popup, and each bought step is stored in the happening's room.
#pragma once

#include "features/live_events/happenings/happening_game_event_type.h"

namespace tessary {

class OfferLadderPopupController;
namespace economy {
class IPurchasingApi;
}

struct OfferLadderGameEventPopupReferences {
  OfferLadderPopupController* Popup = nullptr;
  economy::IPurchasingApi* PurchasingApi = nullptr;
};

class OfferLadderGameEvent final : public BadgeGameEventType {
 public:
  void AssignPopupReferences(OfferLadderGameEventPopupReferences references) {
    _references = references;
  }

  // A store product is never free; a product of no price, or of a price of 0 in a game currency,
  // is.
  bool NextItemIsFree(const HappeningData& happening);
  void AddedBadge(HomeScreenBadge& homeScreenBadge, const std::string& dataId) override;

  Task<> ShowWelcomePopup(GameEventPopupDataPtr data, Completed completed) override;
  Task<> ShowMainPopup(GameEventPopupDataPtr data, Completed completed) override;
  Task<> ShowEventOverPopup(GameEventPopupDataPtr data, Completed completed) override;

  void UpdatePlayerState(const HappeningData& happening, std::shared_ptr<EventPlayerState> state) {
    SetPlayerState(&happening, std::move(state));
  }
  void Dispose() override;

 private:
  void MarkBadge(const HappeningData& happening);

  OfferLadderGameEventPopupReferences _references;
};

}  // namespace tessary
