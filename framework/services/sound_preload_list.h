#pragma once
// The sounds the manager loads ahead at start-up and on each return from the background, as
// catalogue names (between "res/sound/" and ".mp3"), in loading order: the 5 background tracks,
// then 147 effects. A few effects are left out on purpose and load on first play: the booster
// pop ("Booster/Booster_Add"), the gun fall-back ("Player/Gun_Toggle_Previous") and the five
// speech-bubble sounds.

#include <string>
#include <vector>

const std::vector<std::string>& soundPreloadMusicNames();
const std::vector<std::string>& soundPreloadEffectNames();
