/*
 * Maps progress types to store keys; changing a string would cut players off from their saved
 * bests.
 */
#include "framework/qvortalis_progress_types.h"

std::string getBestProgressKey(int type) {
  switch (type) {
    case PROGRESS_SCORE: return "Best_Progress_Score";
    case PROGRESS_REWARD: return "Best_Progress_Reward";
    case PROGRESS_ZOMBIE_KILLED: return "Best_Progress_Zombie_Killed";
    default: return "HUD_NONE";
  }
}
