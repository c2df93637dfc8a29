/*
 * Keeps a pretend player account, friend lists and a score board in small files under one folder,
 * and answers the game's social calls from them. Construction reads the account state, then the
 * friends, then draws the pictures, which need the loaded lists. A request either queues a closure
 * that `tick` lets out later or puts up a panel, answered through `key`, `back` or the countdown
 * in `tick`. At most one panel is up, and its kind in `panel_` decides which report closing it
 * sends. A file that cannot be read counts as empty values.
 */
#include "host/desktop/simulated_social_network.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/director.h"
#include "engine/app/director_instance.h"
#include "engine/base/log.h"
#include "engine/gfx/image.h"
#include "engine/platform/clock.h"
#include "engine/platform/json_writer.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "framework/services/qvortalis_host_bridge_entries.h"
#include "host/test/json_reader.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using Entries = QvortalisHostBridgeEntries;

constexpr const char* kPanelFont = "res/fonts/Boogaloo-Regular.otf";
// Alpha 235 of 255 lets the game show faintly through the panel.
constexpr engine::Color4B kPanelColor{12, 18, 40, 235};
constexpr std::size_t kMaxNameBytes = 256;

// These seed friends.json only when the file does not exist. Later runs take what the file holds,
// so a change here does not reach a folder that already has one.
const std::vector<SimulatedFriend> kFirstPlaying{
    {"p1", "Mara Holt", 2500}, {"p2", "Jonas Weil", 1200}, {"p3", "Ines Duarte", 640}, {"p4", "Tomek Nowak", 320},
    {"p5", "Aiko Sato", 150},  {"p6", "Liam Byrne", 60},   {"p7", "Sana Qureshi", 15}};
const std::vector<SimulatedFriend> kFirstInvitable{{"i1", "Olle Berg", 0},  {"i2", "Rosa Marin", 0},
                                                   {"i3", "Yusuf Kaya", 0}, {"i4", "Nell Carter", 0},
                                                   {"i5", "Priya Rao", 0},  {"i6", "Hugo Lenz", 0}};

// A file that cannot be opened gives an empty string, so callers treat it like an empty file.
// Binary mode matters because the PNG pictures are read through here too.
std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Writes beside the target and then renames, so a reader finds either the old text or the new one
// and not a half-written file.
void writeText(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) return;
  }
  // The stream is closed by now, so its buffered text has been handed over before the file takes
  // its final name. The error_code form keeps a failed rename from throwing.
  std::error_code error;
  fs::rename(temporary, path, error);
}

std::string cut(std::string text, std::size_t limit) {
  if (text.size() > limit) text.resize(limit);
  return text;
}

// Takes what is usable from a list that may have been edited by hand. A missing or non-array list
// gives no friends, a missing name becomes empty, and `scored` false leaves every score at 0.
std::vector<SimulatedFriend> readFriends(const JsonValue* list, bool scored) {
  std::vector<SimulatedFriend> friends;
  if (!list || list->type() != JsonValue::Type::Array) return friends;
  for (const JsonValue& item : list->items()) {
    const JsonValue* id = item.find("id");
    const JsonValue* name = item.find("name");
    if (!id || !id->isString() || id->asString().empty() || id->asString().size() > SimulatedSocialNetwork::kMaxIdBytes)
      continue;
    SimulatedFriend f{id->asString(), name && name->isString() ? cut(name->asString(), kMaxNameBytes) : "", 0};
    const JsonValue* score = item.find("score");
    // Clamped while still a long long, so the cast to int cannot overflow: -5 becomes 0 and
    // 5000000000 becomes 1000000000.
    if (scored && score && score->isInteger()) f.score = static_cast<int>(std::clamp<long long>(score->asInteger(), 0, 1000000000));
    // Ids must be unique within a list; the first entry with an id wins and later ones are
    // dropped.
    if (std::none_of(friends.begin(), friends.end(), [&f](const SimulatedFriend& o) { return o.id == f.id; }))
      friends.push_back(f);
    // The list grows by at most one entry a turn, so testing for equality is enough. Skipped
    // entries do not count towards the limit.
    if (friends.size() == SimulatedSocialNetwork::kMaxFriends) break;
  }
  return friends;
}

