// What a game reads and changes of the player's progress across games.
#pragma once

#include <string>

namespace tessary::puzzle {

class ICoreProgression {
 public:
  virtual ~ICoreProgression() = default;

  virtual int StartedLevels() const = 0;
  // The language of a game that names none.
  virtual std::string Locale() const = 0;
  // Stored on the server at once.
  virtual void IncreaseProgressionTrack(const std::string& track) = 0;

  virtual int CurrentRound() const = 0;
  virtual void SetCurrentRound(int round) = 0;
  // Full turns in a row, counted across games.
  virtual int RoundStreak() const = 0;
  virtual void IncreaseRoundStreak() = 0;
  virtual void ResetRoundStreak() = 0;
  // Queues the progress for the next write to the server.
  virtual void Write() = 0;
};

}  // namespace tessary::puzzle
