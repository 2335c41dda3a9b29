// What the game attaches to each competition: it hears of every change and answers the few
// questions the engine asks. The defaults let an extension leave those questions alone.
#pragma once

#include <memory>
#include <string>

namespace tessary::competitions {

class Competition;
class ICompetitionsApi;

class ICompetitionExtension {
 public:
  virtual ~ICompetitionExtension() = default;

  // Once, right after the competition entered the container.
  virtual void Init(std::shared_ptr<Competition> competition, ICompetitionsApi& competitions) = 0;
  virtual void OnUpdate() {}
  virtual void OnRegistered() {}
  virtual void OnScoreSubmitted(std::int64_t /*previousPlayerScore*/) {}
  virtual void OnCompleted() {}
  virtual bool CanRegister() { return true; }
  // Asked while the player has no stored factor yet.
  virtual float GetPlayerBotsDifficultyFactor() { return 1.0f; }
  virtual std::string GetHappeningRegistrationNamespace() { return ""; }
  virtual void Dispose() {}
};

using CompetitionExtensionPtr = std::shared_ptr<ICompetitionExtension>;

}  // namespace tessary::competitions
