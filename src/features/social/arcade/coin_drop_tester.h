// A developer's stand for trying the coin-drop game on its own: it offers its avatar pictures as
// numbered choices, and answers a finished drop after a second. A game never uses it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/async/task.h"
#include "platform/engine/draw/sprite.h"
#include "platform/engine/scene/component.h"

namespace tessary {
class Transform;
}  // namespace tessary

namespace tessary::social {

class CoinDropSystem;

class CoinDropTester final : public Component {
 public:
  // Each picture with its place in the list, counted from 1.
  std::vector<std::pair<Sprite, std::string>> GetList() const;
  void CoinDropDone(int slotIndex, Handle<Transform> slotIcon);

  void Describe(Fields& f) override {
    f("CoinDropSystem", _coinDropSystem)("AvatarSprites", _avatarSprites);
  }

 private:
  Task<> AnswerDrop();

  Handle<CoinDropSystem> _coinDropSystem;
  std::vector<Sprite> _avatarSprites;
};

}  // namespace tessary::social
