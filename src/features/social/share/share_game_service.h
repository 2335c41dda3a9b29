// Sharing the game for the screens: the share reference, and on the screens' event a look for
// invite tokens to credit.
#pragma once

#include <memory>
#include <string>

#include "framework/quenby/events/ui_event.h"
#include "framework/quenby/services/service_base.h"
#include "platform/core/async/task.h"

namespace tessary {
class ICurrencyModelProvider;
}  // namespace tessary

namespace tessary::social {

class ShareGameSystem;
class ShareTheGameConfigApplicationSetting;

class ShareGameService final : public quenby::DataService<>, public quenby::IEventListener {
 public:
  void Inject(Container& container) override;
  quenby::ModelPtr GetModel() override { return nullptr; }

  Task<std::string> GetShareReference();
  const ShareTheGameConfigApplicationSetting& Config() const { return *_config; }
  void OnEventRaised() override;

  void Describe(Fields& f) override { f("CheckForNewInviteTokens", _checkForNewInviteTokens); }

 private:
  void Initialize() override;

  std::shared_ptr<quenby::UIEvent> _checkForNewInviteTokens;
  ShareGameSystem* _shareGameSystem = nullptr;
  ICurrencyModelProvider* _currencyModelProvider = nullptr;
  ShareTheGameConfigApplicationSetting* _config = nullptr;
};

}  // namespace tessary::social
