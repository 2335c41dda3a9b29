/*
 * Keeps the share reference in memory and in persistence, and turns invite tokens into referral
 * credits. A reference is served from memory while it is present and recent enough; otherwise the
 * server is asked and the answer is stored with the current version. Tokens are credited first and
 * spent afterwards, with the credit reversed if the spend does not succeed.
 */
#include "features/social/share/share_game_system.h"

#include <charconv>

#include "app/shell/currencies/currency_models.h"
#include "app/shell/transactions/currency_transactions.h"
#include "app/shell/transactions/transaction_controller.h"
#include "app/shell/user_state/share_the_game_user_state.h"
#include "backend/services/client/i_vantor.h"
#include "backend/services/client/vantor_methods.h"
#include "backend/services/invites/share_the_love_methods.h"
#include "foundation/logging/report_error.h"
#include "foundation/storage/persistence.h"
#include "tracking/events/economy_tracking_strings.h"

namespace tessary::social {
namespace {

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
}

// Accepts a part only if the number uses up the whole text: "12" gives 12, while "1a", an empty
// part or a value too large for int throws.
int ParseWholeNumber(std::string_view part) {
  int value = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  if (error != std::errc() || end != part.data() + part.size() || part.empty())
    throw std::invalid_argument("The version has a part that is not a whole number: " +
                                std::string(part));
  return value;
}

}  // namespace

// The stored reference is read through _vantor, so _vantor must stay declared before _reference in
// the class.
ShareGameSystem::ShareGameSystem(vantor::IVantor& vantor,
                                 ITransactionController& transactionController,
                                 ShareTheGameUserStateModel& shareTheGameUserStateModel)
    : _vantor(vantor),
      _transactionController(transactionController),
      _shareTheGameUserStateModel(shareTheGameUserStateModel),
      _reference(_vantor.Persistence().Get<ShareGameReference>(_localCacheKeyShareReference)) {}

Task<ShareGameReference> ShareGameSystem::GetShareReference(
    std::optional<ShareGameVersion> minVersion) {
  // A reference without a version fails any minimum. With a minimum of 1.4.0, one made at 1.3.9 is
  // replaced and one made at 1.4.0 is kept.
  const bool recentEnough =
      !minVersion || (_reference.GeneratedVersion && *_reference.GeneratedVersion >= *minVersion);
  if (recentEnough && !IsBlank(_reference.LinkReference)) co_return _reference;
  try {
    const auto response = co_await CreateShareLinkReference();
    PersistShareLinkReference(response.LinkReference);
  } catch (const std::exception& failure) {
    // The failure is reported and not passed on, so callers must be ready for an old or blank
    // reference.
    ReportError(std::string("Failed to create share link reference. Error: ") + failure.what());
  }
  co_return _reference;
}

void ShareGameSystem::PersistShareLinkReference(std::string reference) {
  // Built completely before _reference changes: if the version cannot be parsed, the exception
  // leaves the previous reference in memory and in the store.
  ShareGameReference made{
      .LinkReference = std::move(reference),
      .GeneratedVersion = CreateVersionFromVantorVersion(_vantor.Utils().GetVersion())};
  _reference = std::move(made);
  _vantor.Persistence().Put(_localCacheKeyShareReference, _reference);
}

ShareGameVersion ShareGameSystem::CreateVersionFromVantorVersion(std::string_view version) {
  if (IsBlank(version)) return {};
  std::vector<int> parts;
  while (parts.size() < 3) {
    const auto dot = version.find('.');
    parts.push_back(ParseWholeNumber(version.substr(0, dot)));
    if (dot == std::string_view::npos) break;
    version.remove_prefix(dot + 1);
  }
  parts.resize(3, 0);
  return {parts[0], parts[1], parts[2]};
}

Task<orbell::ShareTheLoveLinkReferenceResponse> ShareGameSystem::CreateShareLinkReference() {
  auto* methods = _vantor.Get<vantor::ShareTheLoveMethods>();
  // Thrown inside the coroutine, so it reaches whoever awaits the task; GetShareReference catches
  // and reports it.
  if (!methods) throw std::logic_error("The backend has no invite module");
  co_return co_await methods->Send(orbell::CreateShareLinkReferenceRequest{});
}

void ShareGameSystem::CreditSharedLinkReferencesFromTokens(const CurrencyModel& currencyModel) {
  const int amount = currencyModel.GetAmount();
  if (amount < 1) return;
  const auto transaction =
      TransactionResourceKeys::Spend({tracking::EconomyTrackingStrings::CreditInviteToken},
                                     {{.Key = currencyModel.GetCurrencyId(), .Amount = amount}});
  // Nothing is credited unless the predicted spend succeeds. This transaction must keep the same
  // key and amount as the one Spend builds, or the prediction would be for something else.
  if (!_transactionController.PredictTransaction(transaction).Success) return;
  _shareTheGameUserStateModel.IncreaseReferralCount(amount);
  // The task is not awaited, so Spend takes the currency id by value and does not depend on the
  // model staying alive.
  Spend(amount, currencyModel.GetCurrencyId()).Forget();
}

// A spend that fails takes its credit back, so that the same tokens are not counted again.
Task<> ShareGameSystem::Spend(int amount, std::string currency) {
  // Stays false when the transaction throws as well as when it reports no success, so one check
  // below covers both. For 3 tokens, the count rises by 3 beforehand and falls by 3 here on
  // failure.
  bool spent = false;
  try {
    spent = (co_await _transactionController.HandleTransactionAsync(TransactionResourceKeys::Spend(
                 {tracking::EconomyTrackingStrings::CreditInviteToken},
                 {{.Key = currency, .Amount = amount}})))
                .Success;
  } catch (const std::exception& failure) {
    ReportError(std::string("The invite tokens could not be spent: ") + failure.what());
  }
  if (!spent) _shareTheGameUserStateModel.IncreaseReferralCount(-amount);
}

Task<orbell::Response> ShareGameSystem::InstallationAttribute(std::string linkReference,
                                                              bool becomeFriends) {
  auto* methods = _vantor.Get<vantor::ShareTheLoveMethods>();
  if (!methods) throw std::logic_error("The backend has no invite module");
  co_return co_await methods->InstallationAttribute(std::move(linkReference), becomeFriends);
}

}  // namespace tessary::social
