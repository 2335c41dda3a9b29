/*
 * Gives screens the share reference and turns an event into a check for invite tokens. Inject must
 * fill the pointers before either is used, since they start as null.
 */
#include "features/social/share/share_game_service.h"

#include "app/shell/currencies/currency_model_provider.h"
#include "app/shell/currencies/currency_models.h"
#include "features/social/share/share_game_system.h"
#include "features/social/share/share_the_game_config.h"

namespace tessary::social {

void ShareGameService::Inject(Container& container) {
  container.Fill(_shareGameSystem, _currencyModelProvider, _config);
}

void ShareGameService::Initialize() {
  // The event is optional; without it no token check is triggered from here.
  if (_checkForNewInviteTokens) _checkForNewInviteTokens->RegisterListener(*this);
}

Task<std::string> ShareGameService::GetShareReference() {
  co_return (co_await _shareGameSystem->GetShareReference()).LinkReference;
}

void ShareGameService::OnEventRaised() {
  // A missing currency model counts as no tokens.
  if (const auto* tokens = _currencyModelProvider->Get<InviteTokenCurrencyModel>();
      tokens && tokens->GetAmount() > 0)
    _shareGameSystem->CreditSharedLinkReferencesFromTokens(*tokens);
}

}  // namespace tessary::social