// Leaves the writer just after the array, so the caller can go on with the next key of its own
// object.
void writeFriends(engine::JsonWriter& w, const std::vector<SimulatedFriend>& friends, bool scored) {
  w.beginArray();
  for (const SimulatedFriend& f : friends) {
    w.beginObject().key("id").value(f.id).key("name").value(f.name);
    if (scored) w.key("score").value(f.score);
    w.endObject();
  }
  w.endArray();
}

long long now() { return static_cast<long long>(engine::currentClock().wallSeconds()); }

}  // namespace

SimulatedSocialNetwork::SimulatedSocialNetwork(std::string folder,
                                               std::function<std::string(const std::string&)> avatarAddress,
                                               std::function<bool()> online, bool window)
    : folder_(std::move(folder)), avatarAddress_(std::move(avatarAddress)), online_(std::move(online)), window_(window) {
  loadState();
  loadFriends();
  makeAvatars();
}

// A panel still up stays with the scene, which goes with the engine.
SimulatedSocialNetwork::~SimulatedSocialNetwork() = default;

// Both flags stay false unless the file parses and holds real booleans.
void SimulatedSocialNetwork::loadState() {
  JsonParseResult parsed = parseJson(readText(folder_ + "social.json"));
  if (!parsed.ok()) return;
  const JsonValue* loggedIn = parsed.value.find("loggedIn");
  const JsonValue* declined = parsed.value.find("declined");
  loggedIn_ = loggedIn && loggedIn->isBool() && loggedIn->asBool();
  // Logged in and declined exclude each other, and logged in wins: a file with both true loads as
  // logged in, not declined.
  declined_ = !loggedIn_ && declined && declined->isBool() && declined->asBool();
}

void SimulatedSocialNetwork::saveState() const {
  engine::JsonWriter w;
  w.beginObject().key("loggedIn").value(loggedIn_).key("declined").value(declined_).endObject();
  writeText(folder_ + "social.json", w.str() + "\n");
}

// A new list is written and then read back, so the first run passes through the same parsing and
// limits as an edited file. A file that does not parse is left as it is, and both lists stay
// empty.
void SimulatedSocialNetwork::loadFriends() {
  const std::string path = folder_ + "friends.json";
  if (!fs::exists(path)) {
    engine::JsonWriter w;
    w.beginObject().key("playing");
    writeFriends(w, kFirstPlaying, true);
    w.key("invitable");
    writeFriends(w, kFirstInvitable, false);
    w.endObject();
    writeText(path, w.str() + "\n");
  }
  JsonParseResult parsed = parseJson(readText(path));
  if (!parsed.ok()) {
    engine::log("host: %s is not good JSON (%s); no friends", path.c_str(), parsed.error.c_str());
    return;
  }
  playing_ = readFriends(parsed.value.find("playing"), true);
  invitable_ = readFriends(parsed.value.find("invitable"), false);
}

