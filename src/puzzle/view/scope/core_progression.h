// The player's stored progress, as the rules of a game see it.
#pragma once

#include "app/shell/language/language_system.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/shell/user_state/user_state_controller.h"
#include "puzzle/model/contract/core_progression.h"

namespace tessary::puzzle {

// Adapts the player's stored state to ICoreProgression and keeps no copy of its own: reads and
// changes go straight to the shared model, which must outlive this object, as must the writer and
// the language system.
class CoreProgression final : public ICoreProgression {
 public:
  CoreProgression(CoreMetaProgressionUserStateModel& model, UserStateController& writer,
                  LanguageSystem& language)
      : _model(model), _writer(writer), _language(language) {}

  int StartedLevels() const override { return _model.StartedLevels(); }
  std::string Locale() const override { return _language.GetLocale(); }
  // Hands the model to the writer in the same call, so the caller need not follow it with Write().
  void IncreaseProgressionTrack(const std::string& track) override {
    _model.IncreaseProgressionTrack(track);
    _writer.WritePlayerUserState(_model, true);
  }

  int CurrentRound() const override { return _model.CurrentRound(); }
  // Unlike a track's increase, the changes to the round and the streak pass nothing to the writer
  // here; a caller makes them together and then calls Write().
  void SetCurrentRound(int round) override { _model.SetCurrentRound(round); }
  int RoundStreak() const override { return _model.RoundStreak(); }
  void IncreaseRoundStreak() override { _model.IncreaseRoundStreak(); }
  void ResetRoundStreak() override { _model.ResetRoundStreak(); }
  void Write() override { _writer.WritePlayerUserState(_model, false); }

 private:
  CoreMetaProgressionUserStateModel& _model;
  UserStateController& _writer;
  LanguageSystem& _language;
};

}  // namespace tessary::puzzle
