/*
 * Builds the requests for moves whose payload types are fixed, while the templates in the header
 * serve payloads of the game's own types. Each builder here takes a named request from NewCommand
 * and fills at most one of its two slots: the plain payload for quality and end state, the generic
 * payload for declining and inviting. Resigning and not recording carry just the name.
 */
#include "backend/multiplayer/round_based_commands.h"

#include <cmath>

namespace tessary::multiplayer {

bool SubmitRoundDictionaryPayload::operator==(const SubmitRoundDictionaryPayload& other) const {
  // By the floating-point rules NaN differs from itself, so a plain comparison would make such a
  // payload unequal to its own copy.
  const bool sameScore = Score == other.Score || (std::isnan(Score) && std::isnan(other.Score));
  return RoundIndex == other.RoundIndex && sameScore;
}

std::string RecordingQualityPayload::ToText() const { return ToJsonText(*this); }

namespace RoundBasedCommands {

std::shared_ptr<CommonEngineCommandRequest> NewCommand(std::string_view name) {
  return std::make_shared<CommonEngineCommandRequest>(std::string(name));
}

CommandRequestPtr CreateSubmitGameQualityCommand(int gameQuality) {
  auto command = NewCommand(RoundBasedCommandNames::SubmitQuality);
  // The number travels as decimal text: 75 becomes the two characters "75".
  command->Payload()->SetByteArray(AsBytes(std::to_string(gameQuality)));
  return command;
}

CommandRequestPtr CreateDeclineCommand(std::int64_t inviter) {
  auto command = NewCommand(RoundBasedCommandNames::DeclineGame);
  command->GenericPayload()->SetPayload(DeclineGameDictionaryPayload{inviter});
  return command;
}

CommandRequestPtr CreateInviteCommand(std::vector<std::int64_t> invitees) {
  auto command = NewCommand(RoundBasedCommandNames::InviteToGame);
  command->GenericPayload()->SetPayload(InviteToGameDictionaryPayload{std::move(invitees)});
  return command;
}

CommandRequestPtr SetPlayerEndState(const std::map<std::string, std::string>& state) {
  auto command = NewCommand(RoundBasedCommandNames::SetPlayerEndState);
  PayLoadExtensions::SetPayload(*command->Payload(), state);
  return command;
}

CommandRequestPtr ResignCommand() { return NewCommand(RoundBasedCommandNames::Resign); }

CommandRequestPtr CreateDoNotRecordCommand() {
  return NewCommand(RoundBasedCommandNames::DoNotRecord);
}

}  // namespace RoundBasedCommands

}  // namespace tessary::multiplayer
