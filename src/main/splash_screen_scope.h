// The scope of the first scene. Once the game has started up it asks for the notification
// permission, brings any news, and leaves for the puzzle or the menu.
#pragma once

#include "app/game/versus/convert_to_async_view.h"
#include "foundation/scopes/initializable_lifetime_scope.h"

namespace tessary {

class SplashScreenScope final : public InitializableLifetimeScope {
 public:
  void Describe(Fields& f) override;

 private:
  void ConfigureLifetimeScope(ContainerBuilder& builder) override;
  Task<> AfterInitialization(Container* resolver) override;

  Task<> AsyncEnabledFlow(Container* resolver);
  Task<> WaitForSettings(Container* resolver);
  Task<> WaitForConvertToAsyncPopup(Container* resolver);

  Handle<ConvertToAsyncView> _convertToAsyncView;
  // Noted at launch, since the settings that change it may arrive at any time during start-up.
  bool _hasPlayedWithoutAsync = false;
  bool _settingsFailed = false;
};

}  // namespace tessary
