// The popup scheduler, for views and for the graphs of data-bound screens.
#pragma once

#include "app/ui/scheduler/meta_popup_scheduler_system.h"
#include "foundation/scopes/configurator.h"
#include "framework/quenby/actions/action.h"
#include "framework/quenby/events/ui_event.h"
#include "framework/quenby/services/service_base.h"

namespace tessary {

class MetaPopupSchedulerService final : public quenby::SystemService<MetaPopupSchedulerSystem>,
                                        public quenby::IEventListener {
 public:
  // These two may be called before the root scope is ready.
  void RegisterPopupScheduler(ITessaryPopupScheduler& popupScheduler);
  void UnregisterPopupScheduler(std::string_view popupId);

  void OnEventRaised() override { System().MainScreenOpened(); }
  void Describe(Fields& f) override;

 private:
  void Initialize() override;

  std::shared_ptr<quenby::UIEvent> _mainScreenLoadedEvent;
  std::shared_ptr<quenby::ScreenIdentity> _rootScreenIdentity;
  std::vector<Handle<ITessaryPopupScheduler>> _schedulersToRegister;
};

// An action that is one call of the system.
template <void (MetaPopupSchedulerSystem::*Operation)()>
class PopupSchedulerAction : public quenby::ControllerAction<> {
  Task<> Execute(quenby::Context) final {
    (quenby::DefaultService<MetaPopupSchedulerService>().System().*Operation)();
    return {};
  }
};

class CallToActionPopupAction final
    : public PopupSchedulerAction<&MetaPopupSchedulerSystem::CallToAction> {};
class DismissPopupAction final
    : public PopupSchedulerAction<&MetaPopupSchedulerSystem::DismissPopup> {};
class ResetMetaPopupSchedulerFlowAction final
    : public PopupSchedulerAction<&MetaPopupSchedulerSystem::ResetPopupFlow> {};
class SkipNextRemoveLayerInPopupSchedulerAction final
    : public PopupSchedulerAction<&MetaPopupSchedulerSystem::SkipNextRemoveLayerAction> {};

// Swaps a shown popup for another layer, without that counting as the popup's close.
class RemoveAndForceAddPopupAction final : public quenby::ControllerAction<> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(quenby::Context) override;

  Handle<quenby::ScreenLayer> _layer;
  std::shared_ptr<quenby::ScreenIdentity> _parent;
  std::shared_ptr<quenby::ScreenIdentity> _removeFrom;
};

class MetaPopupSchedulerConfigurator final : public IConfigurator {
 public:
  void Configure(ContainerBuilder& builder) override;
};

}  // namespace tessary
