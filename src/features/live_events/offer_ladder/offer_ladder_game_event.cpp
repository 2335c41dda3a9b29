/*
 * Decides when the offer ladder's badge carries its mark, and runs the ladder's popup from opening
 * to closing. The mark comes from the player's claimed step and the first price of the product on
 * that step; it is set when a badge is added and again once the popup's flow has ended. While the
 * popup is open, a subscription passes each changed step on to the stored player state. The
 * welcome and event-over popups show nothing and just let a frame pass.
 */
#include "features/live_events/offer_ladder/offer_ladder_game_event.h"

#include "backend/services/client/vantor_config.h"
#include "economy/purchasing/i_purchasing_api.h"
#include "features/live_events/happenings/offer_ladder_badge.h"
#include "features/live_events/offer_ladder/offer_ladder_popup_controller.h"
#include "platform/core/async/waits.h"

namespace tessary {

bool OfferLadderGameEvent::NextItemIsFree(const HappeningData& happening) {
  const auto state = GetPlayerState(&happening);
  const auto settings = GetClientSettingForHappening<GameEventData>(&happening);
  if (!state || !settings || !_references.PurchasingApi) return false;
  const auto& steps = settings->RewardLadder.Steps;
  const int claimed = state->ClaimedStep;
  // The number of claimed steps is also the index of the next one: with 5 steps, 2 claimed looks
  // at steps[2], the third, and 5 claimed leaves nothing to offer.
  if (claimed < 0 || claimed >= static_cast<int>(steps.size())) return false;
  const auto& keys = steps[static_cast<std::size_t>(claimed)].RewardKeys;
  if (keys.empty()) return false;
  const economy::ProductPtr product = _references.PurchasingApi->GetProductByName(keys.front().Key);
  const auto& prices = product->ServerProduct().Prices;
  if (prices.empty()) return true;
  // Tested before the amount, so a store price with an amount of 0 still does not count as free.
  if (prices.front().CurrencyId == vantor::CurrencyId::IAP) return false;
  return prices.front().Amount == 0;
}

void OfferLadderGameEvent::MarkBadge(const HappeningData& happening) {
  auto* badge = dynamic_cast<OfferLadderBadge*>(GetBadge(happening));
  if (!badge) return;
  // If the product lookup throws, the badge is not touched and keeps the mark it had.
  try {
    badge->SetNotificationBadgeEnabled(NextItemIsFree(happening));
  } catch (const std::exception& failure) {
    CDebug::LogError(std::string("The offer ladder's badge cannot tell a free step: ") +
                     failure.what());
  }
}

void OfferLadderGameEvent::AddedBadge(HomeScreenBadge& homeScreenBadge, const std::string& dataId) {
  BadgeGameEventType::AddedBadge(homeScreenBadge, dataId);
  auto& badge = dynamic_cast<OfferLadderBadge&>(homeScreenBadge);
  if (const HappeningData* happening = GetHappeningData(homeScreenBadge.Id())) {
    try {
      badge.SetNotificationBadgeEnabled(NextItemIsFree(*happening));
    } catch (const std::exception& failure) {
      CDebug::LogError(std::string("The offer ladder's badge cannot tell a free step: ") +
                       failure.what());
    }
  }
}

Task<> OfferLadderGameEvent::ShowMainPopup(GameEventPopupDataPtr data, Completed completed) {
  if (!_references.Popup || !data) co_return;
  OfferLadderPopupController& popup = *_references.Popup;
  const Subscription updates = popup.OnUpdatePlayerState.Subscribe(
      *this,
      [this](const HappeningData& happening, const std::shared_ptr<EventPlayerState>& state) {
        UpdatePlayerState(happening, state);
      });
  // Copied before the data is moved into the popup, because MarkBadge still needs it after the
  // flow.
  const HappeningData happening = data->HappeningData;
  co_await popup.Setup(std::move(data)).AddToFlow();
  updates.Cancel();
  if (completed) completed();
  MarkBadge(happening);
}

Task<> OfferLadderGameEvent::ShowWelcomePopup(GameEventPopupDataPtr /*data*/,
                                              Completed /*completed*/) {
  co_await NextFrame();
}

Task<> OfferLadderGameEvent::ShowEventOverPopup(GameEventPopupDataPtr /*data*/,
                                                Completed /*completed*/) {
  co_await NextFrame();
}

void OfferLadderGameEvent::Dispose() {
  BadgeGameEventType::Dispose();
  // Covers a disposal while ShowMainPopup is still waiting: its handler holds this object's
  // pointer and must not be called afterwards.
  if (_references.Popup) _references.Popup->OnUpdatePlayerState.Unsubscribe(*this);
}

}  // namespace tessary
