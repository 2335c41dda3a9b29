// When the server demands a newer version of the game: a prompt that cannot be dismissed.
#pragma once

#include "backend/connector/queue/i_queue_executor.h"
#include "foundation/factories/asset_factory.h"
#include "foundation/scopes/configurator.h"
#include "foundation/screens/message_box.h"
#include "platform/engine/draw/canvas.h"
#include "platform/engine/terms/terms.h"
#include "platform/engine/ui/controls/button.h"

namespace tessary {

class ForceUpdateView final : public Component {
 public:
  void Describe(Fields& f) override { f("OpenStoreButton", _openStoreButton); }

  // Above everything, whatever its template says.
  static constexpr int kHighestSortingOrder = 32767;

  const Event<>& OpenStore() const { return _openStoreButton->Clicked; }
  // Puts the prompt up again, whatever took it down.
  void Show() { Object().SetActive(true); }

 private:
  void Awake() override {
    if (auto* canvas = Object().GetComponent<Canvas>())
      canvas->SetSortingOrder(kHighestSortingOrder);
    Object().KeepAcrossScenes();
  }

  Handle<Button> _openStoreButton;
};

struct IForceUpgradeConfig {
  std::string AndroidStoreURL, iOSStoreURL;
  // Without one, a message box with the three texts.
  ComponentReference<ForceUpdateView> OverrideViewTemplate;
  Term Title, Description, Ok;
};

class ForceUpgradeConfig final : public Asset, public IForceUpgradeConfig {
 public:
  void Describe(Fields& f) override;
};

using ForceUpgradeViewFactory =
    ConfiguredComponentFactory<ForceUpdateView, IForceUpgradeConfig,
                               &IForceUpgradeConfig::OverrideViewTemplate>;

class ForceUpgradeController final : public Owner, public IDisposable {
 public:
  ForceUpgradeController(orbell::IQueueExecutor& executor, const IForceUpgradeConfig& config,
                         IMessageBoxController& messageBox, IFactory<ForceUpdateView>& viewFactory);

  void ShowForceUpgradeView();
  void OpenStore();
  void Dispose() override;

 private:
  const IForceUpgradeConfig& _config;
  IMessageBoxController& _messageBox;
  IFactory<ForceUpdateView>& _viewFactory;
  std::optional<Handle<ForceUpdateView>> _view;
};

class ForceUpgradeConfigurator final : public IConfigurator {
 public:
  void Configure(ContainerBuilder& builder) override;
};

}  // namespace tessary
