/*
 * Keeps the speech lines in two constant tables and hands them out as views. pickBubbleText
 * chooses the table by stage, reduces the random number to an index and reads through the
 * range-checked getters. The views point at string literals, so they stay valid for the whole run
 * and nothing has to be freed.
 */
#include "game/play/tmorl_game_play_bubble_texts.h"

namespace {

// The header's count fixes the size: a line too many fails to compile, a line too few leaves an
// empty view that can be drawn.
constexpr std::string_view kFirstStage[kFirstStageBubbleCount] = {
    "Zombie fishing time!",
    "Come on zombies!!",
    "Clobbering \n time!!",
    "My acrobatics has \nfinally come to use!",
    "Gravetally \n begins!",
    "Used to play \n plants vs zombies \n but now..",
    "No one touches \n my Beer!",
    "Guess these were \n my neighbours!",
    "Gonna aim for a \n 1000 Gravetally score",
};

constexpr std::string_view kLaterStages[kLaterStageBubbleCount] = {
    "Feel's like I'am playing\nCall of Duty!",
    "Gotta find the\nboss zombie!",
    "More fireworks \n coming up!",
    "Hoo Hoo.. \nthis is getting\nfun!",
    "Maybe i should \nnuke this place!",
    "..wonder \nhow zombies have\na nose for\nBeer!",
    "Should avoid \nbecoming a zombie.. \nit\u2019s eww..",
    "Merry\u00ad-go-\u00adround... \nshooting zombies!",
    "This is going \nto get tougher, \nmust strategise!",
    "Guess the zombie \nwith bottle was the \nwaiter..",
    "I think i recognise \nsome of these \nzombies..",
    "Huh! is this pink \nzombie the brats \ni know?",
    "Guess the zombies \nwith the door \nwere my neighbours!",
    "Wish I had some Ninja moves \nand maybe a katana too..",
    "Funny.. zombies no longer \nwant brain.. \nthey want my Beer!",
    "I am getting \nobsessed with \nshooting zombies!",
    "High five my bullets \nzombies!",
    "I had a dream \nplaying walking \ndead..",
    "Gravetally continues!!",
    "Gotta beat \nmy Gravetally score!",
    "I should \nprobably use boosters \nthis time!",
    "Gotta check if \nany humans are \n present on FB!",
};

}  // namespace

std::string_view getFirstStageBubbleText(int index) {
  return index >= 0 && index < kFirstStageBubbleCount ? kFirstStage[index] : std::string_view{};
}

std::string_view getLaterStageBubbleText(int index) {
  return index >= 0 && index < kLaterStageBubbleCount ? kLaterStages[index] : std::string_view{};
}

// The remainder is unsigned, so the index cannot be negative. Stage 1 with random 20 gives 20 % 9
// = 2, the third line; stage 2 with random 25 gives 25 % 22 = 3.
std::string_view pickBubbleText(int stage, unsigned random) {
  if (stage == 1) return getFirstStageBubbleText(static_cast<int>(random % kFirstStageBubbleCount));
  return getLaterStageBubbleText(static_cast<int>(random % kLaterStageBubbleCount));
}
