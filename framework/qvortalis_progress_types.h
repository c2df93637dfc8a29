#pragma once
// The progress values of a game: score, reward and zombies killed.
//
// The game changes only the kill count (`PROGRESS_ZOMBIE_KILLED`), which is the score shown as
// the Gravetally; the score and reward values are loaded and kept but never changed. The best
// value of each type is stored under "Best_Progress_Score", "Best_Progress_Reward" and
// "Best_Progress_Zombie_Killed"; any other value names the key "HUD_NONE".

#include <string>

enum enumProgressTypes : int {
  PROGRESS_SCORE = 1,
  PROGRESS_REWARD = 2,
  PROGRESS_ZOMBIE_KILLED = 3,
};

inline constexpr int kFirstProgressType = PROGRESS_SCORE;
inline constexpr int kLastProgressType = PROGRESS_ZOMBIE_KILLED;

// The stored key of the best value of `type`.
std::string getBestProgressKey(int type);
