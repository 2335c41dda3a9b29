// Feeds the simple meta's model for one visit of the menu.
#pragma once

#include "menu/simple_meta/simple_meta_model.h"
#include "platform/core/container/container.h"

namespace tessary {
namespace puzzle {
class CoreOutput;
}
class ICollectionMessagesController;
class IReadOnlyCoreProgressionUserStateModel;
}  // namespace tessary

namespace tessary::menu {

class SimpleMetaController final : public Owner, public IDisposable {
 public:
  SimpleMetaController(SimpleMetaModel& model, const puzzle::CoreOutput& coreOutput,
                       ICollectionMessagesController& collectionMessages,
                       const IReadOnlyCoreProgressionUserStateModel& progression,
                       const MetaApplicationSetting& setting);

  // Throws std::bad_optional_access while the model holds no setup, so ask only between the
  // model's SetupModel and its ResetModel.
  bool SimpleMetaEnabled() const { return _model.GetSetupConfig().value().Enabled; }
  void Dispose() override;

 private:
  // The model and the messages controller are kept by reference, not owned, so both have to
  // outlive this object.
  SimpleMetaModel& _model;
  ICollectionMessagesController& _collectionMessages;
};

}  // namespace tessary::menu
