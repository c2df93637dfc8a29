#pragma once
// The result's show as a sequence of named stages, each revealing one part after the last:
//
//   Appreciation  the appreciation line                    then 0.8 s
//   Gravetally    the kill count                           then 0.8 s, or the BestScore stamp
//   BestScore     (a new best only) the stamp lands        then 0.55 s
//   Rank          the rank titles and the next-rank line   then 0.8 s, or the TitleChange roll
//   TitleChange   (a rank gained only) the titles roll     then its own timing
//   RetryBonus    the retry bonus                          then 0.85 s
//   Ended         the show is over
//
// The numbered reveal steps 1..5 are the stages without the two interludes (5 is Ended). The
// sequence knows where the show stands and what follows; the popup runs the timers and the looks.
// A skip (a tap on the popup or on the gift) ends the sequence at once.

#include <optional>

class TMorlResultShow {
public:
  enum class Stage { Landing, Appreciation, Gravetally, BestScore, Rank, TitleChange, RetryBonus, Ended };

  static constexpr float kStepDelay = 0.8f;        // after the appreciation, the kill count and the rank
  static constexpr float kBonusStepDelay = 0.85f;  // after the retry bonus
  static constexpr float kStampStepDelay = 0.55f;  // the stamp to the rank

  TMorlResultShow(bool newBest, bool rankGained) : newBest_(newBest), rankGained_(rankGained) {}

  // The show begins (again) from its first step.
  void start();
  // The next numbered step; Ended after the last.
  Stage nextStep();
  // The interlude that replaces the wait before the next step, if any.
  std::optional<Stage> interludeAfter(Stage step) const;
  // Seconds before what follows `stage` (the next step or its interlude).
  static float delayAfter(Stage stage);
  // A skip, or the last step: the show is over.
  void end() { playing_ = false; }

  bool playing() const { return playing_; }
  int revealStep() const { return revealStep_; }
  Stage stage() const { return stage_; }

private:
  bool newBest_;
  bool rankGained_;
  bool playing_ = false;
  int revealStep_ = 0;
  Stage stage_ = Stage::Landing;
};
