// The reasons that transactions give for themselves, reported as `econ_reason`.
#pragma once

namespace tessary::tracking {

// Those that any game has.
struct EconomyTrackingStrings {
  // The text is what reaches the data, so a constant may be renamed freely, but changing its text
  // starts a new reason. This one reads the same as the event name `game_finished`, yet is only a
  // value of `econ_reason`.
  static constexpr const char* ReceiveReasonCoreGameFinished = "game_finished";
  static constexpr const char* ReceiveReasonMetaCompletedTask = "meta_completed_task";
  // The text says `completed` although the constant says `Complete`; copy texts from here rather
  // than deriving them from the names.
  static constexpr const char* ReceiveReasonMetaCompleteArea = "meta_completed_area";
  static constexpr const char* ReceiveReasonDailyReward = "daily_reward";
  static constexpr const char* PreGameEntryCost = "entry_cost";
  static constexpr const char* WelcomeBackReward = "welcome_back_reward";
  static constexpr const char* LikeUsOnFacebookReward = "like_us_on_facebook_reward";
  static constexpr const char* CreditInviteToken = "credit_invite_token";
  static constexpr const char* FreeTicketReward = "free_ticket_reward";
};

// This game's own.
struct MFEconomyTrackingStrings : EconomyTrackingStrings {
  // Inheritance makes the shared reasons reachable through this struct too:
  // `MFEconomyTrackingStrings::PreGameEntryCost` is `entry_cost`. A constant of the same name
  // added here would hide the shared one without changing it for users of the base.
  static constexpr const char* SpentReasonPaidSwap = "paid_swap";
  static constexpr const char* SpentReasonFreeSwap = "free_swap";
  static constexpr const char* SpentReasonPaidHint = "paid_hint";
  static constexpr const char* SpentReasonFreeHint = "free_hint";
  static constexpr const char* ReceiveReasonMetaCollectFree = "meta_collect_free";
  static constexpr const char* ReceiveReasonMetaCollectFreeRewardedVideo =
      "meta_collect_free_rewarded_video";
  static constexpr const char* SpentReasonPurchaseMultiplyMultipliers =
      "purchase_multiply_multipliers";
  // The text is plural and has no underscore between `wild` and `tiles`, unlike the constant's
  // singular `WildTile`.
  static constexpr const char* SpentReasonPurchaseWildTile = "purchase_wildtiles";
  static constexpr const char* SpentReasonPurchaseBoostStreak = "purchase_boost_streaks";
  static constexpr const char* SpentReasonPurchaseThreeSwaps = "purchase_three_swaps";
  static constexpr const char* SpentReasonPurchaseThreeHints = "purchase_three_hints";
  static constexpr const char* ReceiveReasonEventReward = "event_reward";
  static constexpr const char* ReceiveReasonOfferLadder = "offer_ladder";
  static constexpr const char* ReceiveReasonLeaderboardCollectionEvent =
      "leaderboard_collection_event";
  static constexpr const char* ReceiveReasonLetterBlockerEvent = "letter_blocker_event";
  static constexpr const char* ReceiveReasonVipLeague = "vip_league";
  static constexpr const char* ReceiveReasonFriendInvites = "friend_invites";
  static constexpr const char* SpentFreeCurrency = "free_currency";
  // Distinct from the inherited `PreGameEntryCost`, whose text is `entry_cost`; the two are
  // separate reasons.
  static constexpr const char* SpentReasonPreGame = "pre_game";
  static constexpr const char* RestoreStreak = "restore_streak";
  static constexpr const char* EndTurnSpinnerPopup = "end_turn_spinner_popup";
  static constexpr const char* PlayerLevelProgressionLadder = "player_level_progression_ladder";
};

}  // namespace tessary::tracking
