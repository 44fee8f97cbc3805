/*
 * Gives each kind of dialog a fixed number and hands the same names to `ZELMORA_ENUM`. A
 * `ShowDialogRequest` carries one of these values, and a dialog class reports its own through
 * `GetDialogType`, as `MessageBoxDialog` and `SimpleDialog` do.
 */
#pragma once

#include "platform/json/describe.h"
#include "platform/text/enum_name.h"

namespace zelmora::ui {

/// Every kind of dialog. The template of a kind is named after it: `QuitWindow.qml` for `Quit`.
enum class DialogType {
  MessageBox = 0,
  Setting = 1,
  MatchMaking = 2,
  EndGame = 3,
  // The numbers are written out and 4 is not in use, so `TrumpSelect` is 5 and not the 4 that
  // counting on from `EndGame` would give. Without explicit values this kind and those after it
  // would shift by one.
  TrumpSelect = 5,
  HandResult = 6,
  WaitingForTrumpSelect = 7,
  Quit = 8,
  Reconnect = 9,
  Kick = 10,
  GetUserInfo = 11,
  Get2Fa = 12,
  ConfirmExitAccount = 13,
  ChooseRecoveryMethod = 14,
  GetGiftCode = 15,
  InviteFriends = 16,
  EnterReferralCode = 17,
  Support = 18,
  Reward = 19,
  PlayerNotConnected = 20,
  RateUs = 21,
  Simple = 22,
  SearchFriends = 23,
  FriendlyMatchMaking = 24,
  Toast_PWF = 25,
  GetUserFeedback = 26,
  CloseGame = 27,
  Tutorial = 28,
  Welcome = 29,
  RecoverRoom = 30,
  Toast_PlayerLeft = 31,
  PlayerCardInfo_LeaderBoard = 32,
  PlayerCardInfo_InGame = 33,
  Celebration = 34,
  Unlockables = 35,
  ConversionChip = 36,
  FirstTimeOfferPromotion = 37,
  LimitedTimeOfferPromotion = 38,
  LiveOpsRaceStart = 39,
  LiveOpsRaceView = 40,
  LiveOpsJoinFailed = 41,
  LiveOpsLost = 42,
  MarketNotConnected = 43,
  SinglePlayerRecoverRoom = 44,
  DailyRewardNotify = 45,
};
// Repeats the enumerators by name, so a kind that is added, renamed or removed above needs the
// same change here.
ZELMORA_ENUM(DialogType, MessageBox, Setting, MatchMaking, EndGame, TrumpSelect, HandResult, WaitingForTrumpSelect,
             Quit, Reconnect, Kick, GetUserInfo, Get2Fa, ConfirmExitAccount, ChooseRecoveryMethod, GetGiftCode,
             InviteFriends, EnterReferralCode, Support, Reward, PlayerNotConnected, RateUs, Simple, SearchFriends,
             FriendlyMatchMaking, Toast_PWF, GetUserFeedback, CloseGame, Tutorial, Welcome, RecoverRoom,
             Toast_PlayerLeft, PlayerCardInfo_LeaderBoard, PlayerCardInfo_InGame, Celebration, Unlockables,
             ConversionChip, FirstTimeOfferPromotion, LimitedTimeOfferPromotion, LiveOpsRaceStart, LiveOpsRaceView,
             LiveOpsJoinFailed, LiveOpsLost, MarketNotConnected, SinglePlayerRecoverRoom, DailyRewardNotify);

}  // namespace zelmora::ui
