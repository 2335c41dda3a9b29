// The records of scripted introductions on the puzzle screen: a step, and a whole scripted level.
#pragma once

#include <string>
#include <vector>

#include "puzzle/model/board/board_tile.h"
#include "puzzle/model/game/player_type.h"

namespace tessary::puzzle {

enum class CoreOnboardingRectTransformType {
  None,
  Deck,
  EndTurnButton,
  DeckAndStreak,
  Streak,
  DeckAndSwapButton,
  HintButton,
  ReportButton,
};
TESSARY_ENUM(CoreOnboardingRectTransformType, None, Deck, EndTurnButton, DeckAndStreak, Streak,
             DeckAndSwapButton, HintButton, ReportButton)

struct CoreOnboardingConfigStep {
  bool ShowOverlay = true;
  bool ShowDialogue = false;
  bool ShowBoard = false;
  bool ShowTiles = false;
  bool ShowRectTransform = false;
  float DialoguePosition = 0;
  std::string DialogueText;
  CoreOnboardingRectTransformType RectTransformTarget = CoreOnboardingRectTransformType::None;
  Cell TilesStartPos{};
  glm::ivec2 TilesCutoutSize{};
  bool ContinueOnClick = false;
  // Seconds after which the next step follows by itself; 0 for never.
  float AutoStep = 0;
  std::string ContinueOnWord;
  bool ContinueOnEndturn = false;
  bool ContinueOnLocalPlayerTurn = false;
  bool ContinueOnSwapButton = false;
  bool ContinueOnHintButton = false;
  bool EndTurnButtonHidden = false;
  bool SwapButtonHidden = false;
  bool HintButtonHidden = false;
  bool ForceNextHintFromPlayerDeck = false;

  void Describe(Fields& f);
};

struct CoreOnboardingLevelData {
  std::string OnboardingId;
  int LevelIndex = 0;
  // A level file's text; empty to script the regular level.
  std::string LevelData;
  std::string BoardPathPostfix;
  bool AsyncGame = false;
  bool AlwaysRestartLevel = false;
  int FreeSwaps = 0;
  int FreeHints = 0;
  PlayerType FirstPlayer = PlayerType::Local;
  bool HideMultipliers = false;
  // One entry for each forced deal and each forced move, used first to last.
  std::vector<std::string> ForcedLocalPlayerDeckTileLetters;
  std::vector<CellList> ForcedOpponentMove;
  std::vector<BoardTileAddOn> CustomAddOns;
  std::vector<CoreOnboardingConfigStep> Steps;

  void Describe(Fields& f);
};

}  // namespace tessary::puzzle
