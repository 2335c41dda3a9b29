/*
 * Names the fields of the haptic assets for `Fields`, from the library through its sequences to
 * the single keyframe.
 */
#include "device/haptics/haptics_sequence.h"

#include "platform/engine/assets/engine_fields.h"

namespace tessary::device {

void HapticKeyframe::Describe(Fields& f) { f("HapticType", HapticType)("Time", Time); }
void HapticsSequence::Describe(Fields& f) { f("Keyframes", Keyframes); }
void HapticLibraryAsset::Describe(Fields& f) { f("HapticEntries", HapticEntries); }

}  // namespace tessary::device
