#pragma once

#include <array>

#include <QString>

/// Constants shared with the servers, and the checks of an address before a code is sent to it.
namespace zelmora::backend::ApplicationConsts {

inline constexpr QStringView GameKey = u"Zelmora";
inline constexpr int NormalMatchWinScore = 3;
inline constexpr int NormalMatchDrawScore = 1;
inline constexpr QStringView DefaultLeadboardName = u"default";
inline constexpr QStringView langPersian = u"persian";
inline constexpr QStringView langEnglish = u"english";
inline constexpr std::array<QStringView, 2> TopPlayersLeaderboardsKeys = {u"cot", u"trumpCot"};

[[nodiscard]] bool IsEmailValid(const QString& email);
/// An Iranian mobile number, with or without a trunk or country prefix.
[[nodiscard]] bool IsPhoneNumberValid(const QString& phoneNumber);

}  // namespace zelmora::backend::ApplicationConsts
