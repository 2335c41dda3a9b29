/*
 * Fills in a player's card and switches its indicators. `Setup` comes first, because it stores the
 * name that the offline text later uses. It sets only the online indicator; the offline one
 * follows with `SetOnlineStatus`.
 */
#include "puzzle/view/players/player_avatar_view.h"

#include <utility>

#include "platform/core/text/unicode.h"
#include "platform/engine/terms/terms.h"

namespace tessary::puzzle {

void PlayerAvatarView::Setup(const AvatarData& data) {
  _name =
      data.Name.empty() ? Terms::Current().Translate("general_default_player_bot_name") : data.Name;
  // Only the label is in capitals; `_name` keeps its own case for the offline text.
  _nameText->SetText(ToUpper(_name));
  // Without a sprite the image keeps the one it has.
  if (data.Sprite) _avatarImage->SetSprite(data.Sprite);
  _onlineIndicator->SetActive(data.DisplayAsOnline);
  SetThinkingIndicator(false);
}

void PlayerAvatarView::SetOnlineStatus(bool online) {
  _onlineIndicator->SetActive(online);
  SetOfflineStatus(online);
}

void PlayerAvatarView::SetOfflineStatus(bool online) {
  // A card may come without an offline indicator, and then its text is not touched either.
  if (!_offlineIndicator) return;
  _offlineIndicator->SetActive(!online);
  if (!online) _offlineText->SetTerm("core_player_offline_status", {_name});
}

void PlayerAvatarView::SetToMove(bool toMove) {
  // Plays only on a change, so repeated calls do not restart the animation.
  if (std::exchange(_isToMove, toMove) != toMove)
    _turnAnimator->Play(toMove ? "toMove" : "resting");
}

void PlayerAvatarView::Describe(Fields& f) {
  f("NameText", _nameText)("AvatarImage", _avatarImage)("TurnAnimator", _turnAnimator);
  f("OnlineIndicator", _onlineIndicator)("ThinkingIndicator", _thinkingIndicator);
  f("OfflineIndicator", _offlineIndicator)("OfflineText", _offlineText);
}

}  // namespace tessary::puzzle
