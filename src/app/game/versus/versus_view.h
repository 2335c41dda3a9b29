// The two players face to face before an asynchronous game, perhaps after a search for the second.
#pragma once

#include <functional>

#include "app/shell/opponents/opponent_data_setting.h"
#include "app/ui/navigation/ui_animation_view.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/text/text.h"

namespace tessary {

class VersusView final : public UIAnimationView {
 public:
  void SetPlayerAvatarSprite(Sprite sprite) { _playerAvatar->SetSprite(std::move(sprite)); }
  // Flicks through the faces of these bots for that long, and on for as long as `holdOn` says.
  Task<> SearchOpponent(Opponents candidates, Seconds duration, std::function<bool()> holdOn);
  // Ends when the player has had a look.
  Task<> FindOpponent(OpponentPtr opponent);

  void Describe(Fields& f) override;

 private:
  Handle<Image> _playerAvatar;
  Handle<Image> _opponentAvatar;
  Handle<Text> _opponentName;
  device::Sound _searchOpponentAudio;
  device::Sound _foundOpponentAudio;
};

}  // namespace tessary
