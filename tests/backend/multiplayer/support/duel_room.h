// A round-based room for the rooms' tests: two players, each round worth some points.
#pragma once

#include <string>

#include "backend/multiplayer/round_based_room.h"

namespace tessary::multiplayer::testing_rooms {

struct Player {
  std::string Name;
  void Describe(Fields& f) { f("Name", Name); }
};

struct Points : IRoundBasedRound {
  Points() = default;
  explicit Points(int value) : Value(value) {}
  int Value = 0;
  double GetScore() const override { return Value; }
  void Describe(Fields& f) { f("Value", Value); }
};

class Duel : public RoundBasedRoom<Player, Points, Duel> {
 public:
  using RoundBasedRoom::RoundBasedRoom;
};

}  // namespace tessary::multiplayer::testing_rooms
