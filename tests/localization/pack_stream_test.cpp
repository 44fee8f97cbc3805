/*
 * Checks that language packs survive being encoded to bytes and decoded again, and that a bad
 * stream is refused with a LocalizationError. Sample is the shared input: it is written once per
 * test, then compared whole, cut short or altered byte by byte.
 */
#include "localization/cache/pack_stream.h"

#include "localization/localization_error.h"
#include "support/loop_test.h"

namespace zelmora::localization {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The values reach past small sizes: 70000 does not fit in two bytes, and 150 of these letters
// take 300 bytes in UTF-8. An empty text is valid here, whereas an empty key is refused below.
const LanguagePacks Sample{{u"En"_s, {u"En"_s, 0, {}}},
                           {u"Fa"_s, {u"Fa"_s, 70000, {{u"Ok"_s, QString(150, u'ب')}, {u"Empty"_s, u""_s}}}}};

TEST(PackStream, ReadsBackWhatItWritesBetweenTheFormatsHeaderAndEnd) {
  const QByteArray stream = EncodePacks(Sample);
  EXPECT_EQ(stream.first(18).toHex(), "0001000000ffffffff01000000000000000c");
  EXPECT_EQ(stream.back(), 11);
  EXPECT_EQ(DecodePacks(stream), Sample);
}

TEST(PackStream, RefusesEveryCutAndSurvivesEveryDamagedByte) {
  const QByteArray stream = EncodePacks(Sample);
  for (qsizetype at = 0; at < stream.size(); ++at) {
    EXPECT_THROW((void)DecodePacks(stream.first(at)), LocalizationError) << at;
    // A damaged stream may still decode, but never to the original packs. An exception of another
    // type than LocalizationError escapes the catch and fails the test.
    for (const char byte : {'\x7F', '\xFF'}) {
      if (stream[at] == byte) continue;
      try {
        EXPECT_NE(DecodePacks(QByteArray(stream).replace(at, 1, &byte, 1)), Sample) << at;
      } catch (const LocalizationError&) {
      }
    }
  }
}

TEST(PackStream, SaysWhatIsWrong) {
  const auto of = [](const char* code, LocalizationSyncData pack) { return EncodePacks({{QString(code), pack}}); };
  // "Process" is as long as "PackMap", so the replacement shifts no other byte and just the name
  // is wrong. In the "fa" case the map's key and the pack's own code differ by case alone.
  const std::pair<QByteArray, const char*> cases[] = {
      {"", "Cache file was empty."},
      {EncodePacks(Sample).replace("PackMap", "Process"), "Cache did not contain localization data."},
      {EncodePacks(Sample) + 'x', "damaged"},
      {of("fa", {u"Fa"_s, 1, {}}), "invalid language snapshot"},
      {of(" ", {u" "_s, 1, {}}), "invalid language snapshot"},
      {of("Fa", {u"Fa"_s, -1, {}}), "invalid language snapshot"},
      {of("Fa", {u"Fa"_s, 1, {{u""_s, u"text"_s}}}), "invalid language snapshot"},
  };
  for (const auto& [stream, message] : cases) {
    EXPECT_THAT([&] { return DecodePacks(stream); }, ThrowsMessage<LocalizationError>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace zelmora::localization
