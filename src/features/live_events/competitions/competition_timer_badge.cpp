/*
 * Passes on the timeout of a countdown label as the badge's own event and starts the label's
 * countdown; without a label, both steps do nothing.
 */
#include "features/live_events/competitions/competition_timer_badge.h"

#include "app/shell/widgets/label_timer.h"
#include "platform/engine/assets/engine_fields.h"

namespace tessary {

void CompetitionTimerBadge::Describe(Fields& f) {
  HomeScreenBadge::Describe(f);
  f("Timer", _timer);
}

void CompetitionTimerBadge::Start() {
  if (_timer) _timer->OnTimeOut.Subscribe(*this, [this] { OnTimeOut.Raise(); });
}

void CompetitionTimerBadge::SetEndTime(DateTime endTime) {
  if (!_timer) return;
  _timer->Initialize(endTime, LabelTimer::Format::Hsm);
  _timer->StartTimer();
}

}  // namespace tessary