void SimulatedSocialNetwork::makeAvatars() {
  std::error_code error;
  fs::create_directories(folder_ + "avatars", error);
  std::vector<SimulatedFriend> everyone = playing_;
  everyone.insert(everyone.end(), invitable_.begin(), invitable_.end());
  // Held for the whole loop because `avatar` reads the same map from the server's thread.
  std::lock_guard lock(avatarsMutex_);
  for (std::size_t i = 0; i < everyone.size(); ++i) {
    engine::Image image(64, 64);
    // The three multipliers share no factor with 180, so colours repeat only after 180 friends,
    // and each channel stays within 60 to 239. Friend 0 gets (60, 60, 60) and friend 1 gets (113,
    // 157, 211).
    const std::uint8_t r = static_cast<std::uint8_t>(60 + (i * 53) % 180);
    const std::uint8_t g = static_cast<std::uint8_t>(60 + (i * 97) % 180);
    const std::uint8_t b = static_cast<std::uint8_t>(60 + (i * 151) % 180);
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        std::uint8_t* p = image.pixel(x, y);
        // A head of radius 12 (144 is 12 squared) around (32, 26), and shoulders from x 11 to 53
        // in the rows past 44.
        const bool face = (x - 32) * (x - 32) + (y - 26) * (y - 26) < 144 || (y > 44 && std::abs(x - 32) < 22);
        p[0] = face ? 240 : r;
        p[1] = face ? 230 : g;
        p[2] = face ? 210 : b;
        p[3] = 255;
      }
    }
    // Named by position, because an id from an edited file may hold characters that a file name
    // cannot.
    const std::string file = folder_ + "avatars/" + std::to_string(i) + ".png";
    if (!engine::saveImageFile(image, file)) continue;
    std::string bytes = readText(file);
    // The map is keyed by id alone, so a friend in both lists keeps the later picture, the
    // invitable one. A friend whose image could not be saved has no entry, and `avatar` returns
    // empty for it.
    avatars_[everyone[i].id] = std::vector<std::uint8_t>(bytes.begin(), bytes.end());
  }
}

std::vector<std::uint8_t> SimulatedSocialNetwork::avatar(const std::string& id) const {
  std::lock_guard lock(avatarsMutex_);
  auto found = avatars_.find(id);
  // The copy is made under the lock, so the caller can use the bytes after it is released.
  return found == avatars_.end() ? std::vector<std::uint8_t>() : found->second;
}

void SimulatedSocialNetwork::tick() {
  // A countdown of 60 answers on the 60th tick; -1 means that the panel waits for a person. The
  // log-in is accepted here, since going through `back` would cancel it.
  if (panelAutoIn_ > 0 && --panelAutoIn_ == 0) {
    if (panel_ == Panel::LogIn) answerLogIn('y');
    else back();
  }
  due_.tick();
}

// --- log-in ---------------------------------------------------------------------------------------

void SimulatedSocialNetwork::loginFacebook() {
  // Offline, no panel goes up and `declined_` is not touched, so a failure of the network is not
  // remembered as a refusal.
  if (!online_()) {
    later(kAutoAnswerFrames, [] { Entries::onFacebookLoginFailed(); });
    return;
  }
  showPanel(Panel::LogIn, {"Log in to the simulated social network?", "[Y] accept   [N] decline   [Esc] cancel"});
}

// Any letter but `y` and `n` means cancel, which changes no state and so saves nothing. The panel
// is closed and the state saved before the report goes out.
void SimulatedSocialNetwork::answerLogIn(char answer) {
  closePanel();
  if (answer == 'y') {
    loggedIn_ = true;
    declined_ = false;
    saveState();
    Entries::onFacebookLoginSuccessfull();
  } else if (answer == 'n') {
    declined_ = true;
    saveState();
    Entries::onFacebookLoginFailed();
  } else {
    Entries::onFacebookLoginCancel();
  }
}

void SimulatedSocialNetwork::logOut() {
  loggedIn_ = false;
  // Logging out also forgets a refusal, so the player is back to neither accepted nor declined.
  declined_ = false;
  saveState();
}

bool SimulatedSocialNetwork::key(char letter) {
  // Letters must be lower case. Others are turned away here, because `answerLogIn` would take them
  // for a cancel.
  if (panel_ != Panel::LogIn || (letter != 'y' && letter != 'n')) return false;
  answerLogIn(letter);
  return true;
}

bool SimulatedSocialNetwork::back() {
  switch (panel_) {
    case Panel::None: return false;
    // `c` is neither `y` nor `n`, so it takes the cancel branch.
    case Panel::LogIn: answerLogIn('c'); break;
    case Panel::Leaderboard:
      closePanel();
      Entries::onLeaderBoardClosed();
      break;
    case Panel::Share:
      closePanel();
      Entries::onShareClosed();
      break;
  }
  return true;
}

// --- lists, invitations, scores -------------------------------------------------------------------

