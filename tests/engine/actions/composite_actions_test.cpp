// The timing table: for an action set-up and a list of frame lengths, the frames at which its calls
// fire. Frame 0 is the first step after runAction and counts as elapsed time 0 whatever its dt.
// Rows with binary-exact frame lengths must match exactly; rows at 1/60 s allow one frame either
// way, as the game's own timelines do.

#include <gtest/gtest.h>

#include <cstdlib>

#include "action_fixture.h"
#include "engine/gfx/sprite_frame.h"

namespace engine::testing {
namespace {

using Recorder = std::function<CallFunc*(const std::string&)>;

struct TimingCase {
  const char* name;
  // Called inside the test body, once the fixture exists; rec makes a call action that logs its
  // label, and node is the node the result will run on.
  std::function<Action*(const Recorder& rec, Node* node)> build;
  std::vector<float> dts;
  // In firing order, since the test compares entry by entry; calls that share a frame are listed
  // in the order they run.
  std::vector<Fired> expected;
  int tolerance = 0;  // frames
};

// The first of these frames counts as elapsed 0, so only count - 1 of them move time on:
// repeated(5, 0.25f) ends at 1 s, not 1.25 s.
std::vector<float> repeated(int count, float dt) {
  return std::vector<float>(static_cast<std::size_t>(count), dt);
}

void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

// The frames have no texture and an empty rect, because only their number and the delay set the
// length: 8 * 1.25 s = 10 s.
Animation* eightFrames(float delay) {
  std::vector<SpriteFrame*> frames;
  for (int i = 0; i < 8; ++i) frames.push_back(SpriteFrame::create(nullptr, Rect{}, false, Vec2{}, Size{}));
  return Animation::create(frames, delay);
}

const TimingCase kTimingCases[] = {
    {"the first step counts as elapsed 0, even when long",
     [](const Recorder& rec, Node*) {
       // The 10 s frame adds nothing; the two 0.25 s frames after it reach 0.5 s, so the call
       // fires at frame 2.
       return Sequence::create({DelayTime::create(0.5f), rec("a")});
     },
     {10, 0.25f, 0.25f, 0.25f},
     {{"a", 2}}},
    {"a zero wait fires at the first step",
     [](const Recorder& rec, Node*) {
       return Sequence::create({DelayTime::create(0), rec("a")});
     },
     {1.0f / 60},
     {{"a", 0}}},
    {"every call of a chain runs, in order, under one long frame",
     [](const Recorder& rec, Node*) {
       // The waits end at 0.1, 0.3 and 0.6 s, all inside the 5 s frame, so b, c and d share frame
       // 1 while a has already fired at frame 0.
       return Sequence::create({rec("a"), DelayTime::create(0.1f), rec("b"), DelayTime::create(0.2f),
                                rec("c"), DelayTime::create(0.3f), rec("d")});
     },
     {1.0f / 60, 5},
     {{"a", 0}, {"b", 1}, {"c", 1}, {"d", 1}}},
    {"three [call, wait 0.02 s] then a last call, under one long frame",
     [](const Recorder& rec, Node*) {
       // The loop lasts 0.06 s in all. Its first coin comes at elapsed 0, and the 1 s frame then
       // covers the other two rounds and the call after them.
       return Sequence::create(
           {Repeat::create(Sequence::create({rec("coin"), DelayTime::create(0.02f)}), 3), rec("last")});
     },
     {0.25f, 1},
     {{"coin", 0}, {"coin", 1}, {"coin", 1}, {"last", 1}}},
    {"the time left over by one child goes on to the next",
     [](const Recorder& rec, Node*) {
       // The first wait ends at 0.375 s, between frames, so a fires at frame 2 (0.5 s) with 0.125
       // s left over. Passed on, that makes b due at 0.75 s, frame 3; if it were dropped, b would
       // be due at 0.875 s and slip to frame 4.
       return Sequence::create({DelayTime::create(0.375f), rec("a"), DelayTime::create(0.375f), rec("b")});
     },
     repeated(5, 0.25f),
     {{"a", 2}, {"b", 3}}},
    {"a spawn lasts as long as its longest child",
     [](const Recorder& rec, Node*) {
       // The 1 s child decides the length, so the call after the spawn fires at frame 4, in the
       // same step as that child's own last call.
       return Sequence::create(
           {Spawn::create({Sequence::create({DelayTime::create(0.25f), rec("short")}),
                           Sequence::create({DelayTime::create(1), rec("long")}), DelayTime::create(0.5f)}),
            rec("after")});
     },
     repeated(6, 0.25f),
     {{"short", 1}, {"long", 4}, {"after", 4}}},
    {"repeat 3 restarts its body each time",
     [](const Recorder& rec, Node*) {
       // The last round ends the repeat, so done fires in the same frame as the third tick and not
       // one frame later.
       return Sequence::create(
           {Repeat::create(Sequence::create({DelayTime::create(0.25f), rec("tick")}), 3), rec("done")});
     },
     repeated(6, 0.25f),
     {{"tick", 1}, {"tick", 2}, {"tick", 3}, {"done", 3}}},
    {"repeat of a call runs it n times at once",
     [](const Recorder& rec, Node*) { return Repeat::create(rec("x"), 4); },
     repeated(3, 0.25f),
     {{"x", 0}, {"x", 0}, {"x", 0}, {"x", 0}}},
    {"repeat 0 does nothing",
     [](const Recorder& rec, Node*) {
       // A repeat of zero rounds takes no time either: the next call still fires at frame 0.
       return Sequence::create({Repeat::create(rec("x"), 0), rec("after")});
     },
     repeated(2, 0.25f),
     {{"after", 0}}},
    {"repeat forever with a wait",
     [](const Recorder& rec, Node*) {
       return RepeatForever::create(Sequence::create({DelayTime::create(0.5f), rec("tick")}));
     },
     repeated(9, 0.25f),
     {{"tick", 2}, {"tick", 4}, {"tick", 6}, {"tick", 8}}},
    {"repeat forever catches up under one long frame",
     [](const Recorder& rec, Node*) {
       // The 1.5 s frame holds three whole 0.5 s rounds, hence three ticks at frame 1. The last
       // 0.25 s is only half a round and adds none.
       return RepeatForever::create(Sequence::create({DelayTime::create(0.5f), rec("tick")}));
     },
     {0, 1.5f, 0.25f},
     {{"tick", 1}, {"tick", 1}, {"tick", 1}}},
    {"repeat forever of a call runs once a frame",
     [](const Recorder& rec, Node*) { return RepeatForever::create(rec("x")); },
     repeated(3, 0.25f),
     {{"x", 0}, {"x", 1}, {"x", 2}}},
    {"an action run during the step takes its first step at the next frame",
     [](const Recorder& rec, Node* node) {
       // The inner runAction happens during frame 0, while actions are being stepped, so b must
       // wait for frame 1.
       return Sequence::create({rec("a"), CallFunc::create([rec, node] { node->runAction(rec("b")); })});
     },
     repeated(3, 0.25f),
     {{"a", 0}, {"b", 1}}},
    {"an eased wait keeps its length",
     [](const Recorder& rec, Node*) {
       return Sequence::create({EaseExponentialIn::create(DelayTime::create(0.5f)), rec("a")});
     },
     repeated(4, 0.25f),
     {{"a", 2}}},
    {"nuke drops at 0.25, 0.40, 0.55 and 0.70 s",
     [](const Recorder& rec, Node*) {
       // At 60 frames a second the drops fall due at frames 15, 24, 33 and 42. Since 1/60 has no
       // exact binary form, the summed time may cross a limit one frame off, hence the tolerance
       // of 1.
       return Sequence::create({DelayTime::create(0.25f), rec("drop"), DelayTime::create(0.15f), rec("drop"),
                                DelayTime::create(0.15f), rec("drop"), DelayTime::create(0.15f),
                                rec("drop")});
     },
     repeated(60, 1.0f / 60),
     {{"drop", 15}, {"drop", 24}, {"drop", 33}, {"drop", 42}},
     1},
    {"a countdown of ten 1 s ticks",
     [](const Recorder& rec, Node*) {
       // The 660 frames run to almost 11 s, past the last tick at frame 600, so a repeat that
       // failed to stop after ten would show up as an extra call.
       return Repeat::create(Sequence::create({DelayTime::create(1), rec("tick")}), 10);
     },
     repeated(660, 1.0f / 60),
     {{"tick", 60},
      {"tick", 120},
      {"tick", 180},
      {"tick", 240},
      {"tick", 300},
      {"tick", 360},
      {"tick", 420},
      {"tick", 480},
      {"tick", 540},
      {"tick", 600}},
     1},
    {"an 8-frame animation at 1.25 s per frame lasts 10 s",
     [](const Recorder& rec, Node*) {
       return Sequence::create({Animate::create(eightFrames(1.25f)), rec("end")});
     },
     repeated(620, 1.0f / 60),
     {{"end", 600}},
     1},
};

class TimingTable : public ActionTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(TimingTable, CallsFireAtTheExpectedFrames) {
  const TimingCase& c = GetParam();
  Node* node = makeNode();
  node->runAction(c.build([this](const std::string& label) { return record(label); }, node));
  for (float dt : c.dts) frame(dt);

  // Has to be an ASSERT: the loop below indexes fired() by the expected count and would read past
  // its end if calls were missing.
  ASSERT_EQ(fired().size(), c.expected.size()) << ::testing::PrintToString(fired());
  for (std::size_t i = 0; i < c.expected.size(); ++i) {
    EXPECT_EQ(fired()[i].label, c.expected[i].label) << "call " << i;
    // With the default tolerance of 0 this demands the exact frame; the 1/60 s rows pass 1.
    EXPECT_LE(std::abs(fired()[i].frame - c.expected[i].frame), c.tolerance)
        << "call " << i << " (" << c.expected[i].label << ") fired at frame " << fired()[i].frame
        << ", expected " << c.expected[i].frame;
  }
}

INSTANTIATE_TEST_SUITE_P(Actions, TimingTable, ::testing::ValuesIn(kTimingCases));

}  // namespace
}  // namespace engine::testing
