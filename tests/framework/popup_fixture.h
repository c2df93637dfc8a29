#pragma once
// A stage for the popup tests: the game's state with its manager (the director runs an empty
// scene that stands in for the base scene, so pausing goes to the game manager's flag alone), the
// UI sheet loaded from the generated resources, a recording audio player, and the popup manager
// made and placed in the running scene.
//
// Popups of the manager's tests are `TestPopup`s: the popup maker is replaced so that every type
// of 3..25 makes one, of the height set for it (`popupHeight`). Each made popup is recorded in
// `made` (kept alive by a reference until the test ends), so a test can see which popups were
// made anew, what reached their hooks and which were told they were brought back.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/events/event_dispatcher.h"
#include "framework/qvortalis_popup_base.h"
#include "framework/qvortalis_popup_manager.h"
#include "game/progress_fixture.h"
#include "support/recording_sound_player.h"

namespace gt_testing {

// The popup tests' name for the effect files the recorder keeps.
class PopupSoundRecorder : public RecordingSoundPlayer {
public:
  std::vector<std::string>& effects = played;
};

// A popup whose board height is chosen and whose hooks count what reaches them.
class TestPopup : public QvortalisPopupBase {
public:
  // `height` 0 keeps the board's own size; otherwise the board is stretched to that height.
  static TestPopup* create(enumPopupTypes type, float height, bool withTitle = true);

  void addUIDetails() override { ++details; }
  void touchInsidePopupDelegate() override { ++inside; }
  void touchOutsidePopupDelegate() override { ++outside; }
  void handleAppearAnimationCompleted() override { ++landed; }
  void setFromRelastionship() override { ++fromRelationship; }
  bool closeBtnAction(QvortalisCustomButton*) override {
    ++closes;
    return true;
  }

  int details = 0;
  int inside = 0;
  int outside = 0;
  int landed = 0;
  int fromRelationship = 0;
  int closes = 0;

private:
  TestPopup() = default;
};

class PopupTest : public ProgressTest {
protected:
  static constexpr float kFrame = 1.0f / 60;
  // Seconds from showPopup until the popup has landed (move, two hops), with a frame to spare.
  static constexpr float kAppearTime = 0.25f + 0.2f + 0.1f + 2 * kFrame;
  // Seconds from removePopup / addRelationship until the popup has flown out.
  static constexpr float kLeaveTime = 0.25f + 2 * kFrame;

  void SetUp() override;
  void TearDown() override;

  QvortalisPopupManager* popups() const { return QvortalisPopupManager::existingInstance(); }
  // Frames of 1/60 s until `seconds` have passed.
  void runFor(float seconds);
  // The popups made so far, in order.
  const std::vector<engine::RefPtr<TestPopup>>& made() const { return made_; }
  TestPopup* lastMade() const { return made_.empty() ? nullptr : made_.back().get(); }
  // A tap (down and up) at a screen point, through the engine's dispatcher.
  void tap(engine::Vec2 point);
  engine::Size visibleSize() const;
  // Starts the menu music, so that pausing and resuming it can be seen.
  void startMusic();

  // The board height of the test popups of a type (0: the board's own).
  std::map<enumPopupTypes, float> popupHeight;
  // Types that make no popup, as a type without a popup class.
  std::set<enumPopupTypes> unbuilt;
  // Runs on every popup as it is made, as a concrete popup's constructor would.
  std::function<void(TestPopup*)> onMake;
  PopupSoundRecorder sounds;

private:
  std::vector<engine::RefPtr<TestPopup>> made_;
};

}  // namespace gt_testing
