/*
 * Gives localization keys compile-time names, so a mistyped name fails to build instead of missing
 * at lookup. `LocalizationManager::Get` searches the current language's pack for the exact string
 * and hands the key itself back when it is absent. Most namespaces mirror the key's path with an
 * underscore for each slash, as `Dialog_EndGame::WinRewardTitle` does for
 * `Dialog/EndGame/WinRewardTitle`, but the literal alone decides the lookup. The constants are
 * `_L1` views over static Latin-1 text, with no state and no order of use. `Get` takes a
 * `QString`, so the conversion happens at the call.
 */
#pragma once

#include "platform/vocabulary.h"

/// The keys that the code names. Their spelling is the localization server's.
namespace zelmora::localization::LocalizationKeys {

namespace Alert {
// `inline` gives all translation units one shared constant, and `auto` takes the view type that
// the `_L1` literal yields. A new key keeps this form, and its characters must fit Latin-1.
inline constexpr auto NotEnoughCoinToBuyCard = "Alert/NotEnoughCoinToBuyCard"_L1;
inline constexpr auto NotEnoughCoinToPlay = "Alert/NotEnoughCoinToPlay"_L1;
inline constexpr auto PleaseWait = "Alert/PleaseWait"_L1;
inline constexpr auto PurchaseFailed = "Alert/PurchaseFailed"_L1;
inline constexpr auto PurchaseFinished = "Alert/PurchaseFinished"_L1;
inline constexpr auto StopMatchMaking = "Alert/StopMatchMaking"_L1;
inline constexpr auto NotEnoughCoinToBuyAvatar = "Alert/NotEnoughCoinToBuyAvatar"_L1;
inline constexpr auto WaitForServerResponse = "Alert/WaitForServerResponse"_L1;
inline constexpr auto ThereIsNoPlayer = "Alert/ThereIsNoPlayer"_L1;
inline constexpr auto FailedOperation = "Alert/FailedOperation"_L1;
inline constexpr auto CannotAddYourselfToFriendsList = "Alert/CannotAddYourselfToFriendsList"_L1;
inline constexpr auto CannotFindFriend = "Alert/CannotFindFriend"_L1;
// The lookup compares the whole string, so `Frineds` has to stay as the packs spell it. With one
// letter changed, `Get` finds no entry and the player reads the raw `Alert/` path on the screen.
inline constexpr auto NotEnoughCoinToPlayWithFrineds = "Alert/NotEnoughCoinToPlayWithFrineds"_L1;
inline constexpr auto UserInvitesYou = "Alert/UserInvitesYou"_L1;
inline constexpr auto JoinMatchError = "Alert/JoinMatchError"_L1;
inline constexpr auto FriendInfoIsEmpty = "Alert/FriendInfoIsEmpty"_L1;
}  // namespace Alert

namespace Dialog_EndGame {
// Both outcomes share one namespace here and carry `Lose` or `Win` in the key's last part.
// `Dialog_PwfEndGame` does it the other way, with a namespace for each outcome.
inline constexpr auto LoseRewardTitle = "Dialog/EndGame/LoseRewardTitle"_L1;
inline constexpr auto WinRewardTitle = "Dialog/EndGame/WinRewardTitle"_L1;
}  // namespace Dialog_EndGame

namespace Dialog_Setting {
inline constexpr auto SFX = "Dialog/Setting/SFX"_L1;
inline constexpr auto Music = "Dialog/Setting/Music"_L1;
// Inside this namespace a plain `Language` means this key and not the QML class
// `localization::Language`.
inline constexpr auto Language = "Dialog/Setting/Language"_L1;
inline constexpr auto On = "Dialog/Setting/On"_L1;
inline constexpr auto Off = "Dialog/Setting/Off"_L1;
}  // namespace Dialog_Setting

namespace Dialog_GetUserInfo {
inline constexpr auto EmailMessage = "Dialog/GetUserInfo/EmailMessage"_L1;
inline constexpr auto MobileMessage = "Dialog/GetUserInfo/MobileMessage"_L1;
}  // namespace Dialog_GetUserInfo

namespace Dialog_HandResult {
inline constexpr auto WaitingForNextHand = "Dialog/HandResult/WaitingForNextHand"_L1;
}  // namespace Dialog_HandResult

namespace Dialog_HandResult_Lose {
// `Cot`, `Normal` and `TrumpCot` come back under `Dialog_HandResult_Win` with the same names. A
// result added to one side belongs on the other side too, or code that handles both has no key to
// use.
inline constexpr auto Cot = "Dialog/HandResult/Lose/Cot"_L1;
inline constexpr auto Normal = "Dialog/HandResult/Lose/Normal"_L1;
inline constexpr auto TrumpCot = "Dialog/HandResult/Lose/TrumpCot"_L1;
}  // namespace Dialog_HandResult_Lose

namespace Dialog_HandResult_Win {
// Only the `Win` part of the path separates this from the losing text: `Dialog/HandResult/Win/Cot`
// against `Dialog/HandResult/Lose/Cot`. Name the namespace at the call, because importing both
// makes a plain `Cot` ambiguous.
inline constexpr auto Cot = "Dialog/HandResult/Win/Cot"_L1;
inline constexpr auto Normal = "Dialog/HandResult/Win/Normal"_L1;
inline constexpr auto TrumpCot = "Dialog/HandResult/Win/TrumpCot"_L1;
}  // namespace Dialog_HandResult_Win

namespace Dialog_InviteFriends {
inline constexpr auto Message = "Dialog/InviteFriends/Message"_L1;
}  // namespace Dialog_InviteFriends

namespace Dialog_RecoverRoom {
inline constexpr auto Message = "Dialog/RecoverRoom/Message"_L1;
// Upper and lower case count in a lookup, and this key has a small `p`. `NotPossible` would be a
// different key and would come back untranslated.
inline constexpr auto Notpossible = "Dialog/RecoverRoom/Notpossible"_L1;
}  // namespace Dialog_RecoverRoom

namespace Dialog_SinglePlayerRecoverRoom {
inline constexpr auto Message = "Dialog/SinglePlayerRecoverRoom/Message"_L1;
// A key of its own, apart from the general `Continue` near the end. Its text can change without
// touching that one, and a pack needs an entry for each.
inline constexpr auto Continue = "Dialog/SinglePlayerRecoverRoom/Continue"_L1;
inline constexpr auto NewGame = "Dialog/SinglePlayerRecoverRoom/NewGame"_L1;
}  // namespace Dialog_SinglePlayerRecoverRoom

namespace Dialog_PwfEndGame_Lose {
inline constexpr auto Message = "Dialog/PwfEndGame/Lose/Message"_L1;
inline constexpr auto Title = "Dialog/PwfEndGame/Lose/Title"_L1;
}  // namespace Dialog_PwfEndGame_Lose

namespace Dialog_PwfEndGame_Win {
inline constexpr auto Message = "Dialog/PwfEndGame/Win/Message"_L1;
inline constexpr auto Title = "Dialog/PwfEndGame/Win/Title"_L1;
}  // namespace Dialog_PwfEndGame_Win

namespace Dialog_PwfMatchMaking {
inline constexpr auto TimerMessage = "Dialog/PwfMatchMaking/TimerMessage"_L1;
}  // namespace Dialog_PwfMatchMaking

namespace Dialog_Quit {
inline constexpr auto Message = "Dialog/Quit/Message"_L1;
inline constexpr auto PwfMessage = "Dialog/Quit/PwfMessage"_L1;
// Here the underscore belongs to the key itself, unlike in the namespace names, where it stands
// for a slash. `Dialog/Quit/Message/Casual` would be another key.
inline constexpr auto Message_Casual = "Dialog/Quit/Message_Casual"_L1;
}  // namespace Dialog_Quit

namespace Dialog_RateUs {
inline constexpr auto ThankYouMessage = "Dialog/RateUs/ThankYouMessage"_L1;
}  // namespace Dialog_RateUs

namespace Dialog_Reward {
inline constexpr auto Message = "Dialog/Reward/Message"_L1;
}  // namespace Dialog_Reward

namespace Dialog_Support {
inline constexpr auto PreGeneratedEmail = "Dialog/Support/PreGeneratedEmail"_L1;
}  // namespace Dialog_Support

namespace Dialog_TrumpSuitAnnouncement {
inline constexpr auto Message = "Dialog/TrumpSuitAnnouncement/Message"_L1;
}  // namespace Dialog_TrumpSuitAnnouncement

namespace Dialog_UserFeedback {
inline constexpr auto ThankYouMessage = "Dialog/UserFeedback/ThankYouMessage"_L1;
}  // namespace Dialog_UserFeedback

namespace GoFish_GoFish {
// The number is part of the key and there is no array of these, so code that picks a variant by
// number has to map 0 through 3 to the four constants itself.
inline constexpr auto GoFish_0 = "GoFish/GoFish/GoFish_0"_L1;
inline constexpr auto GoFish_1 = "GoFish/GoFish/GoFish_1"_L1;
inline constexpr auto GoFish_2 = "GoFish/GoFish/GoFish_2"_L1;
inline constexpr auto GoFish_3 = "GoFish/GoFish/GoFish_3"_L1;
inline constexpr auto RequestCard = "GoFish/GoFish/RequestCard"_L1;
inline constexpr auto HasCard = "GoFish/GoFish/HasCard"_L1;
}  // namespace GoFish_GoFish

namespace LiveOps {
inline constexpr auto JoinPremium = "LiveOps/JoinPremium"_L1;
inline constexpr auto JoinFree = "LiveOps/JoinFree"_L1;
inline constexpr auto SearchingForOpponents = "LiveOps/SearchingForOpponents"_L1;
inline constexpr auto LiveOpsButtonRace = "LiveOps/LiveOpsButtonRace"_L1;
inline constexpr auto LiveOpsButtonStart = "LiveOps/LiveOpsButtonStart"_L1;
inline constexpr auto RemainingTime = "LiveOps/RemainingTime"_L1;
}  // namespace LiveOps

namespace Notification {
inline constexpr auto Message_Wof = "Notification/Message_Wof"_L1;
}  // namespace Notification

namespace Page_ChestReward {
// Not the general `Day` near the end: this one looks up `Page/ChestReward/Day`. Inside this
// namespace a plain `Day` means this key.
inline constexpr auto Day = "Page/ChestReward/Day"_L1;
}  // namespace Page_ChestReward

namespace Page_Home {
inline constexpr auto OnlinePlay = "Page/Home/OnlinePlay"_L1;
inline constexpr auto SinglePlay = "Page/Home/SinglePlay"_L1;
}  // namespace Page_Home

namespace Page_Home_Table {
// The namespace stands for `Page/Home/Table`, yet in C++ it is a sibling of `Page_Home` and not
// nested in it. `OnlinePlay` is therefore not visible from here without its namespace.
inline constexpr auto PlayWithCost = "Page/Home/Table/PlayWithCost"_L1;
inline constexpr auto CooldownTimer = "Page/Home/Table/CooldownTimer"_L1;
inline constexpr auto ActiveTimer = "Page/Home/Table/ActiveTimer"_L1;
inline constexpr auto LockedTable = "Page/Home/Table/LockedTable"_L1;
}  // namespace Page_Home_Table

namespace Page_Leaderboard {
// `Ttitle`, with its doubled t, is part of the key here and in `Page_League`. The paths differ, so
// these are two entries: a pack that holds only one of them leaves the other showing as its key.
inline constexpr auto CurrentLeagueTtitle = "Page/Leaderboard/CurrentLeagueTtitle"_L1;
inline constexpr auto Timer = "Page/Leaderboard/Timer"_L1;
inline constexpr auto Title = "Page/Leaderboard/Title"_L1;
}  // namespace Page_Leaderboard

namespace Page_League {
inline constexpr auto CurrentLeagueTtitle = "Page/League/CurrentLeagueTtitle"_L1;
}  // namespace Page_League

namespace Page_PlayWithFriends_FriendsListTab {
inline constexpr auto RemoveFriendConfirmation = "Page/PlayWithFriends/FriendsListTab/RemoveFriendConfirmation"_L1;
}  // namespace Page_PlayWithFriends_FriendsListTab

namespace Page_PlayWithFriends_JoinRoomTab {
// All four keys in this group use the spelling `Inivitation`, in the constant and in the literal.
// Renaming a constant only means updating its callers, but the literal has to go on matching the
// packs.
inline constexpr auto InivitationExpiryTime = "Page/PlayWithFriends/JoinRoomTab/InivitationExpiryTime"_L1;
inline constexpr auto InivitationMessage = "Page/PlayWithFriends/JoinRoomTab/InivitationMessage"_L1;
inline constexpr auto InivitationTitle = "Page/PlayWithFriends/JoinRoomTab/InivitationTitle"_L1;
inline constexpr auto InivitationDetail = "Page/PlayWithFriends/JoinRoomTab/InivitationDetail"_L1;
}  // namespace Page_PlayWithFriends_JoinRoomTab

namespace Page_Profile {
inline constexpr auto League = "Page/Profile/League"_L1;
inline constexpr auto SuccessfulOperation = "Page/Profile/SuccessfulOperation"_L1;
inline constexpr auto EmptyUserNameError = "Page/Profile/EmptyUserNameError"_L1;
inline constexpr auto EmptyInfoError = "Page/Profile/EmptyInfoError"_L1;
inline constexpr auto EmptyCodeError = "Page/Profile/EmptyCodeError"_L1;
}  // namespace Page_Profile

namespace Page_Profile_AccountTab {
inline constexpr auto InviteFriendsCountMessage = "Page/Profile/AccountTab/InviteFriendsCountMessage"_L1;
inline constexpr auto RemainChangeUsernameMessage = "Page/Profile/AccountTab/RemainChangeUsernameMessage"_L1;
inline constexpr auto CannotChangeUsernameAnymoreMessage =
    "Page/Profile/AccountTab/CannotChangeUsernameAnymoreMessage"_L1;
inline constexpr auto EnterEmail = "Page/Profile/AccountTab/EnterEmail"_L1;
inline constexpr auto EnterPhone = "Page/Profile/AccountTab/EnterPhone"_L1;
inline constexpr auto EmailLinked = "Page/Profile/AccountTab/EmailLinked"_L1;
inline constexpr auto PhoneLinked = "Page/Profile/AccountTab/PhoneLinked"_L1;
inline constexpr auto EnterConfirmationCode = "Page/Profile/AccountTab/EnterConfirmationCode"_L1;
inline constexpr auto NotConnectedEmail = "Page/Profile/AccountTab/NotConnectedEmail"_L1;
// The wording varies within this group: `EnterPhone` and `PhoneLinked`, but `NotConnectedMobile`.
// Search for both words when changing the texts about phone numbers.
inline constexpr auto NotConnectedMobile = "Page/Profile/AccountTab/NotConnectedMobile"_L1;
}  // namespace Page_Profile_AccountTab

namespace Page_RewardAd {
inline constexpr auto Info = "Page/RewardAd/Info"_L1;
inline constexpr auto Description = "Page/RewardAd/Description"_L1;
inline constexpr auto Title = "Page/RewardAd/Title"_L1;
}  // namespace Page_RewardAd

namespace Page_DailyRewward {
// The doubled w of `DailyRewward` is in the path of all three keys and in the namespace. A search
// for the usual spelling of the word does not find this group.
inline constexpr auto Title = "Page/DailyRewward/Title"_L1;
inline constexpr auto ReadyToClaim = "Page/DailyRewward/ReadyToClaim"_L1;
inline constexpr auto LetsGo = "Page/DailyRewward/LetsGo"_L1;
}  // namespace Page_DailyRewward

namespace Page_RewardAd_Error {
inline constexpr auto NoVideoAvailable = "Page/RewardAd/Error/NoVideoAvailable"_L1;
inline constexpr auto ReachMaxToday = "Page/RewardAd/Error/ReachMaxToday"_L1;
}  // namespace Page_RewardAd_Error

namespace Page_Shop {
inline constexpr auto Choose = "Page/Shop/Choose"_L1;
inline constexpr auto Title = "Page/Shop/Title"_L1;
}  // namespace Page_Shop

namespace Page_Shop_AvatarTab {
inline constexpr auto LockedText = "Page/Shop/AvatarTab/LockedText"_L1;
}  // namespace Page_Shop_AvatarTab

namespace Page_Shop_CoinTab {
inline constexpr auto TomanCurrency = "Page/Shop/CoinTab/TomanCurrency"_L1;
inline constexpr auto FreeCoin = "Page/Shop/CoinTab/FreeCoin"_L1;
}  // namespace Page_Shop_CoinTab

namespace Scene_Game {
inline constexpr auto AddToFriends = "Scene/Game/AddToFriends"_L1;
inline constexpr auto FriendExists = "Scene/Game/FriendExists"_L1;
}  // namespace Scene_Game

namespace Scene_Intro {
// The endings do not follow one pattern. `Login` has `LoginFailed` and `LoginFinished`, the
// success of `GetInitData` is `InitDataReceived`, and `OpenMenu` has no failure key. Choose the
// outcome's constant explicitly instead of building its key from the step's name.
inline constexpr auto CheckGameVersion = "Scene/Intro/CheckGameVersion"_L1;
inline constexpr auto CheckVersionFinished = "Scene/Intro/CheckVersionFinished"_L1;
inline constexpr auto GetInitData = "Scene/Intro/GetInitData"_L1;
inline constexpr auto GetInitDataFailed = "Scene/Intro/GetInitDataFailed"_L1;
inline constexpr auto InitDataReceived = "Scene/Intro/InitDataReceived"_L1;
inline constexpr auto Login = "Scene/Intro/Login"_L1;
inline constexpr auto LoginFailed = "Scene/Intro/LoginFailed"_L1;
inline constexpr auto LoginFinished = "Scene/Intro/LoginFinished"_L1;
inline constexpr auto OpenMenu = "Scene/Intro/OpenMenu"_L1;
inline constexpr auto OpenMenuFinished = "Scene/Intro/OpenMenuFinished"_L1;
inline constexpr auto Welcome = "Scene/Intro/Welcome"_L1;
}  // namespace Scene_Intro

namespace Scene_Menu {
inline constexpr auto Enter = "Scene/Menu/Enter"_L1;
inline constexpr auto Home = "Scene/Menu/Home"_L1;
inline constexpr auto Shop = "Scene/Menu/Shop"_L1;
// The one constant in this group whose name differs from the last part of its key. It looks up
// `PlayWithFriends`, so `Scene/Menu/PWF` would not be found.
inline constexpr auto PWF = "Scene/Menu/PlayWithFriends"_L1;
}  // namespace Scene_Menu

namespace ServerError {
inline constexpr auto InvalidPhoneNumber = "ServerError/InvalidPhoneNumber"_L1;
inline constexpr auto InvalidEmail = "ServerError/InvalidEmail"_L1;
}  // namespace ServerError

namespace ServerError_Payment {
inline constexpr auto RequestIsNotValid = "ServerError/Payment/RequestIsNotValid"_L1;
}  // namespace ServerError_Payment

namespace Suit {
inline constexpr auto Clubs = "Suit/Clubs"_L1;
inline constexpr auto Diamonds = "Suit/Diamonds"_L1;
// Singular, while `Clubs`, `Diamonds` and `Spades` are plural. A key built from a plural suit
// name, `Suit/Hearts`, would miss.
inline constexpr auto Heart = "Suit/Heart"_L1;
inline constexpr auto Spades = "Suit/Spades"_L1;
inline constexpr auto Yalda = "Suit/Yalda"_L1;
}  // namespace Suit

namespace Tutorial {
// The small `step_` is part of the key, and the numbers run from 0 to 6. The order of these lines
// has no effect, since each constant carries its own number.
inline constexpr auto step_0 = "Tutorial/step_0"_L1;
inline constexpr auto step_6 = "Tutorial/step_6"_L1;
inline constexpr auto step_5 = "Tutorial/step_5"_L1;
inline constexpr auto step_4 = "Tutorial/step_4"_L1;
inline constexpr auto step_3 = "Tutorial/step_3"_L1;
inline constexpr auto step_2 = "Tutorial/step_2"_L1;
inline constexpr auto step_1 = "Tutorial/step_1"_L1;
}  // namespace Tutorial

namespace SettingsBurger {
// This group's name does not appear in its keys, which lie under `Scene/Menu/` beside those of
// `Scene_Menu`. This constant also ends in an s that its key, `Scene/Menu/Setting`, lacks.
inline constexpr auto Settings = "Scene/Menu/Setting"_L1;
inline constexpr auto News = "Scene/Menu/News"_L1;
inline constexpr auto Support = "Scene/Menu/Support"_L1;
// Shares its name with the namespace `Tutorial` above, which C++ allows because the two are
// declared in different scopes. `SettingsBurger::Tutorial` is a single key, and `Tutorial::step_0`
// still reaches the steps.
inline constexpr auto Tutorial = "Scene/Menu/Tutorial"_L1;
}  // namespace SettingsBurger

namespace Messages {
inline constexpr auto JoinedAsBot = "Messages/JoinedAsBot"_L1;
inline constexpr auto RoomEnded = "Messages/RoomEnded"_L1;
inline constexpr auto UserNotFound = "Messages/UserNotFound"_L1;
inline constexpr auto RoomAlreadyStarted = "Messages/RoomAlreadyStarted"_L1;
inline constexpr auto UserAlreadyConnected = "Messages/UserAlreadyConnected"_L1;
inline constexpr auto UserLeft = "Messages/UserLeft"_L1;
inline constexpr auto UserKicked = "Messages/UserKicked"_L1;
inline constexpr auto InvalidUserState = "Messages/InvalidUserState"_L1;
}  // namespace Messages

// From here on the keys have no path, and some hold spaces where the constant has underscores.
// `Insert_Received_Code` looks up `Insert Received Code`, and the form with underscores would
// miss. A missing entry is easy to overlook in this group, because the key shown in its place
// reads as plain English.
inline constexpr auto Insert_Received_Code = "Insert Received Code"_L1;
inline constexpr auto Resend_Code_Timer = "Resend Code Timer"_L1;
inline constexpr auto Invitation_Message = "Invitation Message"_L1;
inline constexpr auto Claim = "Claim"_L1;
inline constexpr auto Coin = "Coin"_L1;
inline constexpr auto Submit = "Submit"_L1;
inline constexpr auto Edit = "Edit"_L1;
inline constexpr auto Ok = "Ok"_L1;
inline constexpr auto Yes = "Yes"_L1;
inline constexpr auto No = "No"_L1;
inline constexpr auto Pwf_Invitation_Message = "Pwf Invitation Message"_L1;
inline constexpr auto View = "View"_L1;
inline constexpr auto Close = "Close"_L1;
// The general text. `Dialog_SinglePlayerRecoverRoom::Continue` is a separate entry, so a new
// translation here leaves that dialog as it was.
inline constexpr auto Continue = "Continue"_L1;
inline constexpr auto Accept = "Accept"_L1;
inline constexpr auto Day = "Day"_L1;
inline constexpr auto Days = "Days"_L1;
// Written as one word, unlike the spaced keys above, so the constant and its key are identical.
inline constexpr auto ExceptionError = "ExceptionError"_L1;
inline constexpr auto WinCondition = "WinCondition"_L1;

}  // namespace zelmora::localization::LocalizationKeys
