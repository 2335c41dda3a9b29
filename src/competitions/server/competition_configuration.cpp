#include "competitions/server/competition_configuration.h"

#include <fmt/format.h>

#include <limits>
#include <regex>
#include <stdexcept>

#include "competitions/bots/linear_score_curve.h"
#include "competitions/utilities/competitions_logger.h"

namespace tessary::competitions {
namespace {

// Strict readers: a value of another kind, or a number that does not fit, is an error.
std::int64_t ReadInt64(const Json& json, std::string_view name) {
  // A number held as floating point, such as 5.0, matches neither branch and throws. An unsigned
  // value is taken up to INT64_MAX, so the cast cannot overflow.
  if (json.is_int64()) return json.get_int64();
  if (json.is_uint64() && json.get_uint64() <= static_cast<std::uint64_t>(INT64_MAX))
    return static_cast<std::int64_t>(json.get_uint64());
  throw DataError(fmt::format("{}: expected a whole number", name));
}

int ReadInt32(const Json& json, std::string_view name) {
  const std::int64_t value = ReadInt64(json, name);
  // The range is checked on the 64-bit value, before narrowing: 2147483648 passes ReadInt64 but
  // throws here instead of wrapping to a negative number.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    throw DataError(fmt::format("{}: the number does not fit", name));
  return static_cast<int>(value);
}

bool ReadBool(const Json& json, std::string_view name) {
  if (!json.is_bool()) throw DataError(fmt::format("{}: expected true or false", name));
  return json.get_bool();
}

std::string ReadString(const Json& json, std::string_view name) {
  if (!json.is_string()) throw DataError(fmt::format("{}: expected a text", name));
  return std::string(json.get_string());
}

float ReadFloat(const Json& json, std::string_view name) {
  if (!json.is_number()) throw DataError(fmt::format("{}: expected a number", name));
  // Whole numbers are accepted too, so 3 reads as 3.0. The narrowing to float can lose digits.
  return static_cast<float>(json.to_number<double>());
}

// The reference points into json and is valid only as long as that value lives. Several callers
// ignore the result and use the call purely as a check of the kind before looking up members.
const JsonObject& ReadObject(const Json& json, std::string_view name) {
  if (!json.is_object()) throw DataError(fmt::format("{}: expected an object", name));
  return json.get_object();
}

const JsonArray& ReadArray(const Json& json, std::string_view name) {
  if (!json.is_array()) throw DataError(fmt::format("{}: expected a list", name));
  return json.get_array();
}

// A present member that is not null.
const Json* Member(const Json& object, std::string_view name) {
  // Null and absent look the same to the caller, which suits optional sections: "Bots": null means
  // no bots section.
  const Json* member = FindMember(object, name);
  return member && !member->is_null() ? member : nullptr;
}

// A member that may not be null once it is there.
const Json* Required(const Json& object, std::string_view name) {
  // An absent member gives a null pointer, not an error, and the caller then keeps the field's
  // default. Only an explicit null throws.
  const Json* member = FindMember(object, name);
  if (member && member->is_null()) throw DataError(fmt::format("{}: may not be null", name));
  return member;
}

// An empty list gives an empty vector, which the callers store in an optional. That keeps "no
// rewards" distinct from "rewards not given", and ToRewards depends on the difference.
std::vector<std::shared_ptr<const ICompetitionRewardData>> ReadRewards(
    const Json& json, const CompetitionRewardSerializationInfo& rewards) {
  std::vector<std::shared_ptr<const ICompetitionRewardData>> read;
  for (const Json& reward : ReadArray(json, "Rewards")) read.push_back(rewards.Read(reward));
  return read;
}

CompetitionRewards ToRewards(
    const std::optional<std::vector<std::shared_ptr<const ICompetitionRewardData>>>& data,
    std::string_view where) {
  // An unset optional throws, while a present but empty list passes and yields no rewards. The
  // where text names the section in the message.
  if (!data) throw DataError(fmt::format("{}: the rewards are missing", where));
  CompetitionRewards rewards;
  for (const auto& reward : *data) rewards.push_back(reward->ToDomainModel());
  return rewards;
}

LeaderboardRewardsData ReadLeaderboard(const Json& json,
                                       const CompetitionRewardSerializationInfo& rewards) {
  ReadObject(json, "LeaderboardRewards");
  LeaderboardRewardsData data;
  if (const Json* brackets = Member(json, "RewardBrackets")) {
    // The optional is filled before the loop so that an empty list still counts as present.
    data.RewardBrackets.emplace();
    for (const Json& item : ReadArray(*brackets, "RewardBrackets")) {
      ReadObject(item, "RewardBrackets");
      BracketData bracket;
      if (const Json* v = Required(item, "StartPosition"))
        bracket.StartPosition = ReadInt32(*v, "StartPosition");
      if (const Json* v = Required(item, "EndPosition"))
        bracket.EndPosition = ReadInt32(*v, "EndPosition");
      if (const Json* v = Member(item, "Rewards")) bracket.Rewards = ReadRewards(*v, rewards);
      data.RewardBrackets->push_back(std::move(bracket));
    }
  }
  return data;
}

RewardLadderRewardsData ReadLadder(const Json& json,
                                   const CompetitionRewardSerializationInfo& rewards) {
  ReadObject(json, "RewardLadderRewards");
  RewardLadderRewardsData data;
  if (const Json* steps = Member(json, "Steps")) {
    data.Steps.emplace();
    for (const Json& item : ReadArray(*steps, "Steps")) {
      ReadObject(item, "Steps");
      LadderStepData step;
      if (const Json* v = Required(item, "TargetScore"))
        step.TargetScore = ReadInt64(*v, "TargetScore");
      if (const Json* v = Member(item, "Rewards")) step.Rewards = ReadRewards(*v, rewards);
      data.Steps->push_back(std::move(step));
    }
  }
  return data;
}

BotsConfigurationData ReadBots(const Json& json) {
  ReadObject(json, "Bots");
  BotsConfigurationData data;
  if (const Json* v = Required(json, "ScoreVariation"))
    data.ScoreVariation = ReadInt32(*v, "ScoreVariation");
  if (const Json* templates = Member(json, "Templates")) {
    for (const Json& item : ReadArray(*templates, "Templates")) {
      ReadObject(item, "Templates");
      BotTemplateData botTemplate;
      if (const Json* v = Required(item, "TotalBots"))
        botTemplate.TotalBots = ReadInt32(*v, "TotalBots");
      if (const Json* curve = FindMember(item, "ScoreCurve")) {
        if (curve->is_null()) {
          botTemplate.ScoreCurve.reset();
        } else {
          ReadObject(*curve, "ScoreCurve");
          // This data hides the outer one until the end of the else block; the push_back after it
          // goes to the bots data again. The emplace starts a fresh curve, so members absent from
          // the JSON get the defaults of ScoreCurveData.
          ScoreCurveData& data = botTemplate.ScoreCurve.emplace();
          if (const Json* v = Required(*curve, "Start")) data.StartScore = ReadInt64(*v, "Start");
          if (const Json* v = Required(*curve, "End")) data.EndScore = ReadInt64(*v, "End");
          if (const Json* points = Member(*curve, "IntermediatePoints")) {
            for (const Json& point : ReadArray(*points, "IntermediatePoints")) {
              ReadObject(point, "IntermediatePoints");
              ScorePointData read;
              if (const Json* v = Required(point, "Time")) read.Time = ReadFloat(*v, "Time");
              if (const Json* v = Required(point, "Score")) read.Score = ReadInt64(*v, "Score");
              data.IntermediatePoints.push_back(read);
            }
          }
        }
      }
      data.Templates.push_back(std::move(botTemplate));
    }
  }
  return data;
}

// Keep this list in step with the members Deserialize reads. A name left out here would be read
// into its field and also copied to ExtensionData.
bool IsKnownMember(std::string_view name) {
  for (const std::string_view known :
       {"CompetitionsVersion", "AutoRegister", "SupportedVersion", "LeaderboardRewards",
        "RewardLadderRewards", "Bots", "RaceTarget", "IsClanBased"}) {
    if (name == known || NamesMatch(name, known)) return true;
  }
  return false;
}

}  // namespace

AppVersionRange AppVersionRangeData::ToDomainModel() const {
  return {AppVersion::Parse(Min), AppVersion::Parse(Max)};
}

LeaderboardRewardsPtr LeaderboardRewardsData::ToDomainModel() const {
  std::vector<LeaderboardRewards::Bracket> brackets;
  // Absent brackets convert to an empty leaderboard, unlike absent ladder steps, which throw.
  if (RewardBrackets) {
    for (const BracketData& bracket : *RewardBrackets)
      brackets.emplace_back(bracket.StartPosition, bracket.EndPosition,
                            ToRewards(bracket.Rewards, "RewardBrackets"));
  }
  return std::make_shared<const LeaderboardRewards>(std::move(brackets));
}

RewardLadderRewardsPtr RewardLadderRewardsData::ToDomainModel() const {
  if (!Steps) throw DataError("RewardLadderRewards: the steps are missing");
  std::vector<RewardLadderRewards::Step> steps;
  for (const LadderStepData& step : *Steps)
    steps.push_back({step.TargetScore, ToRewards(step.Rewards, "Steps")});
  return std::make_shared<const RewardLadderRewards>(std::move(steps));
}

std::shared_ptr<const BotsConfiguration> BotsConfigurationData::ToDomainModel() const {
  auto templates = std::make_shared<std::vector<BotTemplate>>();
  for (const BotTemplateData& data : Templates) {
    // Checked before the dereferences below; the curve is empty when the JSON gave it as null.
    if (!data.ScoreCurve) throw DataError("Bots: a template's score curve is null");
    std::vector<ScorePoint> points;
    for (const ScorePointData& point : data.ScoreCurve->IntermediatePoints)
      points.push_back({point.Time, point.Score});
    // The intermediate points are moved into the curve, so points must not be used after this.
    templates->push_back({data.TotalBots, std::make_shared<const LinearScoreCurve>(
                                              data.ScoreCurve->StartScore,
                                              data.ScoreCurve->EndScore, std::move(points))});
  }
  return std::make_shared<const BotsConfiguration>(std::move(templates), ScoreVariation);
}

// Reads just the version, so a configuration can be judged without reading its other sections.
// Without the member it returns kCompetitionsVersion, so "{}" counts as compatible in
// IsVersionCompatible. A null or non-integer version throws.
int HappeningCompetitionConfiguration::DeserializeVersion(std::string_view json) {
  const Json parsed = ParseJson(json);
  const JsonObject& object = ReadObject(parsed, "configuration");
  const Json* version = FindMember(object, "CompetitionsVersion");
  return version ? ReadInt32(*version, "CompetitionsVersion") : kCompetitionsVersion;
}

HappeningCompetitionConfiguration HappeningCompetitionConfiguration::Deserialize(
    std::string_view json, const CompetitionRewardSerializationInfo& rewards) {
  const Json parsed = ParseJson(json);
  // Tested ahead of ReadObject so that a JSON null gets its own message rather than "expected an
  // object".
  if (parsed.is_null()) throw DataError("The configuration is null");
  const JsonObject& object = ReadObject(parsed, "configuration");
  HappeningCompetitionConfiguration configuration;
  // Members read through Required keep the configuration's default when absent and throw when
  // null. Those read through Member treat null as absent.
  if (const Json* v = Required(parsed, "CompetitionsVersion"))
    configuration.CompetitionsVersion = ReadInt32(*v, "CompetitionsVersion");
  if (const Json* v = Required(parsed, "AutoRegister"))
    configuration.AutoRegister = ReadBool(*v, "AutoRegister");
  if (const Json* v = Member(parsed, "SupportedVersion")) {
    ReadObject(*v, "SupportedVersion");
    if (const Json* min = Required(*v, "Min"))
      configuration.SupportedVersion.Min = ReadString(*min, "Min");
    if (const Json* max = Required(*v, "Max"))
      configuration.SupportedVersion.Max = ReadString(*max, "Max");
  }
  if (const Json* v = Member(parsed, "LeaderboardRewards"))
    configuration.LeaderboardRewards = ReadLeaderboard(*v, rewards);
  if (const Json* v = Member(parsed, "RewardLadderRewards"))
    configuration.RewardLadderRewards = ReadLadder(*v, rewards);
  if (const Json* v = Member(parsed, "Bots")) configuration.Bots = ReadBots(*v);
  if (const Json* v = Member(parsed, "RaceTarget"))
    configuration.RaceTarget = ReadInt64(*v, "RaceTarget");
  if (const Json* v = Required(parsed, "IsClanBased"))
    configuration.IsClanBased = ReadBool(*v, "IsClanBased");
  // Whatever the reads above do not cover is kept as it was, so extra members survive in
  // ExtensionData instead of being rejected.
  for (const auto& member : object) {
    if (!IsKnownMember(member.key()))
      configuration.ExtensionData.emplace(member.key(), member.value());
  }
  // CustomConfig is deliberately not a known member, so it arrives through ExtensionData and this
  // must run after the loop. It is kept there as well as being stored here as JSON text.
  if (const Json* custom = configuration.ExtensionData.if_contains("CustomConfig"))
    configuration.CustomConfig = WriteJson(*custom);
  return configuration;
}

std::string ClientSettingsTextProcessor::Process(const std::string& text) const {
  // The key match is lazy and ends at the first following $, so two placeholders on one line stay
  // separate. With the setting goal holding 500, {"RaceTarget": $client-setting: goal$} becomes
  // {"RaceTarget": 500}. Being static, the pattern is compiled once.
  static const std::regex pattern(R"re("\$client-setting\s*:\s*(.+?)\$")re");
  std::string result;
  auto last = text.cbegin();
  bool matched = false;
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
    matched = true;
    // Copies the text between the previous match and this one; last then moves past the match. The
    // iterator walks the original text, so a placeholder inside an inserted value is not expanded.
    result.append(last, text.cbegin() + it->position());
    result += GetPropertyValue((*it)[1].str());
    last = text.cbegin() + it->position() + it->length();
  }
  if (!matched) return text;
  result.append(last, text.cend());
  return result;
}

