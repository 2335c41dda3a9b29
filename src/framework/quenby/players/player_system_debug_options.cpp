/*
 * Gives the debug page read-outs that ask the user methods each time they are called, and a button
 * that logs out and then quits. The lambdas hold this, so the object has to outlive whoever keeps
 * them.
 */
#include "framework/quenby/players/player_system_debug_options.h"

#include "backend/services/client/i_vantor.h"
#include "backend/services/user/i_user_methods.h"
#include "platform/engine/scene/world.h"

namespace tessary::quenby {

// What is typed into the id is ignored: the page only shows it.
void PlayerSystemDebugOptions::DescribeOptions(Fields& f) {
  f.Property(
      "UserID", [this] { return std::to_string(_userMethods.GetUserId()); },
      [](const std::string&) {});
}

std::vector<std::pair<std::string, std::function<void()>>> PlayerSystemDebugOptions::Buttons() {
  return {{"Logout and quit", [this] { Logout().Forget(); }}};
}

Task<> PlayerSystemDebugOptions::Logout() {
  // Quitting waits for the logout; if it throws, OnLogoutComplete is not reached.
  co_await _vantor.Logout(vantor::LogoutOptions::ClearAll());
  OnLogoutComplete();
}

void PlayerSystemDebugOptions::OnLogoutComplete() { World::Current().RequestQuit(); }

std::optional<ExtraSystemInfo> PlayerSystemDebugOptions::GetSystemInfo() {
  // The facts below capture this small function by value, since the local ends with the call, and
  // read the user data only when asked.
  const auto data = [this]() -> vantor::CorePlayerPersistedData& {
    return _userMethods.CorePlayerData();
  };
  return ExtraSystemInfo{
      "Current User",
      {{"User ID", [this] { return std::to_string(_userMethods.GetUserId()); }, false},
       {"Username", [data] { return data().GetUsername(); }, false},
       {"Email", [data] { return data().GetEmail(); }, false}}};
}

}  // namespace tessary::quenby