void SimulatedSocialNetwork::getTotalFreindCount() {
  const int count = static_cast<int>(playing_.size() + invitable_.size());
  // The closure carries the count by value, as taken at the request.
  later(0, [count] { Entries::onTotalCountRecieved(count); });
}

void SimulatedSocialNetwork::getGameFriendsList() {
  // Only the first report gets the long wait; those after it are queued with a delay of 1. With no
  // friends, the completion report itself waits the 18 frames.
  int delay = kListDelayFrames;
  for (const SimulatedFriend& f : playing_) {
    // The friend and the address are captured by value, since the closure runs long after this
    // loop has ended.
    later(delay, [f, url = avatarAddress_(f.id)] { Entries::readGameFreindList(f.id, f.name, url, f.score); });
    delay = 1;
  }
  later(delay, [] { Entries::onReadGameFreindListCompleted(); });
}

void SimulatedSocialNetwork::getInvitableFriendsList() {
  int delay = kListDelayFrames;
  for (const SimulatedFriend& f : invitable_) {
    later(delay, [f, url = avatarAddress_(f.id)] { Entries::readInvitableFreindList(f.id, f.name, url); });
    delay = 1;
  }
  // The completion carries the number of entries sent, 0 for an empty list.
  const int count = static_cast<int>(invitable_.size());
  later(delay, [count] { Entries::onReadInvitableFreindListCompleted(count); });
}

void SimulatedSocialNetwork::collectUserID(const std::string& id) {
  // An id that breaks a limit is dropped without a report. Repeats are kept, so an id collected
  // twice is written twice.
  if (pendingInvites_.size() < kMaxInvites && !id.empty() && id.size() <= kMaxIdBytes) pendingInvites_.push_back(id);
}

void SimulatedSocialNetwork::inviteFriends() {
  std::string line = std::to_string(now());
  // With nothing collected, the line holds only the time.
  for (const std::string& id : pendingInvites_) line += " " + id;
  appendLine("invites.log", line);
  engine::log("host: invited %zu friends (simulated)", pendingInvites_.size());
  pendingInvites_.clear();
}

void SimulatedSocialNetwork::updateScore(int best) {
  // Set first, because `updateLeaderboard` writes this member to the file.
  socialScore_ = best;
  updateLeaderboard(best);
}

// The stored best only rises: with 900 in the file, 700 leaves 900 and 1200 replaces it. A missing
// file counts as 0. The social value is the last one given to `updateScore`, or 0 before that.
void SimulatedSocialNetwork::updateLeaderboard(int best) {
  JsonParseResult parsed = parseJson(readText(folder_ + "leaderboard.json"));
  long long kept = 0;
  if (parsed.ok()) {
    if (const JsonValue* old = parsed.value.find("best"); old && old->isInteger()) kept = old->asInteger();
  }
  engine::JsonWriter w;
  w.beginObject().key("best").value(std::max<long long>(kept, best)).key("social").value(socialScore_);
  w.key("updated").value(now()).endObject();
  writeText(folder_ + "leaderboard.json", w.str() + "\n");
}

