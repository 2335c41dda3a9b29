/*
 * Names the fields of a scripted step and of a scripted level for whatever reads or writes them
 * through Fields. A level hands over its steps as a list, and each step has its own description.
 * Both functions cover all members of their structs, so a new member needs an entry here too.
 */
#include "puzzle/model/onboarding/core_onboarding_config.h"

namespace tessary::puzzle {

void CoreOnboardingConfigStep::Describe(Fields& f) {
  f("ShowOverlay", ShowOverlay)("ShowDialogue", ShowDialogue)("ShowBoard", ShowBoard);
  f("ShowTiles", ShowTiles)("ShowRectTransform", ShowRectTransform);
  f("DialoguePosition", DialoguePosition)("DialogueText", DialogueText);
  f("RectTransformTarget", RectTransformTarget);
  f("TilesStartPos", TilesStartPos)("TilesCutoutSize", TilesCutoutSize);
  f("ContinueOnClick", ContinueOnClick)("AutoStep", AutoStep)("ContinueOnWord", ContinueOnWord);
  f("ContinueOnEndturn", ContinueOnEndturn)("ContinueOnLocalPlayerTurn", ContinueOnLocalPlayerTurn);
  f("ContinueOnSwapButton", ContinueOnSwapButton)("ContinueOnHintButton", ContinueOnHintButton);
  f("EndTurnButtonHidden", EndTurnButtonHidden)("SwapButtonHidden", SwapButtonHidden);
  f("HintButtonHidden", HintButtonHidden);
  f("ForceNextHintFromPlayerDeck", ForceNextHintFromPlayerDeck);
}

void CoreOnboardingLevelData::Describe(Fields& f) {
  // LevelData is handled as plain text at this point; describing the record does not parse the
  // level inside it.
  f("OnboardingId", OnboardingId)("LevelIndex", LevelIndex)("LevelData", LevelData);
  f("BoardPathPostfix", BoardPathPostfix)("AsyncGame", AsyncGame);
  f("AlwaysRestartLevel", AlwaysRestartLevel)("FreeSwaps", FreeSwaps)("FreeHints", FreeHints);
  f("FirstPlayer", FirstPlayer)("HideMultipliers", HideMultipliers);
  f("ForcedLocalPlayerDeckTileLetters", ForcedLocalPlayerDeckTileLetters);
  f("ForcedOpponentMove", ForcedOpponentMove)("CustomAddOns", CustomAddOns)("Steps", Steps);
}

}  // namespace tessary::puzzle
