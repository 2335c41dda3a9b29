// What the support team sees of a player: the contact mode and the tags made of their segments.
#include "playercentre/support/support_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include "playercentre/support/player_data_adapters.h"

namespace tessary::playercentre {
namespace {

// Keeps the tags in a plain list, so a row of the table can state a player's segments directly.
class Segments final : public ISegmentationPersistedDataAdapter {
 public:
  explicit Segments(std::vector<std::string> tags) : _tags(std::move(tags)) {}

  bool ContainsTag(std::string_view tag) const override {
    return std::ranges::find(_tags, tag) != _tags.end();
  }
  // Only the ending counts; what stands before it is free, which is why the rows can use both x_
  // and y_.
  bool AnyTagEndsWith(std::string_view tagEnd) const override {
    return std::ranges::any_of(_tags,
                               [&](const std::string& tag) { return tag.ends_with(tagEnd); });
  }
  void Set(std::vector<std::string> tags) override { _tags = std::move(tags); }

 private:
  std::vector<std::string> _tags;
};

TEST(SupportSettingsTest, SegmentsGiveTheContactModeAndTheTags) {
  struct Case {
    std::vector<std::string> Tags;
    std::string_view ContactUs, Payer, PayerSubscriber, Priority;
  };
  // Where several priority tags are present the order of rank decides, not the order in the list:
  // low comes before vip in the third row, and vip wins. The payer tag ignores a subscription,
  // while the payer and subscriber tag joins both, as in the last row.
  const Case cases[] = {
      {{}, "AFTER_MARKING_ANSWER_UNHELPFUL", "ps_none", "ps_none", "hs_no_data"},
      {{"x_payer", "x_tendrel_priority_high"},
       "AFTER_VIEWING_FAQS",
       "ps_payer",
       "ps_payer",
       "hs_high_priority"},
      {{"x_subscriber", "x_tendrel_priority_low", "x_tendrel_priority_vip"},
       "AFTER_VIEWING_FAQS",
       "ps_none",
       "ps_subscriber",
       "hs_vip_priority"},
      {{"x_payer", "y_subscriber", "x_tendrel_priority_new_player"},
       "AFTER_VIEWING_FAQS",
       "ps_payer",
       "ps_payer_subscriber",
       "hs_new_player"},
  };
  const SupportConfig config;
  const SupportSettings settings(config);
  // The priority differs from row to row, so it serves as the label that tells which one failed.
  for (const Case& c : cases) {
    const Segments segments(c.Tags);
    EXPECT_EQ(settings.GetEnableContactUsSetting(&segments), c.ContactUs) << c.Priority;
    EXPECT_EQ(SupportSettings::GetPayerTag(&segments), c.Payer) << c.Priority;
    EXPECT_EQ(SupportSettings::GetPayerSubscriberTag(&segments), c.PayerSubscriber) << c.Priority;
    EXPECT_EQ(SupportSettings::GetUserPriorityTag(&segments), c.Priority);
  }

  // The player here has a payer tag, so NEVER can come only from the forced switch and not from a
  // lack of segments.
  SupportConfig disabled;
  disabled.ForceDisableContactUs = true;
  const Segments payer({"x_payer"});
  EXPECT_EQ(SupportSettings(disabled).GetEnableContactUsSetting(&payer), "NEVER");
}

// A null adapter gives the same answers as an empty list of tags. The difference is in the log:
// the two tag getters write one error each, in the order of the calls, and asking for the contact
// mode writes none, since exactly two entries are expected.
TEST(SupportSettingsTest, APlayerWithoutSegmentsIsSaidSoAndHasNoTags) {
  const SupportConfig config;
  const LogCapture log;
  EXPECT_EQ(SupportSettings(config).GetEnableContactUsSetting(nullptr),
            "AFTER_MARKING_ANSWER_UNHELPFUL");
  EXPECT_EQ(SupportSettings::GetPayerTag(nullptr), "ps_none");
  EXPECT_EQ(SupportSettings::GetUserPriorityTag(nullptr), "hs_no_data");
  EXPECT_THAT(log.Errors(),
              testing::ElementsAre(testing::HasSubstr("segmentationPersistedData is null. "
                                                      "Returning ps_none"),
                                   testing::HasSubstr("segmentationPersistedData is null. "
                                                      "Returning hs_no_data")));
}

}  // namespace
}  // namespace tessary::playercentre