std::string ClientSettingsTextProcessor::GetPropertyValue(const std::string& key) const {
  // A blank key can get this far: with no later $ on the line, the pattern gives the space in
  // "$client-setting: $" to the key.
  if (key.find_first_not_of(" \t\r\n") == std::string::npos)
    throw std::out_of_range("key: the client setting's key is empty");
  const std::optional<std::string> value = _clientSettings.TryGetClientPropertyRaw(key);
  if (!value)
    throw std::invalid_argument("Key \"" + key + "\" was not found in the Client Settings.");
  return *value;
}

// Registers the rules for each type. Order matters, since Validate reports the first rule that
// fails: a Leaderboard with a target score but no leaderboard rewards is told about the missing
// rewards. Leaderboard and Race have no rule on the reward ladder, so they pass with or without
// one.
CompetitionDefinitionValidator::CompetitionDefinitionValidator() {
  const auto leaderboard = [](const CompetitionDefinition& d) {
    return d.LeaderboardRewards != nullptr;
  };
  const auto target = [](const CompetitionDefinition& d) { return d.TargetScore.has_value(); };
  const auto ladder = [](const CompetitionDefinition& d) {
    return d.RewardLadderRewards != nullptr;
  };
  Requires(CompetitionType::Leaderboard, leaderboard, LeaderboardPropertyName);
  DoesNotSupport(CompetitionType::Leaderboard, target, TargetScorePropertyName);
  Requires(CompetitionType::Race, target, TargetScorePropertyName);
  Requires(CompetitionType::Race, leaderboard, LeaderboardPropertyName);
  Requires(CompetitionType::Solo, ladder, RewardLadderPropertyName);
  DoesNotSupport(CompetitionType::Solo, target, TargetScorePropertyName);
  DoesNotSupport(CompetitionType::Solo, leaderboard, LeaderboardPropertyName);
}

