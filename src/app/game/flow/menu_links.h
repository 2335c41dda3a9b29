// Ties the game flow to the services around it that lie in lower rooms and cannot call it.
#pragma once

#include "platform/core/lifetime/owner.h"

namespace tessary {

namespace puzzle {
class CoreOutput;
}
class AsyncGamesModel;
class CollectionMessagesModel;
class CoreMetaController;
class MetaLayer;
class MetaPopupSchedulerSystem;
class SettingsSystem;

class MenuLinks final : public Owner {
 public:
  MenuLinks(CoreMetaController& coreMeta, MetaLayer& metaLayer, CollectionMessagesModel& messages,
            MetaPopupSchedulerSystem& popups, SettingsSystem& settings, AsyncGamesModel& asyncGames,
            puzzle::CoreOutput& coreOutput);
};

}  // namespace tessary
