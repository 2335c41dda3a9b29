// The support account, and the rules that turn a player's segments into what the team sees.
#pragma once

#include <string>
#include "platform/core/data/enum_names.h"
#include "platform/core/data/json.h"

namespace tessary::orbell {
// Declared only, since this header uses the type by reference; code that reads its fields must
// include the definition.
struct SessionUser;
}

namespace tessary::playercentre {

class ISegmentationPersistedDataAdapter;

// The service gets the strings of GetContactUsModeSerialized, not these names, so a new mode needs
// a case there as well.
enum class ContactUsMode { Always, AfterViewingFaqs, AfterMarkingAnswerUnhelpful, Never };
TESSARY_ENUM(ContactUsMode, Always, AfterViewingFaqs, AfterMarkingAnswerUnhelpful, Never)

struct SupportConfig {
  std::string DomainName, AppIDiOS, AppIDAndroid;
  ContactUsMode EnableContactUsDefault = ContactUsMode::AfterMarkingAnswerUnhelpful;
  // Applies to a player with a payer or a subscriber tag, or to a legacy user marked as a payer.
  ContactUsMode EnableContactUsPayer = ContactUsMode::AfterViewingFaqs;
  // Wins over both modes above and turns the answer into Never for everyone.
  bool ForceDisableContactUs = false;
  bool EnableLogging = false;

  void Describe(Fields& f);
};

class SupportSettings {
 public:
  using Segments = ISegmentationPersistedDataAdapter;

  explicit SupportSettings(const SupportConfig& config) : _supportConfig(config) {}

  JsonObject GetInstallConfig() const { return {{"enableLogging", _supportConfig.EnableLogging}}; }
  // Each of these reads a player without a segmentation record as one without tags.
  std::string GetEnableContactUsSetting(const Segments* segments) const;
  std::string GetEnableContactUsSettingLegacy(const orbell::SessionUser& user) const;

  // Throws std::out_of_range for a value that is not one of the enumerators.
  static std::string GetContactUsModeSerialized(ContactUsMode contactUsMode);
  static std::string GetPayerTag(const Segments* segments);
  static std::string GetPayerSubscriberTag(const Segments* segments);
  static std::string GetPayerSubscriberTagLegacy(const orbell::SessionUser& user);
  static std::string GetUserPriorityTag(const Segments* segments);

 private:
  std::string ContactUsFor(bool pays) const;

  // A reference, so the configuration must outlive this object, and a change to it shows in the
  // next call.
  const SupportConfig& _supportConfig;
};

}  // namespace tessary::playercentre
