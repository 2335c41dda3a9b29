// The competition configuration that a happening carries in its custom JSON (format version 4),
// the rules that a competition type imposes on a definition, and the substitution of client
// settings referred to inside that JSON.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/services/settings/settings_data.h"
#include "competitions/core/competition_definition.h"
#include "foundation/results/expect.h"
#include "platform/core/data/json.h"

namespace tessary::competitions {

inline constexpr int kCompetitionsVersion = 4;

// A reward item read from JSON as the game's own type, handed back to the game as it was read.
template <class T>
struct CompetitionRewardOf final : ICompetitionReward, ICompetitionRewardData {
  explicit CompetitionRewardOf(T value) : Value(std::move(value)) {}
  CompetitionRewardPtr ToDomainModel() const override {
    return std::make_shared<const CompetitionRewardOf>(Value);
  }
  T Value;
};

// Names the type into which the reward objects of definitions are read.
class CompetitionRewardSerializationInfo {
 public:
  using Reader = std::function<std::shared_ptr<const ICompetitionRewardData>(const Json&)>;

  template <class T>
  static CompetitionRewardSerializationInfo Create() {
    return CompetitionRewardSerializationInfo([](const Json& json) {
      return std::make_shared<const CompetitionRewardOf<T>>(FromJson<T>(json));
    });
  }
  // Throws DataError when the JSON does not fit the type.
  std::shared_ptr<const ICompetitionRewardData> Read(const Json& json) const { return _read(json); }

 private:
  explicit CompetitionRewardSerializationInfo(Reader read) : _read(std::move(read)) {}
  Reader _read;
};

// The records of the configuration JSON, as read.
struct AppVersionRangeData {
  std::string Min = "0.0.0";
  std::string Max = "2147483647.2147483647.2147483647";
  AppVersionRange ToDomainModel() const;
};

struct BracketData {
  int StartPosition = 0;
  int EndPosition = 0;
  std::optional<std::vector<std::shared_ptr<const ICompetitionRewardData>>> Rewards;
};

struct LeaderboardRewardsData {
  std::optional<std::vector<BracketData>> RewardBrackets;
  LeaderboardRewardsPtr ToDomainModel() const;
};

struct LadderStepData {
  std::int64_t TargetScore = 0;
  std::optional<std::vector<std::shared_ptr<const ICompetitionRewardData>>> Rewards;
};

struct RewardLadderRewardsData {
  std::optional<std::vector<LadderStepData>> Steps;
  RewardLadderRewardsPtr ToDomainModel() const;
};

struct ScorePointData {
  float Time = 0;
  std::int64_t Score = 0;
};

struct ScoreCurveData {
  std::int64_t StartScore = 0;
  std::int64_t EndScore = 0;
  std::vector<ScorePointData> IntermediatePoints;
};

struct BotTemplateData {
  int TotalBots = 0;
  std::optional<ScoreCurveData> ScoreCurve = ScoreCurveData();
};

struct BotsConfigurationData {
  std::vector<BotTemplateData> Templates;
  int ScoreVariation = 0;
  std::shared_ptr<const BotsConfiguration> ToDomainModel() const;
};

struct HappeningCompetitionConfiguration {
  int CompetitionsVersion = kCompetitionsVersion;
  bool AutoRegister = false;
  AppVersionRangeData SupportedVersion;
  std::optional<LeaderboardRewardsData> LeaderboardRewards;
  std::optional<RewardLadderRewardsData> RewardLadderRewards;
  std::optional<BotsConfigurationData> Bots;
  std::optional<std::int64_t> RaceTarget;
  bool IsClanBased = false;
  // The compact JSON text of the member written exactly "CustomConfig"; empty without it.
  std::string CustomConfig;
  // The top-level members that are not read into the fields above.
  JsonObject ExtensionData;

  // Only the version; a configuration without it counts as version 4. Throws DataError on a text
  // that is not a JSON object.
  static int DeserializeVersion(std::string_view json);
  // Throws DataError (or the errors of the domain types) when the text does not fit.
  static HappeningCompetitionConfiguration Deserialize(
      std::string_view json, const CompetitionRewardSerializationInfo& rewards);
};

// Replaces each "$client-setting:key$" string, quotes included, by the setting's stored text.
class ClientSettingsTextProcessor {
 public:
  explicit ClientSettingsTextProcessor(const vantor::IClientPropertyGetter& clientSettings)
      : _clientSettings(clientSettings) {}

  // Throws std::out_of_range on an empty key, std::invalid_argument on an unknown one.
  std::string Process(const std::string& text) const;
  std::string GetPropertyValue(const std::string& key) const;

 private:
  const vantor::IClientPropertyGetter& _clientSettings;
};

// The properties that each competition type requires or refuses.
class CompetitionDefinitionValidator {
 public:
  static constexpr std::string_view LeaderboardPropertyName = "Leaderboard";
  static constexpr std::string_view TargetScorePropertyName = "Race Target";
  static constexpr std::string_view RewardLadderPropertyName = "Reward Ladder";

  struct Validation {
    std::function<bool(const CompetitionDefinition&)> ValidationAction;
    std::string Message;
  };

  CompetitionDefinitionValidator();
  // On failure the error is, for example, "Race Competition requires Race Target".
  ExpectSuccess<std::string> Validate(const CompetitionDefinition& definition) const;

 private:
  void Requires(CompetitionType type, std::function<bool(const CompetitionDefinition&)> present,
                std::string_view propertyName);
  void DoesNotSupport(CompetitionType type,
                      std::function<bool(const CompetitionDefinition&)> present,
                      std::string_view propertyName);

  std::map<CompetitionType, std::vector<Validation>> _validations;
};

// Reading a happening into a definition.
namespace CompetitionHappenings {
inline constexpr std::string_view TypePrefix = "Competitions";
bool HappeningTypeHasCompetitionPrefix(const vantor::HappeningData& happening);
bool IsCompetitionEvent(const vantor::HappeningData& happening);
// Throws when the custom JSON cannot be read for its version.
bool IsVersionCompatible(const vantor::HappeningData& happening);
std::pair<CompetitionType, std::string> ExtractCompetitionTypeInfo(
    const vantor::HappeningData& happening);
CompetitionType ParseCompetitionType(const std::string& text);
CompetitionDefinitionPtr ToCompetitionDefinition(const vantor::HappeningData& happening,
                                                 const ClientSettingsTextProcessor& processor,
                                                 const CompetitionRewardSerializationInfo& rewards);
void LogSkippingCompetition(const vantor::HappeningData& happening, const std::string& error);
}  // namespace CompetitionHappenings

}  // namespace tessary::competitions
