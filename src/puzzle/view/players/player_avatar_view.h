// One player's card in the players bar: who it is, whether they are there, and whose move it is.
#pragma once

#include <string>

#include "platform/engine/animation/animator.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/text/text.h"

namespace tessary::puzzle {

struct AvatarData {
  tessary::Sprite Sprite;
  std::string Name;
  bool DisplayAsOnline = false;
};

class PlayerAvatarView final : public Component {
 public:
  void Setup(const AvatarData& data);
  void SetThinkingIndicator(bool thinking) { _thinkingIndicator->SetActive(thinking); }
  void SetOnlineStatus(bool online);
  void SetToMove(bool toMove);

  void Describe(Fields& f) override;

 private:
  void SetOfflineStatus(bool online);

  Handle<Text> _nameText;
  Handle<Image> _avatarImage;
  Handle<SceneObject> _onlineIndicator;
  Handle<SceneObject> _thinkingIndicator;
  Handle<SceneObject> _offlineIndicator;
  Handle<Text> _offlineText;
  Handle<Animator> _turnAnimator;
  std::string _name;
  bool _isToMove = false;
};

}  // namespace tessary::puzzle
