// The two sides of a game.
#pragma once

#include "platform/core/data/fields.h"

namespace tessary::puzzle {

enum class PlayerType { Local, Opponent };
TESSARY_ENUM(PlayerType, Local, Opponent)

constexpr PlayerType OtherPlayer(PlayerType player) {
  return player == PlayerType::Local ? PlayerType::Opponent : PlayerType::Local;
}

// A pair of values, one for each side, which starts value-initialised, so numbers begin at zero.
// Indexing by side returns a reference into the pair, so writing through it changes the field that
// Describe lists under that name.
template <typename T>
struct PerPlayer {
  T Local{};
  T Opponent{};

  T& operator[](PlayerType player) { return player == PlayerType::Local ? Local : Opponent; }
  const T& operator[](PlayerType player) const {
    return player == PlayerType::Local ? Local : Opponent;
  }
  bool operator==(const PerPlayer&) const = default;
  void Describe(Fields& f) { f("Local", Local)("Opponent", Opponent); }
};

}  // namespace tessary::puzzle
