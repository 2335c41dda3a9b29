/*
 * Runs the versus screen: it closes the shop while the screen is up and introduces the opponent,
 * after a search if asked for.
 */
#include "app/game/versus/versus_view_controller.h"

#include "app/game/versus/versus_view.h"
#include "app/meta/async_games/async_games_config.h"
#include "app/ui/top_bar/top_bar_controller.h"
#include "platform/core/random/random.h"

namespace tessary {

// Call before showing. Clearing the flag keeps a hold from an earlier game out of this search.
VersusViewController& VersusViewController::Setup(VersusViewData data) {
  _viewData = std::move(data);
  _waitForExternalContinue = false;
  return *this;
}

void VersusViewController::ViewWillShow() {
  _topBar.AllowOpenShop(false);
  View<VersusView>().SetPlayerAvatarSprite(_viewData.PlayerAvatarSprite);
  // The task is kept as well as forgotten, because IsSearchingOpponent asks whether it is pending.
  _introduction = IntroduceOpponent();
  _introduction.Forget();
}

void VersusViewController::ViewWillHide() {
  _shown = false;
  _waitForExternalContinue = false;
  _topBar.AllowOpenShop(true);
}

Task<> VersusViewController::IntroduceOpponent() {
  const OpponentPtr opponent = _opponents.GetOpponentById(_viewData.AsyncGame->OpponentId());
  // The callback reads the flag anew each time, so clearing it lets a running search end.
  if (_viewData.Search)
    co_await View<VersusView>().SearchOpponent(_opponents.GetOpponents(), DrawSearchTime(),
                                               [this] { return _waitForExternalContinue; });
  co_await View<VersusView>().FindOpponent(opponent);
}

Seconds VersusViewController::DrawSearchTime() const {
  // Without settings the search takes 3 or 4 seconds, as the upper bound is exclusive.
  if (!_config.SettingsAvailable()) return Seconds(Random::Shared().Range(3, 5));
  const AsyncGamesData& settings = _config.Settings();
  return Seconds(Random::Shared().Range(settings.SearchSecondsMin, settings.SearchSecondsMax));
}

}  // namespace tessary
