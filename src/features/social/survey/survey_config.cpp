/*
 * Reads the survey from the client settings into typed data. Plain fields are filled through
 * Describe, while pages and their questions are read by hand because the class of a question is
 * chosen by its type name. Parse works on text alone; Read fetches that text, adds the reward and
 * stores the result. A failure anywhere on this path is logged and replaces the whole survey with
 * default data, not just the faulty part.
 */
#include "features/social/survey/survey_config.h"

#include "app/shell/currencies/currency_model_provider.h"
#include "foundation/logging/cdebug.h"
#include "platform/core/data/data_error.h"
#include "platform/core/data/json.h"
#include "platform/services/reporting/crash_reporter.h"

namespace tessary::social {
namespace {

constexpr std::string_view kTypePrefix = "Application.Systems.Runtime.PlayerSurvey.";
constexpr std::string_view kTypeSuffix = ", Application";

std::shared_ptr<QuestionConfig> ReadQuestion(const Json& json) {
  const JsonObject& object = json.as_object();
  const auto* type = object.if_contains("$type");
  if (!type || !type->is_string()) throw DataError("A survey question does not name its kind");
  std::string_view kind = type->as_string();
  // The prefix has no comma and the suffix begins with one, so they cannot overlap and the length
  // worked out below cannot drop under zero.
  if (!kind.starts_with(kTypePrefix) || !kind.ends_with(kTypeSuffix))
    throw DataError("Unknown survey question kind " + std::string(kind));
  // For a text question the full name has 72 characters; less 41 for the prefix and 13 for the
  // suffix, the 18 of "TextQuestionConfig" remain.
  kind = kind.substr(kTypePrefix.size(), kind.size() - kTypePrefix.size() - kTypeSuffix.size());
  if (kind == "TextQuestionConfig")
    return std::make_shared<TextQuestionConfig>(FromJson<TextQuestionConfig>(json));
  if (kind == "MultipleChoiceQuestionConfig")
    return std::make_shared<MultipleChoiceQuestionConfig>(
        FromJson<MultipleChoiceQuestionConfig>(json));
  if (kind == "BinaryQuestionConfig")
    return std::make_shared<BinaryQuestionConfig>(FromJson<BinaryQuestionConfig>(json));
  if (kind == "SliderQuestionConfig")
    return std::make_shared<SliderQuestionConfig>(FromJson<SliderQuestionConfig>(json));
  if (kind == "DropDownQuestionConfig")
    return std::make_shared<DropDownQuestionConfig>(FromJson<DropDownQuestionConfig>(json));
  // A new kind of question needs a branch above. Until it has one, a single such question makes
  // Parse fail for the entire survey.
  throw DataError("Unknown survey question kind " + std::string(kind));
}

}  // namespace

// Pages and Reward are not listed: Parse builds the pages itself, and Read makes the reward from
// RewardKey and RewardAmount.
void SurveyConfigData::Describe(Fields& f) {
  f("SurveyId", SurveyId)("IntroHeader", IntroHeader)("IntroText01", IntroText01);
  f("IntroText02", IntroText02)("IntroText03", IntroText03);
  f("PrivacyPolicyHeader", PrivacyPolicyHeader)("PrivacyPolicyText", PrivacyPolicyText);
  f("AboutYouHeader", AboutYouHeader)("AboutYouPrivacyText", AboutYouPrivacyText);
  f("AboutYouNameQuestion", AboutYouNameQuestion)("AboutYouEmailQuestion", AboutYouEmailQuestion);
  f("AboutYouGenderQuestion", AboutYouGenderQuestion);
  f("RewardHeader", RewardHeader)("RewardText", RewardText);
  f("DefaultButtonText", DefaultButtonText)("PrivacyPolicyButtonText", PrivacyPolicyButtonText);
  f("RewardButtonText", RewardButtonText)("Enabled", Enabled)("MinimumAge", MinimumAge);
  f("DaysUntilNextPopup", DaysUntilNextPopup)("MaxPopupCount", MaxPopupCount);
  f("RewardKey", RewardKey)("RewardAmount", RewardAmount);
}

SurveyConfigData SurveyConfig::Parse(std::string_view json) {
  const Json parsed = ParseJson(json);
  JsonObject object = parsed.as_object();
  // A nested question that the text gives is made anew, with the defaults of its kind.
  SurveyConfigData data;
  if (object.contains("AboutYouNameQuestion")) data.AboutYouNameQuestion = nullptr;
  if (object.contains("AboutYouEmailQuestion")) data.AboutYouEmailQuestion = nullptr;
  if (object.contains("AboutYouGenderQuestion")) data.AboutYouGenderQuestion = nullptr;
  ReadJson(Json(object), data);
  // A missing Pages entry, or one that is not an array, leaves the survey without question pages
  // and is no error.
  if (const auto* pages = object.if_contains("Pages"); pages && pages->is_array()) {
    for (const Json& page : pages->as_array()) {
      // The page is added before its fields are read, so one without header or questions still
      // counts as a page.
      PageConfig& config = data.Pages.emplace_back();
      const JsonObject& fields = page.as_object();
      if (const auto* header = fields.if_contains("PageHeader"); header && header->is_string())
        config.PageHeader = header->as_string();
      if (const auto* questions = fields.if_contains("Questions");
          questions && questions->is_array()) {
        for (const Json& question : questions->as_array())
          config.Questions.push_back(ReadQuestion(question));
      }
    }
  }
  return data;
}

SurveyConfig::SurveyConfig(vantor::ICommonMethods& commonMethods,
                           const ICurrencyModelProvider& currencyModelProvider)
    : ApplicationSetting(commonMethods, "SurveyConfig"),
      _currencyModelProvider(currencyModelProvider) {
  // Before the first download there is nothing to read yet, and nothing to report.
  if (SettingsAvailable()) {
    // Read is called directly, not UpdateSettings, so SettingsUpdated does not run during
    // construction.
    Read();
  } else {
    SetSettings({});
  }
}

void SurveyConfig::UpdateSettings() {
  Read();
  // Read catches its own failures, so this also runs after a failed read, with the default data in
  // place.
  SettingsUpdated();
}

void SurveyConfig::Read() {
  try {
    const auto text = _commonMethods.SettingsData().TryGetClientPropertyRaw("SurveyConfig");
    if (!text) throw DataError("The client settings have no SurveyConfig");
    // The data is built in a local and stored only when complete, so an exception midway leaves no
    // half-filled survey behind.
    SurveyConfigData data = Parse(*text);
    // The currency can be looked up only now, because its key comes from the parsed text. An
    // exception from the lookup is handled like a parse failure.
    data.Reward = {.CurrencyModel = _currencyModelProvider.Get(data.RewardKey),
                   .Amount = data.RewardAmount};
    SetSettings(std::move(data));
  } catch (const std::exception& failure) {
    CDebug::LogError(std::string("SurveyConfig: ") + failure.what());
    CrashReporter::LogException(failure);
    // Survey data from an earlier successful read is replaced as well, not kept.
    SetSettings({});
  }
}

}  // namespace tessary::social
