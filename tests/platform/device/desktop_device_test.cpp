/*
 * Runs the desktop device on data folders inside a temporary directory that is made anew for each
 * test. Devices are built and dropped on the same folder, so an identifier that stays the same has
 * to outlive the object that gave it. Addresses are judged twice: by the answer of the call and by
 * the device's log, where a refused address leaves no entry.
 */
#include "platform/device/desktop/desktop_device.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/device/desktop/single_instance.h"
#include "platform/vocabulary.h"
#include "support/warnings.h"

namespace zelmora::platform {
namespace {

class DesktopDeviceTest : public ::testing::Test {
 protected:
  // Stands before the folders: their paths are built from it, and members are initialised in the
  // order of their declaration.
  QTemporaryDir directory;
  DataFolder folder{directory.filePath(u"first"_s)};
  DataFolder otherFolder{directory.filePath(u"second"_s)};
};

TEST_F(DesktopDeviceTest, EachDataFolderKeepsAnIdentifierOfItsOwn) {
  const QString identifier = DesktopDevice(folder).Info().UniqueIdentifier;
  EXPECT_EQ(identifier.size(), 36);
  EXPECT_EQ(DesktopDevice(folder).Info().UniqueIdentifier, identifier);
  EXPECT_NE(DesktopDevice(otherFolder).Info().UniqueIdentifier, identifier);
}

TEST_F(DesktopDeviceTest, OnlyAbsoluteAddressesAreOpened) {
  DesktopDevice device(folder);
  for (const QString& bad : {u""_s, u"--help"_s, u"/bin/sh"_s, u"http://a b/"_s}) EXPECT_FALSE(device.Urls().Open(bad));
  EXPECT_TRUE(device.Urls().Open(u"mailto:a@example.com"_s));
  EXPECT_EQ(device.Log().Calls(DeviceService::Urls), QStringList{u"mailto:a@example.com"_s});
}

TEST_F(DesktopDeviceTest, AnAddressFromOutsideOpensOnlyAsHttpsOrInTheMarket) {
  DesktopDevice device(folder);
  // Scheme and host both count: a file address in capitals and an https address without a host are
  // refused like the rest.
  for (const QString& bad : {u"file:///etc/passwd"_s, u"FILE:/home"_s, u"http://example.com/update"_s,
                             u"javascript:alert(1)"_s, u"intent://scan#Intent;scheme=zxing;end"_s, u"kesharo://shop"_s,
                             u"tel:123"_s, u"https:///no-host"_s, u"/etc/passwd"_s, u"https://a b/"_s, u""_s}) {
    SCOPED_TRACE(bad.toStdString());
    const test::ExpectedWarnings warnings(u"from outside the game is not opened"_s);
    EXPECT_FALSE(OpenOutsideAddress(device.Urls(), bad, u"myket"));
    EXPECT_EQ(warnings.Count(), 1);
  }
  {
    // Without a market scheme even the market's own address is refused; the same address opens
    // below, where `myket` is passed.
    const test::ExpectedWarnings warnings(u"\"myket\" from outside"_s);
    EXPECT_FALSE(OpenOutsideAddress(device.Urls(), u"myket://details?id=game"_s, {}));
  }
  EXPECT_EQ(device.Log().Calls(DeviceService::Urls), QStringList());

  const QString good[] = {u"https://example.com/update?x=1"_s, u"HTTPS://example.com/"_s, u"myket://details?id=game"_s};
  for (const QString& address : good) EXPECT_TRUE(OpenOutsideAddress(device.Urls(), address, u"myket"));
  EXPECT_EQ(device.Log().Calls(DeviceService::Urls).size(), 3);
}

TEST_F(DesktopDeviceTest, ALaterProcessHandsItsLinkToTheOneOnTheSameFolder) {
  SingleInstance first(folder);
  QStringList received;
  const auto listening = first.HandedOver.Listen([&](const QString& link) { received.append(link); });

  // Two objects in one process stand in for two processes, so `first` has to live until the link
  // has arrived.
  const SingleInstance later(folder);
  EXPECT_TRUE(first.IsFirst());
  EXPECT_FALSE(later.IsFirst());
  EXPECT_TRUE(SingleInstance(otherFolder).IsFirst());

  ASSERT_TRUE(later.HandOver(u"kesharo://joinroom?AB12"_s));
  // The link arrives through the event loop, which this wait keeps running.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !received.isEmpty(); }));
  EXPECT_EQ(received, QStringList{u"kesharo://joinroom?AB12"_s});
}

}  // namespace
}  // namespace zelmora::platform
