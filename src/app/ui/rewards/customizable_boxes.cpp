/*
 * Dresses a reward box in the pictures of its type. A change of type goes through SetType, which
 * decides whether to redraw, and ApplyType, which stores the type and asks the concrete box for
 * its pictures.
 */
#include "app/ui/rewards/customizable_boxes.h"

#include "foundation/logging/cdebug.h"

namespace tessary {

void CustomizableBox::Setup(device::AudioCenterController& audio, GiftboxType type) {
  SetType(type);
  Setup(audio);
}

void CustomizableBox::SetType(GiftboxType type) {
  if (type != _giftboxType || RedrawsSameType()) ApplyType(type);
}

void CustomizableBox::ApplyType(GiftboxType type) {
  // The type is kept even when it has no look, so a suitcase asked for it again neither retries
  // nor repeats the warning.
  _giftboxType = type;
  if (UpdateVisuals(type)) return;
  CDebug::LogWarning(Format("Could not find a giftbox reference for type {0}", type), this);
}

void CustomizableBox::Describe(Fields& f) {
  Giftbox::Describe(f);
  f("GiftboxType", _giftboxType);
}

void CustomizableBox::Awake() {
  Giftbox::Awake();
  // This bypasses SetType, which would skip a suitcase's first drawing because the type equals the
  // stored one.
  ApplyType(_giftboxType);
}

void CustomizableGiftbox::Describe(Fields& f) {
  CustomizableBox::Describe(f);
  f("LidImage", _lidImage)("BoxImage", _boxImage)("References", _references);
}

bool CustomizableGiftbox::UpdateVisuals(GiftboxType type) {
  const CustomizableGiftboxData* look = _references->GetCustomizableGiftboxData(type);
  // Leaving before the first sprite is set avoids a mix of old and new pictures.
  if (!look) return false;
  _boxImage->SetSprite(look->BoxBottom);
  _lidImage->SetSprite(look->BoxTop);
  return true;
}

void CustomizableSuitcase::Describe(Fields& f) {
  CustomizableBox::Describe(f);
  f("BottomImage", _bottomImage)("TopImage", _topImage)("TopOpenImage", _topOpenImage);
  f("TagImage", _tagImage)("References", _references);
}

bool CustomizableSuitcase::UpdateVisuals(GiftboxType type) {
  const CustomizableSuitcaseData* look = _references->GetCustomizableGiftboxData(type);
  if (!look) return false;
  _bottomImage->SetSprite(look->BoxBottom);
  _topImage->SetSprite(look->BoxTop);
  _topOpenImage->SetSprite(look->BoxTopOpen);
  _tagImage->SetSprite(look->Tag);
  return true;
}

}  // namespace tessary
