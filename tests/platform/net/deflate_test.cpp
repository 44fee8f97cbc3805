/*
 * Checks raw deflate streams in both directions; a stream that is damaged, cut short or too long
 * when inflated gives no value.
 */
#include "platform/net/deflate.h"

#include <gtest/gtest.h>

namespace zelmora::platform {
namespace {

TEST(Deflate, ReadsAStreamWithoutAWrapper) {
  const QByteArray storedBlock = QByteArray::fromHex("010400fbff") + "hokm";
  EXPECT_EQ(Inflate(storedBlock, 100), "hokm");
  EXPECT_EQ(Deflate({}), QByteArray::fromHex("0300"));
}

TEST(Deflate, InflatesUpToTheLimitAndNoFurther) {
  const QByteArray large(100'000, 'x');
  // The limit counts inflated bytes and is inclusive: 100,000 bytes pass at 100,000, while 99,999
  // gives nothing, not a shortened result.
  EXPECT_EQ(Inflate(Deflate(large), large.size()), large);
  EXPECT_EQ(Inflate(Deflate(large), large.size() - 1), std::nullopt);
}

TEST(Deflate, RefusesADamagedOrCutStream) {
  EXPECT_EQ(Inflate("\xff\xff\xff", 100), std::nullopt);
  EXPECT_EQ(Inflate(Deflate("a message of some length").chopped(3), 100), std::nullopt);
  EXPECT_EQ(Inflate({}, 100), std::nullopt);
}

}  // namespace
}  // namespace zelmora::platform
