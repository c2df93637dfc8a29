#pragma once
// The kinds of display scene the base scene can show. The base scene answers SCENE_NONE while no
// display scene is current (before the main menu is first made).

enum enumSceneTypes : int {
  SCENE_MAIN_MENU = 1,
  SCENE_LEVEL_MENU = 2,
  SCENE_GAME_MENU = 3,
  SCENE_NONE = 4,
};
