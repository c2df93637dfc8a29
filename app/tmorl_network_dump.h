#pragma once
// The network watch's section of the driver's state dump ("network"):
//
//   "network": {
//     "deviceNetwork": true,       the game manager's flag: the game counts as online
//     "watching": true,            the network watch has its delegate (the late services ran)
//     "reports": 2,                the host's change reports so far
//     "verdicts": 3,               verdicts passed to the game manager so far
//     "lastVerdict": true,
//     "pendingRequest": null       or {"address": "http://127.0.0.1:4711/reachability"}: the
//   }                              newest report's reachability request, still out
//
// Null before the game manager exists. Writing it reads and changes nothing.

void registerNetworkDumpSection();
void unregisterNetworkDumpSection();
