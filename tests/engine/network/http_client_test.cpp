/*
 * Runs HttpClient against a real server on the loopback address, with the test's own thread in the
 * part of the main thread. Answers come back as tasks on a MainThreadQueue and run inside drain(),
 * so completions can write plain locals of the test without a lock. A test either drains until its
 * condition holds, or waits without draining to look at the moment when an answer is queued but
 * not yet delivered. Pending counts, the server's counters and the captured flags then show what
 * ran, what was dropped and which connections closed.
 */
#include "engine/network/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "engine/base/main_thread_queue.h"
#include "engine/engine_fixture.h"
#include "http_test_server.h"

namespace engine {
namespace {

using testing::HttpTestServer;

class HttpClientTest : public ::testing::Test {
protected:
  testing::LogCapture quiet;  // the log lines of failing requests stay out of the test output

  // The 300 ms transfer limit lets the /silent row fail quickly, and the 65536 byte limit is a
  // sixteenth of the server's big body. Tests that need a transfer to stay open use the default
  // options instead.
  static HttpClient::Options quickOptions() {
    HttpClient::Options options;
    options.connectTimeout = std::chrono::milliseconds(2000);
    options.transferTimeout = std::chrono::milliseconds(300);
    options.maxBodyBytes = 64 * 1024;
    return options;
  }
  // Drains the queue as the frame loop would until `done` holds; false after 10 s.
  bool drainUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is tested before the deadline and before the first drain, so one that already
    // holds returns at once and leaves the queue untouched.
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      queue.drain();
    }
    return true;
  }
  // Waits without draining; false after 10 s.
  static bool waitFor(const std::function<bool()>& done) {
    // Suits only conditions that other threads make true, such as the queue's size or the server's
    // counters: completions cannot run here, so waiting for one would use up the whole 10 s.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  // Members die in reverse order, the server before the queue. A client is a local of its test, so
  // it is gone before either of them.
  MainThreadQueue queue;
  HttpTestServer server;
};

// Records on which thread it is destroyed: completions must die on the main thread too.
struct DeathWitness {
  // Points at a local of the test, which has to outlive the last copy of the witness because the
  // destructor writes through it.
  std::thread::id* diedOn;
  ~DeathWitness() { *diedOn = std::this_thread::get_id(); }
};

TEST_F(HttpClientTest, CompletionRunsOnTheMainThreadOnlyWhenTheQueueIsDrained) {
  HttpClient client(queue, quickOptions());
  std::optional<HttpResponse> response;
  std::thread::id ranOn, witnessDiedOn;
  auto witness = std::make_shared<DeathWitness>(DeathWitness{&witnessDiedOn});
  client.get(server.url("/ok"), [&, witness](const HttpResponse& r) {
    response = r;
    ranOn = std::this_thread::get_id();
  });
  // Gives up the test's own copy, so that the witness's lifetime follows the completion held for
  // the request.
  witness.reset();

  ASSERT_TRUE(waitFor([&] { return queue.size() > 0; }));  // the answer is in, waiting for a frame
  EXPECT_FALSE(response.has_value());
  // A request counts as pending until its completion has been dealt with on the main thread, not
  // just until its transfer ends.
  EXPECT_EQ(client.pendingCount(), 1u);
  queue.drain();
  ASSERT_TRUE(response.has_value());
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_EQ(witnessDiedOn, std::this_thread::get_id());
  EXPECT_EQ(client.pendingCount(), 0u);
  EXPECT_TRUE(response->arrived);
  EXPECT_TRUE(response->succeeded);
  EXPECT_EQ(response->status, 200);
  EXPECT_EQ(response->errorText, "");
  // Built from the iterator pair because the body holds a zero byte, at which a C string would
  // end.
  EXPECT_EQ(std::string(response->body.begin(), response->body.end()), HttpTestServer::kOkBody);
}

// Arrived and succeeded are separate answers: a 404 or an oversized body has arrived, with its
// status, without succeeding, while a time-out, a dropped connection or a refused URL has neither
// and reports status 0.
struct Outcome {
  const char* path;  // on the test server; a full URL when it holds "://" or has no leading '/'
  bool arrived;
  bool succeeded;
  long status;
  // An empty piece is found in any text, so such a row asks only that the error text is not empty.
  const char* errorPart;  // a piece of the error text
  const char* body;
};

// Oversized answers keep their status 200 but deliver an empty body, not the part read so far. The
// FTP row expects the scheme in lower case in the message.
const Outcome kOutcomes[] = {
    {"/missing", true, false, 404, "HTTP status 404", "not here"},
    {"/silent", false, false, 0, "timed out", ""},
    {"/big", true, false, 200, "response body larger than 65536 bytes", ""},
    {"/big-stream", true, false, 200, "response body larger than 65536 bytes", ""},
    {"/drop", false, false, 0, "", ""},
    {"file:///etc/passwd", false, false, 0, "only http and https URLs are fetched, not file://", ""},
    {"ftp://127.0.0.1/ok", false, false, 0, "only http and https URLs are fetched, not ftp://", ""},
    {"FTP://127.0.0.1/ok", false, false, 0, "not ftp://", ""},
    {"gopher://127.0.0.1/ok", false, false, 0, "not gopher://", ""},
    {"not a url", false, false, 0, "malformed URL", ""},
    {"", false, false, 0, "malformed URL", ""},
};

TEST_F(HttpClientTest, EveryKindOfFailureCompletesWithItsOwnAnswer) {
  // One client serves all rows in turn, so a failed request must leave it fit for the next one.
  HttpClient client(queue, quickOptions());
  for (const Outcome& row : kOutcomes) {
    SCOPED_TRACE(row.path);
    const std::string path = row.path;
    // Only a leading slash gets the server's address put in front; the empty path goes through as
    // an empty URL.
    const std::string url = !path.empty() && path[0] == '/' ? server.url(path) : path;
    std::optional<HttpResponse> response;
    client.get(url, [&](const HttpResponse& r) { response = r; });
    ASSERT_TRUE(drainUntil([&] { return response.has_value(); }));
    EXPECT_EQ(response->arrived, row.arrived);
    EXPECT_EQ(response->succeeded, row.succeeded);
    EXPECT_EQ(response->status, row.status);
    EXPECT_NE(response->errorText.find(row.errorPart), std::string::npos) << response->errorText;
    EXPECT_FALSE(response->errorText.empty());
    EXPECT_EQ(std::string(response->body.begin(), response->body.end()), row.body);
  }
  // The refused schemes and malformed URLs never reached the server.
  EXPECT_EQ(server.requestsSeen(), 5);
}

TEST_F(HttpClientTest, HostsOffTheAllowedListAreNeverAsked) {
  HttpClient::Options options = quickOptions();
  options.allowedHosts = {"LOCALHOST"};
  HttpClient client(queue, options);
  std::optional<HttpResponse> refused, allowed;
  client.get(server.url("/ok"), [&](const HttpResponse& r) { refused = r; });
  client.get("http://localhost:" + std::to_string(server.port()) + "/ok", [&](const HttpResponse& r) { allowed = r; });
  ASSERT_TRUE(drainUntil([&] { return refused && allowed; }));
  EXPECT_FALSE(refused->arrived);
  EXPECT_EQ(refused->errorText, "host 127.0.0.1 is not on the allowed list");
  EXPECT_TRUE(allowed->succeeded);
  EXPECT_EQ(server.requestsSeen(), 1);
}

TEST_F(HttpClientTest, SeveralRequestsRunAtOnce) {
  // The default options leave time to wait at the gate, which the 300 ms limit could cut short.
  HttpClient client(queue, HttpClient::Options());
  constexpr int kRequests = 4;
  int opened = 0, completed = 0;
  for (int i = 0; i < kRequests; ++i) {
    // The number in the path has to equal kRequests: with a larger one the gate would stay shut
    // until the server gives up and answers 503.
    client.get(server.url("/gate/4"), [&](const HttpResponse& r) {
      // Failures are counted here too, so the drain below ends even when the gate answers 503.
      ++completed;
      if (r.status == 200) ++opened;
    });
  }
  ASSERT_TRUE(drainUntil([&] { return completed == kRequests; }));
  EXPECT_EQ(opened, kRequests);  // the gate opens only when all four wait at it together
}

TEST_F(HttpClientTest, CancelledRequestNeverCompletesAndItsTransferStops) {
  HttpClient client(queue, HttpClient::Options());
  bool cancelledRan = false, quickRan = false;
  std::thread::id witnessDiedOn;
  auto witness = std::make_shared<DeathWitness>(DeathWitness{&witnessDiedOn});
  const auto slow = client.get(server.url("/silent"), [&, witness](const HttpResponse&) { cancelledRan = true; });
  witness.reset();
  // Cancelled right away, possibly after its answer is already queued: still never runs.
  const auto quick = client.get(server.url("/ok"), [&](const HttpResponse&) { quickRan = true; });
  // Waiting without draining keeps the quick answer from running before it is cancelled, and makes
  // sure the slow transfer has really reached the server, so its hang-up can be counted.
  ASSERT_TRUE(waitFor([&] { return server.requestsSeen() == 2; }));
  client.cancel(quick);
  client.cancel(slow);
  client.cancel(slow);   // twice: ignored
  client.cancel(12345);  // unknown: ignored
  EXPECT_EQ(witnessDiedOn, std::this_thread::get_id());
  EXPECT_EQ(client.pendingCount(), 0u);

  bool laterRan = false;
  client.get(server.url("/ok"), [&](const HttpResponse&) { laterRan = true; });
  // These drains also give an already queued answer of the cancelled request its chance to run,
  // which the last check needs. The single hang-up is the slow connection being closed.
  ASSERT_TRUE(drainUntil([&] { return laterRan && server.hangUpsSeen() == 1; }));
  EXPECT_FALSE(cancelledRan);
  EXPECT_FALSE(quickRan);
}

TEST_F(HttpClientTest, CompletionOfAnExpiredOwnerIsSkipped) {
  HttpClient client(queue, quickOptions());
  auto liveOwner = std::make_shared<int>(1);
  auto goneOwner = std::make_shared<int>(2);
  bool liveRan = false, goneRan = false;
  client.get(server.url("/ok"), liveOwner, [&](const HttpResponse&) { liveRan = true; });
  client.get(server.url("/ok"), goneOwner, [&](const HttpResponse&) { goneRan = true; });
  // Nothing has been drained yet, so the owner is gone before its completion could have run.
  goneOwner.reset();
  // A pending count of zero shows that the skipped request is taken off the books as well.
  ASSERT_TRUE(drainUntil([&] { return liveRan && client.pendingCount() == 0; }));
  EXPECT_FALSE(goneRan);
}

TEST_F(HttpClientTest, ShutdownWithRequestsInFlightDropsTheirCompletions) {
  HttpClient client(queue, HttpClient::Options());  // 60 s transfers: only shutdown ends them
  int ran = 0;
  std::thread::id witnessDiedOn;
  auto witness = std::make_shared<DeathWitness>(DeathWitness{&witnessDiedOn});
  for (int i = 0; i < 3; ++i) client.get(server.url("/silent"), [&, witness](const HttpResponse&) { ++ran; });
  witness.reset();
  client.get(server.url("/ok"), [&](const HttpResponse&) { ++ran; });
  // The three silent requests put nothing in the queue, so its one entry is the answer from /ok.
  ASSERT_TRUE(waitFor([&] { return server.requestsSeen() == 4 && queue.size() == 1; }));

  client.shutdown();
  EXPECT_EQ(client.pendingCount(), 0u);
  EXPECT_EQ(witnessDiedOn, std::this_thread::get_id());
  queue.drain();  // the answer queued before the shutdown finds nobody waiting
  EXPECT_EQ(ran, 0);
  // After shutdown get() returns id 0 and starts nothing; the second shutdown below changes
  // nothing more.
  EXPECT_EQ(client.get(server.url("/ok"), [&](const HttpResponse&) { ++ran; }), 0u);
  client.shutdown();
  queue.drain();
  EXPECT_EQ(ran, 0);
  EXPECT_TRUE(waitFor([&] { return server.hangUpsSeen() == 3; }));
}

TEST_F(HttpClientTest, AnswerQueuedForADestroyedClientIsHarmless) {
  bool ran = false;
  {
    HttpClient client(queue, quickOptions());
    client.get(server.url("/ok"), [&](const HttpResponse&) { ran = true; });
    // The block must not end before the answer is queued: the task then outlives the client that
    // posted it.
    ASSERT_TRUE(waitFor([&] { return queue.size() == 1; }));
  }
  queue.drain();
  EXPECT_FALSE(ran);
}

TEST_F(HttpClientTest, AnswersWaitForRoomInAFullQueue) {
  // Declared before the client so that it outlives it; its capacity of one makes a single task
  // fill it.
  MainThreadQueue tiny(1);
  HttpClient client(tiny, quickOptions());
  tiny.post([] {});  // the queue is full: the frame loop is stopped
  bool ran = false;
  client.get(server.url("/ok"), [&](const HttpResponse& r) { ran = r.succeeded; });
  ASSERT_TRUE(waitFor([&] { return server.requestsSeen() == 1; }));
  tiny.drain();  // room again: the held answer goes in
  // Has its own loop because drainUntil drains the fixture's queue, not this one.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!ran && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    tiny.drain();
  }
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace engine
