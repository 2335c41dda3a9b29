/*
 * Converts between decibels and amplitudes, and equips the manager's pool with its registry of
 * keyed sounds. The registry's map is filled as soon as it is loaded, so a repeated key throws
 * during construction; without the asset, References stays null.
 */
#include "device/audio/audio_manager.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/assets/asset_catalog.h"

namespace tessary::device {
namespace {

constexpr std::string_view kRegistryKey = "AudioDataReferences";

}  // namespace

float AudioHelper::ConvertToLinearVolume(float logarithmicVolume) {
  return logarithmicVolume < AudioMixerGroup::kSilence ? 0
                                                       : std::pow(10.0f, logarithmicVolume / 20);
}

float AudioHelper::ConvertToLogarithmicVolume(float linearVolume) {
  // Capped at 0 dB: 0.5 gives about -6 dB, and 2 gives 0. Zero and below bypass the logarithm,
  // which has no finite value there.
  return linearVolume > 0 ? 20 * std::log10(std::min(linearVolume, 1.0f))
                          : AudioMixerGroup::kSilence;
}

AudioManager::AudioManager() : AudioSourcePool("AudioManager") {
  AssetCatalog& assets = AssetCatalog::Current();
  if (!assets.Contains(kRegistryKey)) return;
  References = assets.Load<AudioDataReferences>(kRegistryKey);
  References->Initialize();
}

AudioManager& AudioManager::Instance() { return World::Current().System<AudioManager>(); }

}  // namespace tessary::device