void CompetitionDefinitionValidator::Requires(
    CompetitionType type, std::function<bool(const CompetitionDefinition&)> present,
    std::string_view propertyName) {
  _validations[type].push_back({std::move(present), "requires " + std::string(propertyName)});
}

void CompetitionDefinitionValidator::DoesNotSupport(
    CompetitionType type, std::function<bool(const CompetitionDefinition&)> present,
    std::string_view propertyName) {
  _validations[type].push_back(
      {[present = std::move(present)](const CompetitionDefinition& d) { return !present(d); },
       "doesn't support " + std::string(propertyName)});
}

ExpectSuccess<std::string> CompetitionDefinitionValidator::Validate(
    const CompetitionDefinition& definition) const {
  // A type without registered rules fails instead of passing, so a new CompetitionType needs rules
  // in the constructor before its definitions can validate.
  const auto found = _validations.find(definition.Type);
  if (found == _validations.end() || found->second.empty())
    return ExpectSuccess<std::string>::AsFailure(
        fmt::format("No validation is define for `{}` Competition.", NameOf(definition.Type)));
  for (const Validation& validation : found->second) {
    if (!validation.ValidationAction(definition))
      return ExpectSuccess<std::string>::AsFailure(
          fmt::format("{} Competition {}", NameOf(definition.Type), validation.Message));
  }
  return ExpectSuccess<std::string>::AsSuccess();
}