void SimulatedSocialNetwork::showLeaderboard() {
  std::vector<SimulatedFriend> board = playing_;
  JsonParseResult parsed = parseJson(readText(folder_ + "leaderboard.json"));
  int best = 0;
  if (parsed.ok()) {
    if (const JsonValue* b = parsed.value.find("best"); b && b->isInteger()) best = static_cast<int>(b->asInteger());
  }
  // The player is added last and the sort is stable, so friends with an equal score stay ahead.
  // With the first friends list, a best of 640 puts the player fourth.
  board.push_back({"you", "You", best});
  std::stable_sort(board.begin(), board.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
  std::vector<std::string> lines{"Leaderboard (simulated)"};
  for (std::size_t i = 0; i < board.size() && i < 10; ++i)
    lines.push_back(std::to_string(i + 1) + ".  " + board[i].name + "   " + std::to_string(board[i].score));
  lines.push_back("[Esc] close");
  showPanel(Panel::Leaderboard, lines);
}

// --- sharing and mail -----------------------------------------------------------------------------

void SimulatedSocialNetwork::sendShare(const std::string& message) {
  std::vector<std::string> lines{"Share sheet (simulated)"};
  std::istringstream text(message);
  // `showPanel` makes one label per entry, so the message is split at its line breaks.
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  lines.push_back("[Esc] close");
  showPanel(Panel::Share, lines);
}

void SimulatedSocialNetwork::shareMessage(const std::string& text) {
  appendLine("shares.log", std::to_string(now()) + " message " + cut(text, 512));
  engine::log("host: shared (simulated)");
}

void SimulatedSocialNetwork::sharePhoto(const std::string& path) {
  std::error_code error;
  // `symlink_status` does not follow links, so a link is refused here even when it leads to a
  // regular file.
  const fs::file_status status = fs::symlink_status(path, error);
  // On an error `file_size` returns the largest possible value, so a file whose size cannot be
  // read is refused as too big. Exactly 10 MiB still passes.
  if (error || !fs::is_regular_file(status) || fs::file_size(path, error) > 10 * 1024 * 1024) {
    engine::log("host: sharePhoto refused a file that is not a small regular file");
    return;
  }
  fs::create_directories(folder_ + "shares", error);
  const std::string copy = folder_ + "shares/" + std::to_string(now()) + ".png";
  // Names are only as fine as one second, so a second picture within it replaces the first.
  fs::copy_file(path, copy, fs::copy_options::overwrite_existing, error);
  appendLine("shares.log", std::to_string(now()) + " picture " + copy);
  engine::log("host: shared a picture (simulated)");
}

void SimulatedSocialNetwork::sendEmail(const std::string& address, const std::string& subject) {
  std::error_code error;
  fs::create_directories(folder_ + "outbox", error);
  // The empty line ends the headers; the mail has no body.
  writeText(folder_ + "outbox/" + std::to_string(now()) + ".eml",
            "To: " + cut(address, 256) + "\nSubject: " + cut(subject, 256) + "\n\n");
  engine::log("host: mail composer (simulated)");
}

void SimulatedSocialNetwork::appendLine(const std::string& file, const std::string& line) const {
  // Opened and closed for each line, so a line does not wait in a buffer for the next one. The
  // file is made when missing.
  std::ofstream out(folder_ + file, std::ios::app);
  out << line << "\n";
}

// --- panels ---------------------------------------------------------------------------------------

void SimulatedSocialNetwork::showPanel(Panel panel, const std::vector<std::string>& lines) {
  // Must come before the two assignments below, which it would otherwise reset. It sends no
  // report, so a panel replaced here goes silently.
  closePanel();
  panel_ = panel;
  panelAutoIn_ = window_ ? -1 : kAutoAnswerFrames;
  engine::Director* director = engine::existingDirector();
  engine::Scene* scene = director ? director->getRunningScene() : nullptr;
  // Kind and countdown are already set, so without a scene the request is still answered, with
  // nothing drawn.
  if (!scene) return;
  engine::Size size = director->getWinSize();
  engine::LayerColor* node = engine::LayerColor::create(kPanelColor, size.width, size.height);
  const float step = size.height * 0.07f;
  // Starts half the block's height above the middle. With a height of 720 and 2 lines, the step is
  // 50.4 and the lines sit at 410.4 and 360.
  float y = size.height * 0.5f + step * static_cast<float>(lines.size()) / 2;
  for (std::size_t i = 0; i < lines.size(); ++i, y -= step) {
    engine::Label* label = engine::Label::create(lines[i], kPanelFont, i == 0 ? 44 : 30);
    label->setPosition(size.width * 0.5f, y);
    node->addChild(label);
  }
  scene->addChild(node, kPanelZOrder);
  panelNode_ = node;
}

void SimulatedSocialNetwork::closePanel() {
  // State is reset before the node is looked at, since a panel raised without a scene has none.
  // Sending the report is left to the caller.
  panel_ = Panel::None;
  panelAutoIn_ = -1;
  if (!panelNode_) return;
  panelNode_->removeFromParent();
  panelNode_ = nullptr;
}

}  // namespace host
