// The invite module: the player's invite link, and how many installs their links have brought.
#pragma once

#include <cstdint>
#include <string>

#include "backend/connector/records/share_records.h"
#include "backend/services/client/persisted_data.h"
#include "backend/services/client/vantor_methods.h"

namespace tessary::vantor {

// A new record has empty strings and a count of 0, so a count of 0 alone does not tell that the
// server was asked.
struct ShareTheLoveData {
  std::string Link;
  std::string LinkReference;
  std::int64_t InstallCount = 0;

  void Describe(Fields& f) {
    f("_link", Link)("_linkReference", LinkReference)("_installCount", InstallCount);
  }
};

class ShareTheLovePersistedData final : public VantorPersistedData<ShareTheLoveData> {
 public:
  explicit ShareTheLovePersistedData(Environment environment)
      : VantorPersistedData(environment, "share_the_love") {}

  std::string GetLink() const { return GetOrCreateNew().Link; }
  std::int64_t GetInstallCount() const { return GetOrCreateNew().InstallCount; }
};

class ShareTheLoveMethods final : public VantorMethods {
 public:
  explicit ShareTheLoveMethods(const VantorMethodsParams& params)
      : VantorMethods(params), _data(params.GetEnvironment()) {}

  // Each stores its answer and gives the whole record.
  Task<ShareTheLoveData> RequestCreateAttributedShareLink();
  Task<ShareTheLoveData> CreateShareLinkReference();
  Task<ShareTheLoveData> RequestInstallCount();
  // Tells the server whose link brought this install.
  Task<orbell::Response> InstallationAttribute(std::string linkReference, bool becomeFriends);

  ShareTheLovePersistedData& PersistedData() { return _data; }

  // Login does not wait for this: the task is not awaited and its failure is dropped. Until an
  // answer is stored, GetInstallCount gives the count kept from before.
  void OnLogin(const LoginResult&) override { RequestInstallCount().IgnoreFailure(); }
  void OnLogout(bool clearPersistence) override;

 private:
  // Writes one field through a pointer to member and leaves the other two alone, so a new count
  // does not wipe the link. T is deduced from both arguments and they must agree: for InstallCount
  // the value has to be a std::int64_t, and a plain int does not compile.
  template <class T>
  ShareTheLoveData Store(T ShareTheLoveData::* member, T value) {
    _data.UpdateData([&](ShareTheLoveData& data) { data.*member = std::move(value); });
    return _data.GetOrCreateNew();
  }

  ShareTheLovePersistedData _data;
};

}  // namespace tessary::vantor
