// Tells a returning player that games are asynchronous from now on, and shows the gift that goes
// with the news. It grants nothing itself.
#pragma once

#include "app/ui/common/ui_button.h"
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/text/text.h"

namespace tessary {

class ConvertToAsyncView final : public Component {
 public:
  // For working on the view: it then shows at every start with asynchronous games.
  bool ForceShow() const { return _forceShow; }
  void Setup(int gemAmount) { _gemText->SetText(std::to_string(gemAmount)); }
  void Describe(Fields& f) override;

  // Once, when the player has gone on and the gems have flown.
  Event<> OnDone;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Task<> GiveCurrencyAndInvokeOnDone();

  Handle<UIButton> _continueButton;
  Handle<Text> _gemText;
  Handle<ClipPlayer> _currencyAnim;
  bool _forceShow = false;
};

}  // namespace tessary
