/*
 * Turns a player's segment tags, or a legacy session user, into the strings that the support
 * service receives: when contact is offered, whether the player pays, and which priority they
 * have. Segments are asked about by the ending of their tags. A null record is accepted throughout
 * and is answered like a record without matching tags. Only the contact mode depends on the
 * configuration; the tags follow from the player alone.
 */
#include "playercentre/support/support_settings.h"

#include "foundation/logging/core_logger.h"
#include "platform/core/text/format.h"
#include "playercentre/support/player_data_adapters.h"

namespace tessary::playercentre {

namespace {

constexpr std::string_view kTag = "SupportSettings";

// Treats a null record as having no tags and, unlike IsMissing, logs nothing.
bool AnyTagEndsWith(const ISegmentationPersistedDataAdapter* segments, std::string_view tagEnd) {
  return segments && segments->AnyTagEndsWith(tagEnd);
}

// A missing record is said once for each tag that it leaves empty.
bool IsMissing(const ISegmentationPersistedDataAdapter* segments, std::string_view fallback) {
  if (!segments) {
    CoreLogger::LogError(fmt::format("segmentationPersistedData is null. Returning {}", fallback),
                         kTag);
  }
  return !segments;
}

}  // namespace

void SupportConfig::Describe(Fields& f) {
  f("DomainName", DomainName)("AppIDiOS", AppIDiOS)("AppIDAndroid", AppIDAndroid);
  f("EnableContactUsDefault", EnableContactUsDefault)("EnableContactUsPayer", EnableContactUsPayer);
  f("ForceDisableContactUs", ForceDisableContactUs)("EnableLogging", EnableLogging);
}

std::string SupportSettings::GetEnableContactUsSetting(const Segments* segments) const {
  // Either ending counts as paying, so a subscriber without a payer tag still gets the payers'
  // contact mode.
  return ContactUsFor(AnyTagEndsWith(segments, "_payer") ||
                      AnyTagEndsWith(segments, "_subscriber"));
}

std::string SupportSettings::GetEnableContactUsSettingLegacy(
    const orbell::SessionUser& user) const {
  return ContactUsFor(user.Payer);
}

std::string SupportSettings::ContactUsFor(bool pays) const {
  // Tested first, so that it overrides both configured modes. With the default configuration a
  // payer gets "AFTER_VIEWING_FAQS" and anyone else "AFTER_MARKING_ANSWER_UNHELPFUL"; with the
  // force flag set, both get "NEVER".
  if (_supportConfig.ForceDisableContactUs) return GetContactUsModeSerialized(ContactUsMode::Never);
  return GetContactUsModeSerialized(pays ? _supportConfig.EnableContactUsPayer
                                         : _supportConfig.EnableContactUsDefault);
}

std::string SupportSettings::GetContactUsModeSerialized(ContactUsMode contactUsMode) {
  switch (contactUsMode) {
    case ContactUsMode::Always:
      return "ALWAYS";
    case ContactUsMode::AfterViewingFaqs:
      return "AFTER_VIEWING_FAQS";
    case ContactUsMode::AfterMarkingAnswerUnhelpful:
      return "AFTER_MARKING_ANSWER_UNHELPFUL";
    case ContactUsMode::Never:
      return "NEVER";
  }
  // Reached only by a value outside the enumerators, such as one cast from a bad number. Without a
  // default case, the compiler can warn when a new mode lacks its string.
  throw std::out_of_range("contactUsMode");
}

std::string SupportSettings::GetPayerTag(const Segments* segments) {
  if (IsMissing(segments, "ps_none")) return "ps_none";
  return segments->AnyTagEndsWith("_payer") ? "ps_payer" : "ps_none";
}

std::string SupportSettings::GetPayerSubscriberTag(const Segments* segments) {
  if (IsMissing(segments, "ps_none")) return "ps_none";
  // A player who is no subscriber is left to GetPayerTag, so the four cases are
  // "ps_payer_subscriber", "ps_subscriber", "ps_payer" and "ps_none".
  if (!segments->AnyTagEndsWith("_subscriber")) return GetPayerTag(segments);
  return segments->AnyTagEndsWith("_payer") ? "ps_payer_subscriber" : "ps_subscriber";
}

std::string SupportSettings::GetPayerSubscriberTagLegacy(const orbell::SessionUser& user) {
  return user.Payer ? "ps_payer" : "ps_none";
}

std::string SupportSettings::GetUserPriorityTag(const Segments* segments) {
  if (IsMissing(segments, "hs_no_data")) return "hs_no_data";
  struct Priority {
    const char *Suffix, *Tag, *Line;
  };
  // The order is the precedence, highest first: the loop stops at the first match, so a player
  // with both a low and a VIP tag is reported as "hs_vip_priority".
  constexpr Priority kPriorities[] = {
      {"_tendrel_priority_vip", "hs_vip_priority", "User is VIP"},
      {"_tendrel_priority_high", "hs_high_priority", "User is high priority"},
      {"_tendrel_priority_medium", "hs_medium_priority", "User is medium priority"},
      {"_tendrel_priority_low", "hs_low_priority", "User is low priority"},
      {"_tendrel_priority_new_player", "hs_new_player", "User is new player"},
  };
  for (const Priority& priority : kPriorities) {
    if (!segments->AnyTagEndsWith(priority.Suffix)) continue;
    CoreLogger::Log(priority.Line, kTag);
    return priority.Tag;
  }
  // The same answer as for a missing record, but without the logged error.
  return "hs_no_data";
}

}  // namespace tessary::playercentre
