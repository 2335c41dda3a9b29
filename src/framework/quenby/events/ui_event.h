// An asset that screens and services raise and listen to without knowing one another.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/assets/asset.h"
#include "platform/engine/scene/component.h"

namespace tessary::quenby {

// Implemented by an Owner.
class IEventListener {
 public:
  virtual ~IEventListener() = default;
  virtual void OnEventRaised() = 0;
};

class UIEvent final : public Asset {
 public:
  void RegisterListener(IEventListener& listener);
  void UnregisterListener(IEventListener& listener);
  // The listener that registered last hears first.
  void Raise();

 private:
  bool Holds(const IEventListener* listener) const;

  std::vector<Handle<IEventListener>> _eventListeners;
};

// Listens to its event for as long as it is enabled.
class UIEventListener : public Component, public IEventListener {
 public:
  void Describe(Fields& f) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<UIEvent> _uiEvent;
};

}  // namespace tessary::quenby
