/*
 * Feeds the profile screens' models. LocalPlayerService mirrors LocalPlayerSystem and refills its
 * model once no change is pending, while AvatarBatchService and EditProfileService read the stored
 * data from the user methods directly. The actions at the end pass control values to the services.
 * Saving goes through LocalPlayerService, whose update calls do not wait for the server, so the
 * outcome arrives later through the model.
 */
#include "features/social/profile/local_player_service.h"

#include <algorithm>

#include "app/shell/opponents/avatar_config.h"
#include "app/ui/widgets/control_widgets.h"
#include "backend/services/user/i_user_methods.h"
#include "features/social/profile/local_player_system.h"

namespace tessary::social {

void LocalPlayerModel::UpdateData(const quenby::Player& player, Sprite avatar) {
  Username = player.Username;
  UserId = player.UserId;
  DisplayName = player.DisplayName;
  // A player without a core record leaves the previous CorePlayerData in place.
  if (player.CorePlayer) CorePlayerData = *player.CorePlayer;
  ProfileImage = std::move(avatar);
}

void LocalPlayerService::Inject(Container& container) {
  container.Fill(_localPlayerSystem, _avatarConfig);
}

void LocalPlayerService::Initialize() {
  // Made before Fill, which writes through this pointer.
  _localPlayerModel = std::make_shared<LocalPlayerModel>();
  Fill(_localPlayerSystem->GetLocalPlayer());
  _localPlayerSystem->OnDataUpdated.Unsubscribe(*this);
  _localPlayerSystem->OnDataUpdated.Subscribe(*this, [this] { LocalPlayerDataUpdated(); });
}

// Writes the model up to twice: at once from the cached record, if there is one, so that the
// screen has something to show, and again when the fetch succeeds. A failed fetch leaves the
// earlier values standing.
void LocalPlayerService::Fill(quenby::CachedResultValue<quenby::Player> player) {
  if (player.CachedResult) {
    _localPlayerModel->UpdateData(*player.CachedResult, GetCorePlayerAvatar(&*player.CachedResult));
  }
  player.Result
      .Then(*this,
            [this](const quenby::Player& fetched) {
              _localPlayerModel->UpdateData(fetched, GetCorePlayerAvatar(&fetched));
            })
      .IgnoreFailure();
}

Sprite LocalPlayerService::GetCorePlayerAvatar(const quenby::Player* player) const {
  if (player && player->CorePlayer)
    return _avatarConfig->GetAvatarData(player->CorePlayer->AvatarId2).Image;
  // Also used when the player is known but has no core record. The configuration must hold at
  // least one avatar, since front() of an empty list is undefined.
  return _avatarConfig->GetAvatars().front().Image;
}

void LocalPlayerService::LocalPlayerDataUpdated() {
  _localPlayerModel->Updating = _localPlayerSystem->CurrentlyUpdatingUser();
  // The system raises its event both when a change starts and when it ends. The start stops here
  // with Updating set; the end of the last pending change goes on to the refusal and a new fetch,
  // which the system has made due by resetting its refresh time.
  if (_localPlayerModel->Updating()) return;
  const std::string& refusal = _localPlayerSystem->LastRefusal();
  _localPlayerModel->UpdateRefusal = quenby::LocalisationKey(refusal);
  _localPlayerModel->WasRefused = !refusal.empty();
  Fill(_localPlayerSystem->GetLocalPlayer());
}

void LocalPlayerService::UpdateAvatar(int newAvatarId) {
  _localPlayerSystem->UpdateAvatar(newAvatarId);
}

void LocalPlayerService::UpdateUsername(const std::string& username) {
  _localPlayerSystem->UpdateUsername(username);
}

void AvatarBatchService::Inject(Container& container) {
  container.Fill(_avatarConfig, _userMethods);
}

void AvatarBatchService::Initialize() {
  const int stored = _userMethods->CorePlayerData().GetAvatarId();
  std::vector<std::shared_ptr<AvatarModel>> avatars;
  for (const AvatarIdData& data : _avatarConfig->GetAvatars()) {
    if (data.Id < 0) continue;
    auto avatar = std::make_shared<AvatarModel>();
    avatar->Id = data.Id;
    avatar->Image = data.Image;
    avatar->Selected = data.Id == stored;
    avatars.push_back(std::move(avatar));
  }
  _avatarBatchModel->Avatars = std::move(avatars);
  // Fills SelectedAvatarImage and SelectedAvatarId, which the loop does not set. When the stored
  // id is not in the list, GetCurrentAvatarIndex gives 0, so the avatar with id 0 is selected if
  // there is one.
  SelectAvatar(GetCurrentAvatarIndex());
}

void AvatarBatchService::SelectAvatar(int selectedId) {
  const auto& avatars = _avatarBatchModel->Avatars();
  // Clearing the flags first keeps at most one avatar selected. An id outside the list then
  // selects none, and the selected image and id keep their last values.
  for (const auto& avatar : avatars) avatar->Selected = false;
  const auto found = std::ranges::find_if(
      avatars, [selectedId](const auto& avatar) { return avatar->Id() == selectedId; });
  if (found == avatars.end()) return;
  (*found)->Selected = true;
  _avatarBatchModel->SelectedAvatarImage = (*found)->Image();
  _avatarBatchModel->SelectedAvatarId = (*found)->Id();
}

void AvatarBatchService::ResetAvatarChoice() {
  SelectAvatar(_userMethods->CorePlayerData().GetAvatarId());
}

int AvatarBatchService::GetCurrentAvatarIndex() const {
  const auto& avatars = _avatarBatchModel->Avatars();
  const auto found =
      std::ranges::find_if(avatars, [](const auto& avatar) { return avatar->Selected(); });
  return found == avatars.end() ? 0 : (*found)->Id();
}

void EditProfileService::Inject(Container& container) { container.Fill(_userMethods); }

void EditProfileService::Initialize() {
  _editProfileModel = std::make_shared<EditProfileModel>();
  _editProfileModel->CurrentUsername = _userMethods->CorePlayerData().GetUsernameForTag();
  _editProfileModel->CurrentAvatarId = _userMethods->CorePlayerData().GetAvatarId();
  SetUpdating(_updatingAvatar, false);
  SetUpdating(_updatingUsername, false);
}

void EditProfileService::UpdateAvatar(int avatarId, const std::string& /*username*/) {
  if (avatarId == _userMethods->CorePlayerData().GetAvatarId()) return;
  SetUpdating(_updatingAvatar, true);
  // The empty username tells Send to leave CurrentUsername alone.
  Send(_userMethods->RequestUpdateUser({{"avatarId2", avatarId}}), true, "").Forget();
}

void EditProfileService::UpdateUsername(const std::string& username) {
  if (username == _userMethods->CorePlayerData().GetUsernameForTag()) return;
  SetUpdating(_updatingUsername, true);
  Send(_userMethods->RequestUpdateUsername(username), false, username).Forget();
}

// A refusal clears the flag too, so that the editor does not wait for ever.
Task<> EditProfileService::Send(Task<vantor::CorePlayerData> request, bool avatar,
                                std::string username) {
  try {
    co_await request;
    // Reached after the request succeeds, so a refused name does not become the current one.
    if (!username.empty()) _editProfileModel->CurrentUsername = username;
  } catch (const OperationCanceled&) {
    throw;
  } catch (...) {
  }
  SetUpdating(avatar ? _updatingAvatar : _updatingUsername, false);
}

void EditProfileService::SetUpdating(bool& flag, bool value) {
  flag = value;
  // The two kinds of change have separate flags: if the avatar's answer arrives while the name is
  // still pending, Updating stays true.
  _editProfileModel->Updating = _updatingAvatar || _updatingUsername;
}

void SelectAvatarAction::Describe(Fields& f) {
  quenby::ControllerAction<>::Describe(f);
  f("AvatarId", _avatarId);
}

Task<> SelectAvatarAction::Execute(quenby::Context /*context*/) {
  quenby::DefaultService<AvatarBatchService>().SelectAvatar(_avatarId->GetValueAs<int>());
  return {};
}

Task<> ResetAvatarChoiceAction::Execute(quenby::Context /*context*/) {
  quenby::DefaultService<AvatarBatchService>().ResetAvatarChoice();
  return {};
}

void OpenKeyboardAction::Describe(Fields& f) {
  quenby::ControllerAction<>::Describe(f);
  f("Input", _input);
}

Task<> OpenKeyboardAction::Execute(quenby::Context /*context*/) {
  _input->ActivateInputField(true);
  return {};
}

void SaveProfileAction::Describe(Fields& f) {
  quenby::ControllerAction<>::Describe(f);
  f("AvatarId", _avatarId)("Username", _username);
}

Task<> SaveProfileAction::Execute(quenby::Context /*context*/) {
  auto& service = quenby::DefaultService<LocalPlayerService>();
  // Both calls compare with the stored value before sending, so saving with just a new avatar
  // makes one request, not two.
  service.UpdateAvatar(_avatarId->GetValueAs<int>());
  service.UpdateUsername(_username->GetText());
  return {};
}

}  // namespace tessary::social
