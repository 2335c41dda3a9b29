// Places in the menu for a list of the running happenings and for their toasts. They hold nothing
// and do nothing: the happenings show themselves through their own buttons and popups.
#pragma once

#include "platform/core/lifetime/owned.h"
#include "platform/engine/scene/component.h"

namespace tessary::menu {

class HappeningsListController final : public IDisposable {
 public:
  void Dispose() override {}
};

class HappeningsListView : public Component {};

class HappeningsToastListView final : public HappeningsListView {};

class HappeningsToastView final : public Component {};

}  // namespace tessary::menu
