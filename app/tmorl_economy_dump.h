#pragma once
// The coin economy's section of the driver's state dump ("economy"):
//
//   "economy": {
//     "gun": {"equipped": 2, "name": "Powerbolt", "source": "rented"},   the gun in the old man's
//                                       hands and where it came from: "default" (gun 1 rented
//                                       for the coming games), "rented", or "bonus" (a game's
//                                       bonus gun)
//     "purchases": [{"kind": "rent", "item": 2, "price": 30}, ...],   paid, their show running
//                                       (kinds "rent", "powerup", "revive": the item is the
//                                       gun, the HUD type, the stage)
//     "carousels": [                    every in-app list in the running scene, in tree order
//       {"owner": "POPUP_GUN_SELECT",   the popup type holding it, or "main menu"
//        "zoomed": 1, "gliding": false, "interaction": true, "tutorial": false,
//        "cells": [{"kind": "CELL_PANEL_GUN", "index": 0, "selected": false,
//                   "offset": -95.0}, ...]}   offset: the cell's centre from the list's middle,
//     ],                                       in points (0 for the cell at rest in the middle)
//     "coinBurst": false                the store's coin and star burst is playing
//   }
//
// Null while there is no base scene. Writing it reads and changes nothing.

void registerEconomyDumpSection();
void unregisterEconomyDumpSection();
