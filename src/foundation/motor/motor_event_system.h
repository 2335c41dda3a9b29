// The switch for all pointer input, behind a seam.
#pragma once

#include "platform/core/lifetime/owner.h"

namespace tessary {

class EventSystem;

class IEventSystem {
 public:
  virtual ~IEventSystem() = default;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
};

// Outliving the engine's event system is an error, except while the application quits.
class MotorEventSystem final : public IEventSystem, public Owner {
 public:
  MotorEventSystem();

  bool Enabled() const override;
  void SetEnabled(bool enabled) override;

 private:
  bool IsThere() const;

  Handle<EventSystem> _eventSystem;
  bool _quitting = false;
};

}  // namespace tessary
