// A counted lock on all pointer input, for while the game waits for the server.
#pragma once

#include "foundation/factories/asset_factory.h"
#include "foundation/screens/lasting_view.h"
#include "platform/core/time/seconds.h"

namespace tessary {

class IEventSystem;

class IScreenLockerController {
 public:
  virtual ~IScreenLockerController() = default;
  virtual void Lock() = 0;
  virtual void Unlock() = 0;
};

// Holds one lock for a block of code, also when a task is destroyed inside it.
class [[nodiscard]] ScreenLocker {
 public:
  explicit ScreenLocker(IScreenLockerController& controller);
  ~ScreenLocker();
  ScreenLocker(const ScreenLocker&) = delete;
  ScreenLocker& operator=(const ScreenLocker&) = delete;

 private:
  // The controller has to be an Owner: a task may hold its lock for longer than it lives.
  Handle<IScreenLockerController> _controller;
};

class IScreenLockerView {
 public:
  virtual ~IScreenLockerView() = default;
};

// Blocks at once, but shows only after a moment: most waits are over before anyone would notice.
class ScreenLockerView final : public Component, public IScreenLockerView {
 private:
  void Awake() override;
  void Update() override;

  Seconds _age{};
};

class ScreenLockerConfig final : public Asset {
 public:
  void Describe(Fields& f) override { f("ViewTemplate", ViewTemplate); }

  ComponentReference<IScreenLockerView> ViewTemplate;
};

using ScreenLockerFactory = ConfiguredComponentFactory<IScreenLockerView, ScreenLockerConfig,
                                                       &ScreenLockerConfig::ViewTemplate>;

class ScreenLockerController final : public IScreenLockerController,
                                     public IDisposable,
                                     public Owner {
 public:
  ScreenLockerController(IFactory<IScreenLockerView>& factory, IEventSystem& eventSystem)
      : _view(factory), _eventSystem(eventSystem) {}

  void Lock() override { SetLocks(_locksCount + 1); }
  void Unlock() override;
  void Dispose() override { SetLocks(0); }

 private:
  void SetLocks(int count);

  LastingView<IScreenLockerView> _view;
  IEventSystem& _eventSystem;
  int _locksCount = 0;
};

}  // namespace tessary
