// The player's own name and avatar for the screens, the avatar picker, and the profile editor.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/services/user/core_player_data.h"
#include "framework/quenby/actions/action.h"
#include "framework/quenby/cache/cached_result_value.h"
#include "framework/quenby/localisation/localisation_key.h"
#include "framework/quenby/players/player_model.h"
#include "framework/quenby/ports/value_component.h"
#include "framework/quenby/services/service_base.h"

namespace tessary {
class AvatarConfig;
}  // namespace tessary

namespace tessary::vantor {
class IUserMethods;
}  // namespace tessary::vantor

namespace tessary::widgets {
class InputField;
}  // namespace tessary::widgets

namespace tessary::social {

class LocalPlayerSystem;

class LocalPlayerModel final : public quenby::PlayerModel {
 public:
  // The display name as the player has it, without falling back on the username.
  virtual void UpdateData(const quenby::Player& player, Sprite avatar);

  quenby::Observable<vantor::CorePlayerData> CorePlayerData{*this, "CorePlayerData"};
  quenby::Observable<bool> Updating{*this, "Updating"};
  // The term that says why the last change was turned down; empty when none was.
  quenby::Observable<quenby::LocalisationKey> UpdateRefusal{*this, "UpdateRefusal"};
  quenby::Observable<bool> WasRefused{*this, "WasRefused"};
};

class LocalPlayerService final : public quenby::DataService<> {
 public:
  void Inject(Container& container) override;
  quenby::ModelPtr GetModel() override { return _localPlayerModel; }
  const std::shared_ptr<LocalPlayerModel>& GetLocalPlayerModel() const { return _localPlayerModel; }

  // The first configured avatar for a player without a record.
  Sprite GetCorePlayerAvatar(const quenby::Player* player) const;
  void LocalPlayerDataUpdated();
  void UpdateAvatar(int newAvatarId);
  void UpdateUsername(const std::string& username);

 private:
  void Initialize() override;
  void Fill(quenby::CachedResultValue<quenby::Player> player);

  LocalPlayerSystem* _localPlayerSystem = nullptr;
  AvatarConfig* _avatarConfig = nullptr;
  std::shared_ptr<LocalPlayerModel> _localPlayerModel;
};

class AvatarModel final : public quenby::Model {
 public:
  quenby::Observable<int> Id{*this, "Id"};
  quenby::Observable<Sprite> Image{*this, "Image"};
  quenby::Observable<bool> Selected{*this, "Selected"};
};

class AvatarBatchModel final : public quenby::Model {
 public:
  quenby::Observable<std::vector<std::shared_ptr<AvatarModel>>> Avatars{*this, "Avatars"};
  quenby::Observable<Sprite> SelectedAvatarImage{*this, "SelectedAvatarImage"};
  quenby::Observable<int> SelectedAvatarId{*this, "SelectedAvatarId"};
};

class AvatarBatchService final : public quenby::DataService<> {
 public:
  void Inject(Container& container) override;
  quenby::ModelPtr GetModel() override { return _avatarBatchModel; }
  const std::shared_ptr<AvatarBatchModel>& Model() const { return _avatarBatchModel; }

  void SelectAvatar(int selectedId);
  // Back to the stored avatar, undoing a choice that was not saved.
  void ResetAvatarChoice();
  // The id of the selected avatar, or 0.
  int GetCurrentAvatarIndex() const;

 private:
  void Initialize() override;

  AvatarConfig* _avatarConfig = nullptr;
  vantor::IUserMethods* _userMethods = nullptr;
  std::shared_ptr<AvatarBatchModel> _avatarBatchModel = std::make_shared<AvatarBatchModel>();
};

class EditProfileModel final : public quenby::Model {
 public:
  quenby::Observable<std::string> CurrentUsername{*this, "CurrentUsername"};
  quenby::Observable<int> CurrentAvatarId{*this, "CurrentAvatarId"};
  quenby::Observable<bool> Updating{*this, "Updating"};
};

class EditProfileService final : public quenby::DataService<> {
 public:
  void Inject(Container& container) override;
  quenby::ModelPtr GetModel() override { return _editProfileModel; }

  void UpdateAvatar(int avatarId, const std::string& username);
  void UpdateUsername(const std::string& username);

 private:
  void Initialize() override;
  Task<> Send(Task<vantor::CorePlayerData> request, bool avatar, std::string username);
  void SetUpdating(bool& flag, bool value);

  vantor::IUserMethods* _userMethods = nullptr;
  std::shared_ptr<EditProfileModel> _editProfileModel;
  bool _updatingAvatar = false;
  bool _updatingUsername = false;
};

class SelectAvatarAction final : public quenby::ControllerAction<> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(quenby::Context context) override;

  Handle<quenby::ValueComponent> _avatarId;
};

class ResetAvatarChoiceAction final : public quenby::ControllerAction<> {
  Task<> Execute(quenby::Context context) override;
};

class OpenKeyboardAction final : public quenby::ControllerAction<> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(quenby::Context context) override;

  Handle<widgets::InputField> _input;
};

class SaveProfileAction final : public quenby::ControllerAction<> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(quenby::Context context) override;

  Handle<quenby::ValueComponent> _avatarId;
  Handle<widgets::InputField> _username;
};

// Nothing sends the name from here: the profile is saved as a whole.
class SendUsernameAction final : public quenby::ControllerAction<> {
  Task<> Execute(quenby::Context /*context*/) override { return {}; }
};

}  // namespace tessary::social
