/*
 * Stands in for the native side of the game: it registers a handler for each bridge method the
 * configuration leaves in, records every call those handlers get, and answers from the
 * configuration, the social part or a default. Calls that ask for or abandon a reward video also
 * set countdowns, which a frame hook steps to send the matching reports back to the game. Calls
 * may come from other threads, so the call log and the answer counters sit behind a mutex, while
 * video and social state are touched on the main thread alone. Installing is refused once the
 * bridge is sealed.
 */
#include "host/test/test_host.h"

#include <fstream>
#include <sstream>

#include "engine/app/director.h"
#include "engine/app/director_instance.h"
#include "engine/platform/json_writer.h"
#include "engine/platform/state_dump.h"
#include "framework/services/qvortalis_host_bridge_entries.h"

namespace host {
namespace {

constexpr const char* kDumpSection = "host";

void writeArgument(engine::JsonWriter& writer, const QvortalisHostArgument& argument) {
  if (const bool* flag = std::get_if<bool>(&argument)) writer.value(*flag);
  else if (const int* number = std::get_if<int>(&argument)) writer.value(*number);
  else writer.value(std::get<std::string>(argument));
}

// Unlike an argument, an answer may hold no value, as for a void method; that is written as null.
void writeAnswer(engine::JsonWriter& writer, const QvortalisHostAnswer& answer) {
  if (const bool* flag = std::get_if<bool>(&answer)) writer.value(*flag);
  else if (const int* number = std::get_if<int>(&answer)) writer.value(*number);
  else if (const std::string* text = std::get_if<std::string>(&answer)) writer.value(*text);
  else writer.null();
}

// The answer a method gives when the configuration says nothing: false, 0, "" or nothing.
QvortalisHostAnswer defaultAnswer(const QvortalisHostMethodKey& key) {
  switch (parseHostSignature(key.signature)->answer) {
    case QvortalisHostKind::Bool: return false;
    case QvortalisHostKind::Int: return 0;
    case QvortalisHostKind::String: return std::string();
    case QvortalisHostKind::Void: break;
  }
  return {};
}

}  // namespace

// Construct this on the main thread: the thread id taken here decides later which calls count as
// main-thread calls.
TestHost::TestHost(TestHostConfig config)
    : config_(std::move(config)), mainThread_(std::this_thread::get_id()), director_(engine::Director::getInstance()) {
  frameHook_ = director_->addFrameHook([this](float) {
    // Publishes the frame number first, for calls that arrive on other threads and read it in
    // frameNow.
    lastMainFrame_.store(director_->getTotalFrames());
    tickVideo();
    if (social_) social_->tick();
  });
  if (config_.videoReadyAfter) videoReadyIn_ = *config_.videoReadyAfter;
  if (config_.social) social_.emplace(*config_.social);
  for (const QvortalisHostMethodKey& key : QvortalisHostMethods::all) {
    // A method left out here gets no handler, so calls to it never reach answer() or the log.
    if (config_.unregistered.count(std::string(key.name))) continue;
    QvortalisHostBridge::registerMethod(key, [this, key](const QvortalisHostArguments& arguments) {
      return answer(key, arguments);
    });
  }
  for (const auto& [name, value] : config_.settings) QvortalisHostBridge::registerSetting(name, value);
  // Sealing comes after all methods and settings are registered; installTestHost takes the seal as
  // the sign that a host is present.
  QvortalisHostBridge::seal();
  engine::registerDumpSection(kDumpSection, [this](engine::JsonWriter& writer) { writeDump(writer); });
}

TestHost::~TestHost() {
  // The dump section, the bridge handlers and the frame hook all hold `this`, so each is detached
  // before the members go away.
  engine::unregisterDumpSection(kDumpSection);
  QvortalisHostBridge::uninstall();
  // The director may have been replaced or destroyed since construction; the stored pointer is
  // used only if it is still the current one.
  if (engine::existingDirector() == director_) director_->removeFrameHook(frameHook_);
}

unsigned long long TestHost::frameNow(bool mainThread) const {
  return mainThread ? director_->getTotalFrames() : lastMainFrame_.load();
}

void TestHost::videoRequested() {
  if (config_.videoRequests.empty()) return;
  const std::vector<TestHostVideoRequest>& requests = config_.videoRequests;
  // Requests use the scripts in order and then repeat the last: with two scripts, the third
  // request takes index 1 again. The check for an empty list above keeps size() - 1 from wrapping.
  PlayingVideo video{requests[std::min(videoRequestsUsed_, requests.size() - 1)]};
  ++videoRequestsUsed_;
  // With a start delay, the close countdown waits until the start is reported; without one, the
  // video can close with no success report at all.
  if (video.script.startAfter) video.startIn = *video.script.startAfter;
  else if (video.script.closeAfter) video.closeIn = *video.script.closeAfter;
  video_ = video;
}

void TestHost::videoAbandoned() {
  if (!video_ || !video_->script.closeOnAbandon) return;
  // Cancels a start still pending and makes the next tick report the close as unwatched. A script
  // without closeOnAbandon plays on unchanged.
  video_->startIn = -1;
  video_->closeIn = 0;
  video_->script.watched = false;
}

void TestHost::tickVideo() {
  // A countdown of N fires on the tick after N others, then rests at -1, which means off. With 2,
  // the ticks see 2, 1 and 0, and the third one reports.
  if (videoReadyIn_ >= 0 && videoReadyIn_-- == 0) QvortalisHostBridgeEntries::onCompleteLoadingRewardVideo(true);
  if (!video_) return;
  if (video_->startIn >= 0 && video_->startIn-- == 0) {
    QvortalisHostBridgeEntries::onSuccessRewardVideo();
    // The close check below runs in this same tick, so a closeAfter of 0 reports the close right
    // after the success.
    if (video_->script.closeAfter) video_->closeIn = *video_->script.closeAfter;
  }
  if (video_->closeIn >= 0 && video_->closeIn-- == 0) {
    // The result is copied out because the reset destroys the script; the video is already gone
    // when the close is reported.
    bool watched = video_->script.watched;
    video_.reset();
    QvortalisHostBridgeEntries::onCloseRewardVideo(watched);
  }
}

QvortalisHostAnswer TestHost::answer(const QvortalisHostMethodKey& key, const QvortalisHostArguments& arguments) {
  bool onMain = std::this_thread::get_id() == mainThread_;
  if (onMain && key.name == QvortalisHostMethods::showSuperSonicRewardVideo.name) videoRequested();
  if (onMain && key.name == QvortalisHostMethods::closeRewardVideoAdsbyTimer.name) videoAbandoned();
  std::optional<QvortalisHostAnswer> socialAnswer;
  if (onMain && social_) {
    // The social part sees the call before it is asked for an answer, even when a configured
    // answer will win below.
    social_->called(key.name, arguments);
    socialAnswer = social_->answerFor(key.name);
  }
  TestHostCall call;
  call.hostClass = std::string(key.hostClass);
  call.method = std::string(key.name);
  call.signature = std::string(key.signature);
  call.arguments = arguments;
  call.mainThread = onMain;
  call.frame = frameNow(onMain);

  // Choosing the answer, advancing its counter and appending to the log happen under one lock, so
  // calls from several threads get distinct sequence numbers.
  std::lock_guard lock(mutex_);
  auto scripted = config_.answers.find(call.method);
  if (scripted == config_.answers.end() || scripted->second.empty()) {
    call.answer = socialAnswer ? *socialAnswer : defaultAnswer(key);
  } else {
    // In turn, then the last one for ever.
    std::size_t& used = answersUsed_[call.method];
    call.answer = scripted->second[std::min(used, scripted->second.size() - 1)];
    ++used;
  }
  // Numbering follows the log's size, so it starts at 1 again after clearCalls; the scripted
  // answers do not rewind.
  call.sequence = calls_.size() + 1;
  calls_.push_back(call);
  return call.answer;
}

std::vector<TestHostCall> TestHost::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<TestHostCall> TestHost::callsOf(std::string_view method) const {
  std::lock_guard lock(mutex_);
  std::vector<TestHostCall> found;
  for (const TestHostCall& call : calls_) {
    if (call.method == method) found.push_back(call);
  }
  return found;
}

std::size_t TestHost::countOf(std::string_view method) const { return callsOf(method).size(); }

void TestHost::clearCalls() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

void TestHost::writeDump(engine::JsonWriter& writer) const {
  // Works from a copy, so the lock is not held while the JSON is written.
  std::vector<TestHostCall> snapshot = calls();
  writer.beginObject().key("calls").beginArray();
  for (const TestHostCall& call : snapshot) {
    writer.beginObject();
    writer.key("seq").value(static_cast<unsigned long long>(call.sequence));
    writer.key("method").value(call.method);
    writer.key("class").value(call.hostClass);
    writer.key("signature").value(call.signature);
    writer.key("args").beginArray();
    for (const QvortalisHostArgument& argument : call.arguments) writeArgument(writer, argument);
    writer.endArray();
    writer.key("answer");
    writeAnswer(writer, call.answer);
    writer.key("thread").value(call.mainThread ? "main" : "other");
    writer.key("frame").value(call.frame);
    writer.endObject();
  }
  writer.endArray();
  writer.key("unregistered").beginArray();
  for (const std::string& name : config_.unregistered) writer.value(name);
  writer.endArray().endObject();
}

std::unique_ptr<TestHost> installTestHost(const TestHostConfig& config, std::string* error) {
  // Checked before construction, because the constructor itself registers methods and seals the
  // bridge.
  if (QvortalisHostBridge::isSealed()) {
    if (error) *error = "a host is installed already";
    return nullptr;
  }
  return std::make_unique<TestHost>(config);
}

std::unique_ptr<TestHost> installTestHost(const std::string& configPath, std::string* error) {
  std::ifstream file(configPath, std::ios::binary);
  if (!file) {
    if (error) *error = "cannot read the host configuration " + configPath;
    return nullptr;
  }
  std::ostringstream text;
  text << file.rdbuf();
  ParsedTestHostConfig parsed = parseTestHostConfig(text.str(), configPath);
  if (!parsed.ok()) {
    if (error) *error = parsed.error;
    return nullptr;
  }
  return installTestHost(parsed.config, error);
}

}  // namespace host
