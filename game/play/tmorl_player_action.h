#pragma once
// What the old man is doing: one value per body animation, and the table of those animations.
//
// Each action plays the body frames prefix + 1 .. prefix + N once, the whole play lasting the
// given duration (duration / N seconds per frame), and then the player decides what follows
// (tmorl_player.h): shots and hurts end, the other actions loop. The gun in his hands mirrors
// each action with its own movement (TMorlPlayerGun::setPlayerAction).
//
//   1 PLAYER_IDLE          "Player_Idel_"    13 frames  1.2 s
//   2 PLAYER_LOOKING       "Player_Looking_" 17 frames  3.0 s  (replaces a walk or idle one time in ten)
//   3 PLAYER_BREATHING     "Player_Breath_"  13 frames  1.2 s  (replaces an idle one time in ten)
//   4 PLAYER_WALK          "Player_Walk_"     9 frames  0.7 s
//   5 PLAYER_SHOOT         "Player_Attack_"   9 frames  0.2 s  (one shot)
//   6 PLAYER_HURT          "Player_Hurt_"    15 frames  0.7 s
//   7 PLAYER_DEATH         "Player_Idel_"    13 frames  1.0 s
//   8 PLAYER_KICK_BARREL   "Player_Kick_"    10 frames  0.4 s
//   9 PLAYER_NONE          "Player_Idel_"    13 frames  1.0 s  (standing, nothing going on)
//
// Pure data; any thread.

enum enumPlayerAction : int {
  PLAYER_IDLE = 1,
  PLAYER_LOOKING = 2,
  PLAYER_BREATHING = 3,
  PLAYER_WALK = 4,
  PLAYER_SHOOT = 5,
  PLAYER_HURT = 6,
  PLAYER_DEATH = 7,
  PLAYER_KICK_BARREL = 8,
  PLAYER_NONE = 9,
};

struct TMorlPlayerActionRow {
  const char* framePrefix;  // "Player_Walk_"
  int frames;               // 9
  float duration;           // seconds for one play, 0.2 .. 3.0
  // Seconds each frame shows.
  float frameDelay() const { return duration / static_cast<float>(frames); }
};

// The row of `action`; PLAYER_NONE's row for a value outside 1..9.
const TMorlPlayerActionRow& getPlayerActionRow(enumPlayerAction action);
