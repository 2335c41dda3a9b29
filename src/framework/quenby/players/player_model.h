// One player record as a screen sees it. Social screens derive their own models and fill the
// picture themselves.
#pragma once

#include <cstdint>
#include <string>

#include "framework/quenby/models/model.h"
#include "framework/quenby/players/player.h"

namespace tessary::quenby {

class IPlayerModel : public IUpdateableModel<Player> {};

class PlayerModelBase : public Model, public IPlayerModel {
 public:
  // The id, names and whether it is the player's own, then the subclass's Update.
  void UpdateModel(const Player& player) override;

  Observable<std::int64_t> UserId{*this, "UserId"};
  Observable<std::string> DisplayName{*this, "DisplayName"};
  Observable<std::string> Username{*this, "Username"};
  Observable<Sprite> ProfileImage{*this, "ProfileImage"};
  Observable<bool> HasProfileImage{*this, "HasProfileImage"};
  Observable<bool> IsCurrentPlayer{*this, "IsCurrentPlayer"};

 protected:
  virtual void Update(const Player& player) = 0;
};

// Sets a property only when the value differs, so that an equal text raises nothing either.
template <class T>
void SetIfChanged(Observable<T>& property, T value) {
  if (!(property() == value)) property = std::move(value);
}

class PlayerModel : public PlayerModelBase {
 protected:
  void Update(const Player& /*player*/) override {}
};

}  // namespace tessary::quenby
