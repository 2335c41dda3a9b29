/*
 * Registers the concrete asset and component types for audio, haptics, notifications and asset
 * management with the given registry. Of the sound players only the derived classes are listed,
 * since AudioPlayerBase is abstract.
 */
#include "device/device_types.h"

#include "device/audio/audio_center_controller.h"
#include "device/audio/audio_players.h"
#include "device/haptics/haptics_sequence.h"
#include "device/remote_assets/asset_manager_config.h"
#include "platform/services/notifications/notification_views.h"

namespace tessary::device {

void RegisterDeviceTypes(TypeRegistry& types) {
  types.Add<AudioData, AudioDataReferences, AudioCenterConfig>();
  types.Add<AudioPlayer, DictionaryAudioPlayer, ReferencesAudioPlayer, EditorAudioSource>();
  types.Add<HapticsSequence, HapticLibraryAsset>();
  types.Add<NotificationPermissionPrompt, NotificationBanner>();
  types.Add<AssetManagerConfig>();
}

}  // namespace tessary::device
