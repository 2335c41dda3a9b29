// The two counters at the top of the screen, which slide out of sight to hide or to change
// currency.
#pragma once

#include "app/ui/top_bar/top_bar_model.h"
#include "platform/core/async/cancellation.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/scene/component.h"

namespace tessary {

class DynamicResourceView;

class TopBarView final : public Component {
 public:
  void Setup(const IReadOnlyTopBarModel& model);
  void Describe(Fields& f) override;

  Event<> OnCurrencyCounterClicked;

 private:
  // What was last asked of a counter, and its way there.
  struct Slot {
    Handle<DynamicResourceView> Counter;
    TopBarViewResource Wanted;
    bool Visible = false;
    const CurrencyModel* Bound = nullptr;
    Tween Move;
    CancellationSource Change;
  };

  void OnDestroy() override;
  void Request(Slot& slot, TopBarViewResource resource, bool visible);
  Task<> SetupResourceView(Slot* slot, CancellationToken token);
  static void Slide(Slot& slot, bool intoView);

  std::array<Slot, 2> _slots;
};

}  // namespace tessary
