/*
 * Checks the analytics log file by appending calls and reading the lines back: rotation by size,
 * numbering across threads, and a path that cannot be opened. The fixture's virtual clock makes
 * the time stamps predictable.
 */
#include "host/desktop/analytics_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "desktop_host_fixture.h"

namespace host {
namespace {

using AnalyticsLogTest = testing::DesktopHostFixture;

TEST_F(AnalyticsLogTest, RotatesPastTheLimitKeepingOneOlderFile) {
  std::string file = path("analytics.log");
  {
    // The inner block closes the stream, so all the bytes are on disk before the log looks at the
    // file. A file of exactly kRotateBytes already rotates.
    std::ofstream big(file, std::ios::binary);
    big << std::string(AnalyticsLog::kRotateBytes, 'x');
  }
  AnalyticsLog log(file, false);
  log.append("addScore", std::string("7"));
  EXPECT_EQ(std::filesystem::file_size(file + ".1"), AnalyticsLog::kRotateBytes);
  std::vector<std::string> lines = readLines(file);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], R"({"t": "2026-01-05T10:00:00Z", "seq": 1, "frame": 0, "call": "addScore", "arg": "7"})");
  // Under the limit nothing moves.
  log.append("addScore", std::string("8"));
  EXPECT_EQ(readLines(file).size(), 2u);
}

TEST_F(AnalyticsLogTest, LinesFromSeveralThreadsStayWhole) {
  AnalyticsLog log(path("analytics.log"), false);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&log, t] {
      for (int i = 0; i < 50; ++i) log.append("addEventAnalytics", "thread " + std::to_string(t));
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::vector<std::string> lines = readLines(path("analytics.log"));
  ASSERT_EQ(lines.size(), 200u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Line i must carry number i + 1, so a number has to be taken and its line written as one
    // step. The comma in the search keeps 1 from matching 10.
    EXPECT_NE(lines[i].find("\"seq\": " + std::to_string(i + 1) + ","), std::string::npos) << lines[i];
    EXPECT_EQ(lines[i].back(), '}');
  }
}

TEST_F(AnalyticsLogTest, AnUnwritableFileIsReportedOnceAndDropped) {
  AnalyticsLog log(path("no-such-folder/analytics.log"), false);
  // The folder is missing, so both appends fail, yet only one message may reach the captured log.
  log.append("addScore", std::string("1"));
  log.append("addScore", std::string("2"));
  EXPECT_EQ(logCount("cannot write the analytics log"), 1u);
}

}  // namespace
}  // namespace host
