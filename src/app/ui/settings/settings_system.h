// What the settings screen does: stores its switches, copies the player's id, opens the player
// centre, and tells the game when the player wants the tutorial or the way home.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/events/event.h"

namespace tessary {

class ApplicationUserStateModel;
class AsyncGamesModel;
class IReadWriteTransactionModel;
namespace quenby {
class IKolCenterSystem;
}
namespace vantor {
class IUserMethods;
struct VantorConfig;
}  // namespace vantor

class SettingsSystem final : public Owner {
 public:
  SettingsSystem(vantor::IUserMethods& userMethods, quenby::IKolCenterSystem* playerCentre,
                 const vantor::VantorConfig& config, ApplicationUserStateModel& userState,
                 AsyncGamesModel& asyncGames, IReadWriteTransactionModel& transactions);

  bool GetSfxEnabled() const;
  bool GetMusicEnabled() const;
  bool GetHapticFeedbackEnabled() const;
  bool GetAutoRematchEnabled() const;
  std::int64_t GetUserId() const;
  std::string GetServerEnvironment() const;
  bool IsAsyncGame() const;

  void SfxToggleClicked(bool on);
  void MusicToggleClicked(bool on);
  void HapticFeedbackToggleClicked(bool on);
  void AutoRematchToggleClicked(bool on);

  void UserIdClicked();
  void SupportButtonClicked();
  void PrivacyButtonClicked();
  void TutorialButtonClicked() { OnTutorialButtonClicked.Raise(); }
  void HomeButtonClicked() { OnHomeButtonClicked.Raise(); }

  Event<> OnSettingsUpdated, OnTutorialButtonClicked, OnHomeButtonClicked;

 private:
  vantor::IUserMethods& _userMethods;
  quenby::IKolCenterSystem* _playerCentre;
  const vantor::VantorConfig& _config;
  ApplicationUserStateModel& _userState;
  AsyncGamesModel& _asyncGames;
};

}  // namespace tessary
