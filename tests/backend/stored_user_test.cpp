/*
 * Checks the cipher that protects the stored user record, then the file that holds it. A save goes
 * through the fixture's handler and is read back through a newly built one, so what a test sees
 * has passed through the disk. Both meet in the folder entry "Phone", which holds two
 * length-prefixed fields, the key and the text enciphered under it. Tests overwrite that entry
 * with hand-made bytes or special files to see what loading and saving do.
 */
#include <sys/stat.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "backend/login/blow_fish.h"
#include "backend/login/user_info_handler.h"
#include "platform/storage/data_folder.h"
#include "support/printers.h"
#include "support/warnings.h"

namespace zelmora::backend {
namespace {

TEST(BlowFish, IsThePublishedCipherWithTheHalvesExchanged) {
  const QByteArray zeros(8, '\0');
  // Eight bytes fill one block exactly, so the ninth byte, 00, says that no padding was added.
  EXPECT_EQ(BlowFish(zeros).Crypt_ECB(zeros, false).toHex(), "6198dd784ef9974500");
  // Published: key FEDCBA9876543210 takes 0123456789ABCDEF to 0ACEAB0FC6A0A28D.
  const BlowFish cipher(QByteArray::fromHex("fedcba9876543210"));
  // Both the input and the result have their four-byte halves swapped against the published pair
  // above.
  EXPECT_EQ(cipher.Crypt_ECB(QByteArray::fromHex("89abcdef01234567"), false).toHex(), "c6a0a28d0aceab0f00");
}

TEST(BlowFish, PadsToWholeBlocksAndSaysByHowMuch) {
  const BlowFish cipher("k");
  // The size is rounded up to whole blocks of 8 and one count byte follows: 17 bytes take 24, so
  // 25 come out and the last one says 7.
  for (const auto [size, enciphered, pad] : {std::array{0, 1, 0}, {16, 17, 0}, {17, 25, 7}}) {
    const QByteArray text(size, 'x');
    const auto data = cipher.Crypt_ECB(text, false);
    EXPECT_EQ(data.size(), enciphered);
    EXPECT_EQ(data.back(), pad);
    EXPECT_EQ(cipher.Crypt_ECB(data, true), text);
  }
}

class StoredUser : public testing::Test {
 protected:
  // The length is four bytes, lowest first. Just the lowest is filled in, so this holds for up to
  // 255 bytes.
  static QByteArray Field(const QByteArray& bytes) {
    return QByteArray(1, static_cast<char>(bytes.size())) + QByteArray(3, '\0') + bytes;
  }
  static QByteArray FileHolding(const QByteArray& text) {
    return Field("key") + Field(BlowFish("key").Crypt_ECB(text, false));
  }
  // A new handler has no record in memory, so it must go to the file.
  static UserInfo AfterRestart() { return *UserInfoHandler().CurrentUserInfo(); }

  QByteArray Save(const QString& name) {
    Handler.UpdateUserInfo(std::make_shared<UserInfo>(UserInfo{.token = u"secret-token"_s, .name = name}));
    return Folder.Read(u"Phone"_s, 1 << 20).value_or(QByteArray());
  }

