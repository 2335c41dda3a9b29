/*
 * Shows the opponent's side of the versus screen, first as a run of changing faces and then as the
 * one found. SearchOpponent returns without settling on anybody, so FindOpponent has to follow it
 * to set the final face and name.
 */
#include "app/game/versus/versus_view.h"

#include "app/shell/language/script_localization.h"
#include "platform/core/async/waits.h"
#include "platform/core/random/random.h"
#include "platform/engine/animation/tween.h"

namespace tessary {
namespace {

constexpr Seconds kTimePerFace = 0.05s;
constexpr Seconds kRevealTime = 1s;

}  // namespace

void VersusView::Describe(Fields& f) {
  UIAnimationView::Describe(f);
  f("PlayerAvatar", _playerAvatar)("OpponentAvatar", _opponentAvatar)("OpponentName",
                                                                      _opponentName);
  f("SearchOpponentAudio", _searchOpponentAudio)("FoundOpponentAudio", _foundOpponentAudio);
}

Task<> VersusView::SearchOpponent(Opponents candidates, Seconds duration,
                                  std::function<bool()> holdOn) {
  _opponentName->SetTerm(std::string(ScriptTerms::versus_view_searching));
  const int count = static_cast<int>(candidates.size());
  if (count == 0) {
    co_await Delay(duration);
    co_return;
  }
  // With five candidates, face 3 and a step of 4 lead to (3 + 4) % 5 = 2.
  int shown = 0;
  // The timer runs alongside the faces and is checked between them, so a search can overrun by
  // about one face, 0.05 seconds.
  for (const Task<> search = Delay(duration); search.IsPending() || holdOn();) {
    // A step of less than a full round never lands on the same bot.
    shown = (shown + Random::Shared().Range(1, count)) % count;
    _opponentAvatar->SetSprite(candidates[shown]->AvatarSprite);
    PlaySound(_searchOpponentAudio);
    co_await Delay(kTimePerFace);
  }
}

// The opponent is dereferenced at once and must not be null.
Task<> VersusView::FindOpponent(OpponentPtr opponent) {
  _opponentAvatar->SetSprite(opponent->AvatarSprite);
  _opponentName->SetText(opponent->Name);
  Tween::PunchScale(_opponentAvatar, Vec2{0.25f}, 0.4s, {.Vibrato = 6});
  PlaySound(_foundOpponentAudio);
  co_await Delay(kRevealTime);
}

}  // namespace tessary
