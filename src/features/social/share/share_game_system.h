// The player's share reference, which the game server issues once and the game keeps in its
// encrypted store, and the conversion of the invite tokens that the server grants for each player
// who joined through the player's link into credited invites.
#pragma once

#include <optional>
#include <string>

#include "backend/connector/records/share_records.h"
#include "platform/core/async/task.h"
#include "platform/core/data/fields.h"
#include "platform/core/lifetime/owner.h"

namespace tessary {
class CurrencyModel;
class ITransactionController;
class ShareTheGameUserStateModel;
}  // namespace tessary

namespace tessary::vantor {
class IVantor;
}  // namespace tessary::vantor

namespace tessary::social {

struct ShareGameVersion {
  int Major = 0, Minor = 0, Build = 0;

  auto operator<=>(const ShareGameVersion&) const = default;
  void Describe(Fields& f) { f("Major", Major)("Minor", Minor)("Build", Build); }
};

struct ShareGameReference {
  // Blank means none.
  std::string LinkReference;
  std::optional<ShareGameVersion> GeneratedVersion;

  void Describe(Fields& f) {
    f("LinkReference", LinkReference)("GeneratedVersion", GeneratedVersion);
  }
};

class ShareGameSystem final : public Owner {
 public:
  static constexpr const char* _localCacheKeyShareReference = "shareReference";

  ShareGameSystem(vantor::IVantor& vantor, ITransactionController& transactionController,
                  ShareTheGameUserStateModel& shareTheGameUserStateModel);

  // The stored reference, or a new one from the server when there is none (or it is older than
  // `minVersion`). After a failure, the previous one, which may be blank.
  Task<ShareGameReference> GetShareReference(std::optional<ShareGameVersion> minVersion = {});
  void PersistShareLinkReference(std::string reference);
  // Throws for a part that is not a whole number.
  static ShareGameVersion CreateVersionFromVantorVersion(std::string_view version);
  Task<orbell::ShareTheLoveLinkReferenceResponse> CreateShareLinkReference();
  // Spends the tokens and credits as many invites; the credit is taken back if the spend fails.
  void CreditSharedLinkReferencesFromTokens(const CurrencyModel& currencyModel);
  Task<orbell::Response> InstallationAttribute(std::string linkReference, bool becomeFriends);

  const ShareGameReference& CurrentReference() const { return _reference; }

 private:
  Task<> Spend(int amount, std::string currency);

  vantor::IVantor& _vantor;
  ITransactionController& _transactionController;
  ShareTheGameUserStateModel& _shareTheGameUserStateModel;
  ShareGameReference _reference;
};

}  // namespace tessary::social