  QTemporaryDir Directory;
  DataFolder Folder{Directory.path()};
  UserInfoHandler Handler;
};

TEST_F(StoredUser, IsEncipheredUnderANewKeyEachTimeAndOnlyItsOwnerMayReadIt) {
  const auto first = Save(u"سارا"_s);
  // Hex 20 in the lowest byte is a key length of 32.
  EXPECT_EQ(first.first(4).toHex(), "20000000");
  EXPECT_FALSE(first.contains("secret-token"));
  EXPECT_NE(Save(u"سارا"_s), first);
  EXPECT_EQ(AfterRestart().name, u"سارا");
  EXPECT_EQ(QFileInfo(UserInfoHandler::GetPath()).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
}

TEST_F(StoredUser, AShorterRecordLoadsFromTheFileOfALongerOne) {
  const auto longer = Save(QString(200, u'x'));
  // The file keeps its size although the name is 199 characters shorter, so its length says
  // nothing about the record's.
  EXPECT_EQ(Save(u"x"_s).size(), longer.size());
  EXPECT_EQ(AfterRestart().name, u"x");
}

TEST_F(StoredUser, NoFileOrANullRecordGivesAnEmptyRecordQuietly) {
  EXPECT_TRUE(AfterRestart().token.isNull());
  ASSERT_TRUE(Folder.Write(u"Phone"_s, FileHolding("null")));
  EXPECT_TRUE(AfterRestart().token.isNull());
  // Unlike a damaged file, one that holds a null record stays in place.
  EXPECT_TRUE(Folder.Exists(u"Phone"_s));
}

TEST_F(StoredUser, ADamagedFileIsDeletedWithOneWarning) {
  const auto sound = Save(u"x"_s);
  // In order: nothing, cuts inside the length and the key, a lost last byte, a padding count of
  // ff, two impossible key lengths, an empty key, a key one byte over Blowfish's 56, no enciphered
  // text, a padding count without a block, and a record whose avatar has the wrong type. In the
  // last, the readable token must not survive either.
  const QByteArray damaged[] = {
      "",
      sound.first(2),
      sound.first(20),
      sound.chopped(1),
      sound.chopped(1) + '\xff',
      QByteArray::fromHex("ffffff7f") + sound.sliced(4),
      QByteArray::fromHex("ffffffff") + sound.sliced(4),
      Field("") + Field("12345678\1"),
      Field(QByteArray(57, 'k')) + Field("12345678\1"),
      Field("key") + Field(""),
      Field("key") + Field("\3"),
      FileHolding(R"({"token":"half","avatar":[]})"),
  };
  for (const auto& content : damaged) {
    SCOPED_TRACE(content.toHex().toStdString());
    ASSERT_TRUE(Folder.Write(u"Phone"_s, content));
    const test::ExpectedWarnings warnings(u">>>>>> Load data error: "_s);
    EXPECT_TRUE(AfterRestart().token.isNull());
    EXPECT_EQ(warnings.Count(), 1);
    EXPECT_FALSE(Folder.Exists(u"Phone"_s));
  }
}

TEST_F(StoredUser, APlantedFileIsDamagedAndALinkNeverLetsAnotherRecordBeReadOrRewritten) {
  const QTemporaryDir elsewhere;
  const QString theirs = elsewhere.filePath(u"Phone"_s);
  {
    const DataFolder other(elsewhere.path());
    ASSERT_TRUE(other.Write(u"Phone"_s, FileHolding(R"({"token":"theirs"})")));
  }
  // A careless reader would wait on the pipe for a writer, load the other record through the link,
  // or read the device without end.
  const std::pair<const char*, std::function<void(const QString&)>> plants[] = {
      {"pipe", [](const QString& path) { ::mkfifo(QFile::encodeName(path), 0600); }},
      {"link to another record", [&](const QString& path) { QFile::link(theirs, path); }},
      {"link to nowhere", [&](const QString& path) { QFile::link(elsewhere.filePath(u"new"_s), path); }},
      {"link to an endless device", [](const QString& path) { QFile::link(u"/dev/zero"_s, path); }},
      {"sparse file of 1.5 GB",
       [](const QString& path) {
         QFile file(path);
         file.open(QIODevice::WriteOnly);
         file.resize(qint64{1536} * 1024 * 1024);
       }},
  };
  for (const auto& [name, plant] : plants) {
    SCOPED_TRACE(name);
    plant(UserInfoHandler::GetPath());
    {
      const test::ExpectedWarnings warnings(u">>>>>> Load data error: "_s);
      EXPECT_TRUE(AfterRestart().token.isNull());
      EXPECT_EQ(warnings.Count(), 1);
    }
    EXPECT_FALSE(Folder.Exists(u"Phone"_s));
    // Loading has removed the first plant, so the name is free to plant again, this time for a
    // save to meet.
    plant(UserInfoHandler::GetPath());
    EXPECT_FALSE(Save(u"x"_s).isEmpty());
    EXPECT_FALSE(QFileInfo(UserInfoHandler::GetPath()).isSymLink());
    // Writing through the dangling link would have created this file.
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath(u"new"_s)));
    EXPECT_EQ(UserInfoHandler().CurrentUserInfo()->token, u"secret-token");
    ASSERT_TRUE(Folder.Delete(u"Phone"_s));
  }
  const DataFolder other(elsewhere.path());
  EXPECT_EQ(other.Read(u"Phone"_s, 1024), FileHolding(R"({"token":"theirs"})"));
}

TEST_F(StoredUser, AFailedSaveForgetsTheRecord) {
  // Without its directory the save must fail, and the handler then gives up the record in memory
  // too.
  ASSERT_TRUE(Directory.remove());
  Save(u"x"_s);
  EXPECT_TRUE(Handler.CurrentUserInfo()->token.isNull());
}

}  // namespace
}  // namespace zelmora::backend
