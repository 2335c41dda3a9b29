#include "app/ui/common/active_games_button.h"

#include "app/meta/async_games/async_games_model.h"
#include "platform/engine/text/text.h"

namespace tessary {

void ActiveGamesButton::Describe(Fields& f) {
  UIButton::Describe(f);
  f("NotificationBadge", _notificationBadge)("NotificationText", _notificationText);
}

void ActiveGamesButton::Setup(AsyncGamesModel* model) {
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
  _notificationBadge->SetActive(count > 0);
  if (count > 0 && _notificationText) _notificationText->SetText(std::to_string(count));
}

}  // namespace tessary
