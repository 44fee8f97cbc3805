/*
 * Checks that the log helpers all write to one Qt logging category, which stays silent until a
 * filter rule switches it on, and that timing marks follow the test's clock. LogLines takes the
 * rules and gathers the lines that get through.
 */
#include "core/log/logger.h"

#include <gmock/gmock.h>

#include "support/log_lines.h"
#include "support/loop_test.h"

namespace zelmora::core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using test::LogLines;

void WriteEveryKind() {
  Logger::Log(u"Current Turn 2"_s);
  Logger::Log(u"Game state hash mismatch"_s, LogColor::red);
  Logger::LogError(u"Log in failed: no-response"_s);
  Logger::Log(QString());
  LogManager::Info(u"Pages ready"_s);
  LogManager::Error(u"No page"_s);
}

class DiagnosticLogTest : public test::LoopTest {};

TEST_F(DiagnosticLogTest, WritesNothingUntilItsCategoryIsSwitchedOn) {
  const LogLines lines;
  WriteEveryKind();
  Logger::SetTime(u"deal"_s);
  // Asking for a mark that was not set gives an empty result, not a time of zero.
  EXPECT_FALSE(Logger::ShowTimeDifference(u"never set"_s));
  EXPECT_THAT(LogLines::Lines, IsEmpty());
}

TEST_F(DiagnosticLogTest, OneSwitchShowsEveryKindAtItsLevel) {
  const LogLines lines(u"kesharo.*=true"_s);
  WriteEveryKind();
  qCDebug(DiagnosticLog) << "beside";
  // Red text and LogError both come out as warnings, LogManager::Error as an error, and a null
  // text still makes a line.
  EXPECT_THAT(
      LogLines::Lines,
      ElementsAre(u"kesharo.log debug: Current Turn 2"_s, u"kesharo.log warning: Game state hash mismatch"_s,
                  u"kesharo.log warning: Log in failed: no-response"_s, u"kesharo.log debug: "_s,
                  u"kesharo.log info: Pages ready"_s, u"kesharo.log error: No page"_s, u"kesharo.log debug: beside"_s));
}

TEST_F(DiagnosticLogTest, ATimingMarkIsMeasuredOnTheGamesClock) {
  const LogLines lines(u"kesharo.log.debug=true"_s);
  Logger::SetTime(u"deal"_s);
  Advance(1500ms);
  EXPECT_EQ(Logger::ShowTimeDifference(u"deal"_s), Duration(1500ms));
  // Setting the mark again restarts it, so the second reading is 0 and just one line says 1.5.
  Logger::SetTime(u"deal"_s);
  EXPECT_EQ(Logger::ShowTimeDifference(u"deal"_s), Duration(0ms));
  EXPECT_EQ(LogLines::Lines.filter(u"Task finished: deal - Time 1.5"_s).size(), 1);
}

}  // namespace
}  // namespace zelmora::core
