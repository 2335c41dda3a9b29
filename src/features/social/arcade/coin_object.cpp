/*
 * Swaps the coin's physics material on landing, provided it has a body.
 */
#include "features/social/arcade/coin_object.h"

namespace tessary::social {

void CoinObject::EnteredDropSlot() {
  if (_rigidBody2D) _rigidBody2D->SetMaterial(_lightBounceMaterial);
}

}  // namespace tessary::social
