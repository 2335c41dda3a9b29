/*
 * Keeps a count on the button in step with the games model, refreshing on setup, on each model
 * update and on enabling, which makes up for updates skipped while inactive.
 */
#include "app/ui/common/active_games_button.h"

#include "app/meta/async_games/async_games_model.h"

namespace tessary {

void ActiveGamesButton::Describe(Fields& f) {
  UIButton::Describe(f);
  f("NotificationBadge", _notificationBadge);
}

void ActiveGamesButton::Setup(AsyncGamesModel* model) {
  // A null model leaves an earlier one in place.
  if (!model) return;
  _asyncGamesModel = model;
  _updates.Cancel();
  _updates = model->OnAsyncGamesUpdated.Subscribe(*this, &ActiveGamesButton::UpdateText);
  UpdateText();
}

void ActiveGamesButton::UpdateText() {
  if (!_asyncGamesModel || !_notificationBadge || !Object().IsActiveInHierarchy()) return;
  const int count =
      _asyncGamesModel->GetPlayableGamesCount() + _asyncGamesModel->GetInviteGamesCount();
  if (!_notificationBadge->IsAlive()) return;
  // Two playable games and one invitation show "3"; a count of zero passes no text instead of "0".
  _notificationBadge->SetUnreadText(count > 0 ? std::optional(std::to_string(count)) : std::nullopt,
                                    true, true);
}

}  // namespace tessary
