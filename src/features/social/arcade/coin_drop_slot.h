// A landing slot of the coin-drop board. It shows its slot model, and when a coin enters its
// trigger it settles the coin, disarms itself until the next set-up and runs its landing action.
#pragma once

#include <memory>

#include "device/audio/audio_data.h"
#include "features/social/arcade/coin_drop_slot_model.h"
#include "framework/quenby/models/data_provider.h"
#include "framework/quenby/ports/quenby_component.h"
#include "platform/engine/physics/collider.h"

namespace tessary::quenby {
class AudioService;
}  // namespace tessary::quenby

namespace tessary::social {

class CoinDropSlot final : public quenby::QuenbyComponent {
 public:
  void Setup(std::shared_ptr<CoinDropSlotModel> model);
  const std::shared_ptr<CoinDropSlotModel>& Model() const { return _model; }

  void Describe(Fields& f) override;

 private:
  void SetupPorts(quenby::PortBuilder& /*ports*/) override {}
  void OnInputsChanged(bool /*isInitialChange*/) override {}
  quenby::ActionList Actions() const override { return _landedInSlotAction; }
  void DidAwake() override;
  void Entered(Collider2D& other);

  Handle<Collider2D> _collider;
  quenby::ActionList _landedInSlotAction;
  Handle<quenby::DataProvider> _dataProvider;
  std::shared_ptr<quenby::AudioService> _audioService;
  device::Sound _audioData;
  std::shared_ptr<CoinDropSlotModel> _model;
};

}  // namespace tessary::social
