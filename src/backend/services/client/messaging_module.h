// Whether the device counts as subscribed to push messages. Its token is the user module's matter.
#pragma once

#include <memory>

#include "backend/services/client/vantor_methods.h"

namespace tessary::vantor {

class MessagingModule : public VantorMethods {
 public:
  explicit MessagingModule(const VantorMethodsParams& params, bool subscribeOnLogin = true)
      : VantorMethods(params), _subscribeOnLogin(subscribeOnLogin) {}

  bool IsSubscribed() const { return _subscribed; }
  void Subscribe() { _subscribed = true; }
  void Unsubscribe() { _subscribed = false; }

  void OnLogin(const LoginResult&) override {
    if (_subscribeOnLogin) Subscribe();
  }
  void OnLogout(bool) override { Unsubscribe(); }

 private:
  bool _subscribeOnLogin;
  bool _subscribed = false;
};

// The facade's last module: holds the messaging module in use.
class MessagingServiceModule : public VantorMethods {
 public:
  explicit MessagingServiceModule(const VantorMethodsParams& params,
                                  std::shared_ptr<vantor::MessagingModule> moduleOverride = nullptr)
      : VantorMethods(params),
        _module(moduleOverride ? std::move(moduleOverride)
                               : std::make_shared<vantor::MessagingModule>(params)) {}

  vantor::MessagingModule& MessagingModule() const { return *_module; }

  void OnLogin(const LoginResult& result) override { _module->OnLogin(result); }
  void OnLogout(bool clearPersistence) override { _module->OnLogout(clearPersistence); }

 private:
  std::shared_ptr<vantor::MessagingModule> _module;
};

}  // namespace tessary::vantor
