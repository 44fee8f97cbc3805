#include <gmock/gmock.h>

#include "core/time/time_handler.h"
#include "social/account/address_kind.h"
#include "social/friends/friend_view_model.h"
#include "social/page/alert.h"
#include "social/page/typed_code.h"
#include "support/loop_test.h"
#include "support/test_installation.h"

namespace zelmora::social {
namespace {

using core::TimeHandler;

/// A device on which nothing has been linked or asked for yet.
class FreshDevice : public test::LoopTest {
 protected:
  test::TestInstallation Installation;
};
using Linking = FreshDevice;
using Friends = FreshDevice;

TEST_F(Linking, ACodeIsAwaitedOnlyWhileTheDeadlineOfItsAddressKindLiesAhead) {
  for (const AddressKind* kind : {&AddressKind::Email(), &AddressKind::Phone()}) {
    const std::string name = EnumName(kind->Method).toStdString();
    EXPECT_FALSE(IsRunning(kind->LinkResendTime)) << name << ": never asked";

    kind->LinkResendTime.Set(TimeHandler::UtcNow() + 90s);
    EXPECT_TRUE(IsRunning(kind->LinkResendTime)) << name;
    EXPECT_FALSE(IsRunning(kind->RecoveryResendTime)) << name << ": a recovery waits apart from a link";
    EXPECT_EQ(SecondsUntil(kind->LinkResendTime.Get()), 90s) << name;

    Advance(90s);
    EXPECT_FALSE(IsRunning(kind->LinkResendTime)) << name << ": over at the deadline";
  }
}

TEST_F(Linking, TheCountdownShowsWholeSecondsCutTowardZero) {
  const DateTime now = TimeHandler::UtcNow();
  EXPECT_EQ(SecondsUntil(now + 1999ms), 1s);
  EXPECT_EQ(SecondsUntil(now + 999ms), 0s);
  EXPECT_EQ(SecondsUntil(now - 1999ms), -1s);
}

TEST_F(Linking, EachKindKeepsItsAddressAndItsStoredStateApart) {
  const AddressKind& email = AddressKind::Email();
  const AddressKind& phone = AddressKind::Phone();
  records::UserDto user;
  user.*email.Address = u"sara@mail.example"_s;
  user.*phone.Address = u"09121234567"_s;
  EXPECT_EQ(user.email, u"sara@mail.example"_s);
  EXPECT_EQ(user.phone, u"09121234567"_s);

  const std::vector<const core::Pref*> stored{&email.RequestedAddress,   &email.LinkResendTime,
                                              &email.RecoveryResendTime, &phone.RequestedAddress,
                                              &phone.LinkResendTime,     &phone.RecoveryResendTime};
  QStringList keys;
  for (const core::Pref* pref : stored) keys.append(pref->Key());
  keys.removeDuplicates();
  EXPECT_EQ(keys.size(), static_cast<qsizetype>(stored.size())) << keys.join(u", ").toStdString();
  EXPECT_NE(email.LinkedKey, phone.LinkedKey);
  EXPECT_NE(email.RecoveryPromptKey, phone.RecoveryPromptKey);
}

TEST(Codes, ArriveAtTheServerInAsciiDigitsFromAnyKeyboard) {
  EXPECT_EQ(WithAsciiDigits(u"۱۲۳۴"_s), u"1234"_s);
  EXPECT_EQ(WithAsciiDigits(u"٤٥٦"_s), u"456"_s);
  EXPECT_EQ(WithAsciiDigits(u"aB۹z-0"_s), u"aB9z-0"_s);
  EXPECT_EQ(WithAsciiDigits({}), QString());
}

TEST(Refusals, ShowTheServersReasonOrAGeneralOne) {
  EXPECT_EQ(RefusalKey(u"Server/Error/EmailInUse"_s), u"Server/Error/EmailInUse"_s);
  EXPECT_EQ(RefusalKey({}), FailedOperationKey);
}

TEST_F(Friends, APlayerWithoutANameIsShownAsAGuest) {
  EXPECT_EQ(DisplayName(u"Sara"_s, u"u1"_s), u"Sara"_s);
  EXPECT_EQ(DisplayName({}, u"u1"_s), u"Guest_u1"_s);

  records::UserFriendsSearchVM found;
  found.UserId = u"u2"_s;
  found.IsAlreadyFriend = true;
  const FriendViewModel searched = FriendViewModel::CreateFriendModel(found);
  EXPECT_EQ(searched.Name, u"Guest_u2"_s);
  EXPECT_TRUE(searched.IsAlreadyFriend);

  records::UserFriendsListVM listed;
  listed.UserId = u"u3"_s;
  listed.Name = u"Reza"_s;
  EXPECT_FALSE(FriendViewModel::CreateFriendModel(listed).IsAlreadyFriend);
}

}  // namespace
}  // namespace zelmora::social
