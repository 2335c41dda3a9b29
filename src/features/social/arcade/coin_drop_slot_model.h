// One of the nine landing slots of the coin-drop board as the board shows it: a friend's picture
// with the increase, or the reward's icon with the amount.
#pragma once

#include <cstdint>
#include <string>

#include "app/shell/user_state/application_user_state_data.h"
#include "framework/quenby/models/model.h"
#include "platform/engine/draw/sprite.h"

namespace tessary::social {

class CoinDropSlotModel final : public quenby::Model {
 public:
  quenby::Observable<tessary::SlotType> SlotType{*this, "SlotType"};
  quenby::Observable<int> SlotIndex{*this, "SlotIndex"};
  quenby::Observable<Sprite> SlotSprite{*this, "SlotSprite"};
  quenby::Observable<std::string> SlotText{*this, "SlotText"};
  // 0 for a reward slot.
  quenby::Observable<std::int64_t> FriendId{*this, "FriendId"};
};

}  // namespace tessary::social
