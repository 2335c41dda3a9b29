// The full-screen view that covers start-up and scene changes while anyone wants it.
#pragma once

#include "foundation/factories/asset_factory.h"
#include "foundation/screens/lasting_view.h"

namespace tessary {

class IMotorEventsProvider;

class ILoadingScreenController {
 public:
  virtual ~ILoadingScreenController() = default;

  // Every show needs a hide of its own.
  virtual void ShowLoadingScreen() = 0;
  // The view goes late in the frame, so that a hide followed by a show does not flicker.
  virtual void HideLoadingScreen() = 0;
  virtual bool IsRequested() const = 0;
};

class ILoadingScreenView {
 public:
  virtual ~ILoadingScreenView() = default;
};

class LoadingScreenView final : public Component, public ILoadingScreenView {};

class LoadingScreenConfig final : public Asset {
 public:
  void Describe(Fields& f) override { f("ViewTemplate", ViewTemplate); }

  ComponentReference<ILoadingScreenView> ViewTemplate;
};

class LoadingScreenFactory final
    : public ConfiguredComponentFactory<ILoadingScreenView, LoadingScreenConfig,
                                        &LoadingScreenConfig::ViewTemplate> {
 public:
  using ConfiguredComponentFactory::ConfiguredComponentFactory;

 private:
  // It is shown before anything could have been prewarmed.
  bool SilentWarnings() const override { return true; }
};

class LoadingScreenController final : public ILoadingScreenController,
                                      public IDisposable,
                                      public Owner {
 public:
  LoadingScreenController(IMotorEventsProvider& motorEventsProvider,
                          IFactory<ILoadingScreenView>& factory);

  void ShowLoadingScreen() override;
  void HideLoadingScreen() override;
  bool IsRequested() const override { return _showScreenRequests > 0; }
  void Dispose() override;

 private:
  void UpdateView() { _view.SetShown(_showScreenRequests > 0); }

  LastingView<ILoadingScreenView> _view;
  int _showScreenRequests = 0;
};

}  // namespace tessary
