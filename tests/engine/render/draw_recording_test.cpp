/*
 * Builds small recordings of a clip, a filled rectangle and the clip's end, then checks that
 * equality notices any difference in them and that replaying one into an empty recording gives an
 * equal one.
 */
#include "engine/render/draw_recording.h"

#include <gtest/gtest.h>

#include "engine/gfx/gfx_fixture.h"

namespace engine {
namespace {

DrawRecording recordingOf(Color4B color, const Rect& clip) {
  DrawRecording recording;
  recording.pushClip(clip);
  gfx_test::fillRect(recording, Rect{1, 2, 3, 4}, color);
  recording.popClip();
  return recording;
}

TEST(DrawRecording, EqualOnlyForTheSameDrawingInTheSameOrder) {
  const Rect clip{0, 0, 10, 10};
  EXPECT_TRUE(recordingOf(Color4B{1, 2, 3, 4}, clip) == recordingOf(Color4B{1, 2, 3, 4}, clip));
  // A difference of one in alpha is enough, as is one unit of clip height below.
  EXPECT_FALSE(recordingOf(Color4B{1, 2, 3, 4}, clip) == recordingOf(Color4B{1, 2, 3, 5}, clip));
  EXPECT_FALSE(recordingOf(Color4B{1, 2, 3, 4}, clip) == recordingOf(Color4B{1, 2, 3, 4}, Rect{0, 0, 10, 11}));
  EXPECT_FALSE(recordingOf(Color4B{1, 2, 3, 4}, clip) == DrawRecording());
}

TEST(DrawRecording, ReplayDrawsEverythingAgain) {
  DrawRecording recording = recordingOf(Color4B{9, 8, 7, 6}, Rect{0, 0, 10, 10});
  DrawRecording copy;
  recording.replay(copy);
  EXPECT_TRUE(copy == recording);
}

}  // namespace
}  // namespace engine