namespace CompetitionHappenings {

bool HappeningTypeHasCompetitionPrefix(const vantor::HappeningData& happening) {
  return happening.Type.starts_with(TypePrefix);
}

// Both conditions are needed: a matching type prefix on another base type does not count.
bool IsCompetitionEvent(const vantor::HappeningData& happening) {
  return happening.BaseType == vantor::HappeningBaseType::GameEvent &&
         HappeningTypeHasCompetitionPrefix(happening);
}

// Versions must be equal; neither older nor newer ones are accepted. Malformed version data throws
// rather than returning false.
bool IsVersionCompatible(const vantor::HappeningData& happening) {
  return HappeningCompetitionConfiguration::DeserializeVersion(happening.CustomJson) ==
         kCompetitionsVersion;
}

// The match is exact and case-sensitive, so "race" throws.
CompetitionType ParseCompetitionType(const std::string& text) {
  if (text == "Leaderboard") return CompetitionType::Leaderboard;
  if (text == "Race") return CompetitionType::Race;
  if (text == "Solo") return CompetitionType::Solo;
  throw std::out_of_range("typeStr: not a competition type: " + text);
}

// Splits the type at its dots and needs exactly three parts. "Competitions.Race.Puzzle" gives Race
// and "Puzzle"; "Competitions.Race" has two parts and throws, as does a game type that itself
// contains a dot.
std::pair<CompetitionType, std::string> ExtractCompetitionTypeInfo(
    const vantor::HappeningData& happening) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = happening.Type.find('.', start);
    // At the last part dot is npos, and substr then takes the rest of the text.
    parts.push_back(happening.Type.substr(start, dot == std::string::npos ? dot : dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  if (parts.size() != 3)
    throw std::invalid_argument(
        "Expected happening type in the format `Competitions.<CompetitionType>.<GameType>` but "
        "received `" +
        happening.Type + "`");
  return {ParseCompetitionType(parts[1]), parts[2]};
}

CompetitionDefinitionPtr ToCompetitionDefinition(
    const vantor::HappeningData& happening, const ClientSettingsTextProcessor& processor,
    const CompetitionRewardSerializationInfo& rewards) {
  // Replacement has to come before parsing, because a setting may supply a bare number or a whole
  // JSON fragment.
  const HappeningCompetitionConfiguration configuration =
      HappeningCompetitionConfiguration::Deserialize(processor.Process(happening.CustomJson),
                                                     rewards);
  auto [type, gameType] = ExtractCompetitionTypeInfo(happening);
  auto definition = std::make_shared<CompetitionDefinition>();
  // The registration and claim times come as durations, so they are added to the server time
  // carried by the happening, not the device clock. One shared base keeps them consistent. If now
  // is 12:00, claiming starts in 2 hours and lasts 3, EndClaimTimeUtc is 17:00.
  const DateTime now = happening.CurrentServerTimeUtc;
  definition->Id = happening.Id;
  definition->Name = happening.Name;
  definition->Type = type;
  definition->ParticipationType =
      configuration.IsClanBased ? ParticipationType::ClanBased : ParticipationType::UserBased;
  definition->GameType = std::move(gameType);
  definition->StartTimeUtc = happening.StartTimeUtc;
  definition->EndTimeUtc = happening.EndTimeUtc;
  definition->EndClaimTimeUtc =
      now + happening.UntilRewardClaimStart + happening.RewardClaimDuration;
  definition->RegistrationStartTimeUtc = now + happening.UntilRegistrationOpen;
  definition->RegistrationEndTimeUtc = now + happening.UntilRegistrationClosed;
  definition->ShouldAutoRegister = configuration.AutoRegister;
  definition->SupportedAppVersionRange =
      std::make_shared<const AppVersionRange>(configuration.SupportedVersion.ToDomainModel());
  // An absent section leaves its pointer null, and that null is what the validator's rules test.
  // RaceTarget is likewise passed on as an optional, empty when not configured.
  if (configuration.LeaderboardRewards)
    definition->LeaderboardRewards = configuration.LeaderboardRewards->ToDomainModel();
  if (configuration.RewardLadderRewards)
    definition->RewardLadderRewards = configuration.RewardLadderRewards->ToDomainModel();
  if (configuration.Bots) definition->BotsConfiguration = configuration.Bots->ToDomainModel();
  definition->TargetScore = configuration.RaceTarget;
  definition->CustomConfig = configuration.CustomConfig;
  // The definition keeps its own copy, so it does not depend on the lifetime of the caller's
  // happening.
  definition->HappeningData = std::make_shared<const vantor::HappeningData>(happening);
  return definition;
}

// This only writes the log entry; leaving the competition out is up to the caller.
void LogSkippingCompetition(const vantor::HappeningData& happening, const std::string& error) {
  CompetitionsLogger::LogError("Skipping competition \"" + happening.Name + "(" + happening.Id +
                               ")\" due to following validation error: \n" + error);
}

}  // namespace CompetitionHappenings

}  // namespace tessary::competitions
