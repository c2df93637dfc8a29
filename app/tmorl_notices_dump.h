#pragma once
// The local notices' section of the driver's state dump ("notices"): what the game scheduled
// with the host in this run, one entry per tag (the latest), in the order planned:
//
//   "notices": [
//     {"tag": 1, "text": "Hey! your beer barrel is being attacked.. time to get into action!",
//      "seconds": 172800, "fireAt": "2026-01-07T10:00:00Z", "weekend": false},
//     ...
//   ]
//
// Null before the notice manager exists. Writing it reads and changes nothing.

void registerNoticesDumpSection();
void unregisterNoticesDumpSection();
