#pragma once
// The social manager's section of the driver's state dump ("social"):
//
//   "social": {
//     "loggedIn": true, "declined": false,
//     "totalFriends": 13,            the count the host last reported
//     "pendingList": "game",         the list asked for and not yet complete: none, game, invitable
//     "waiting": false,              an overlay of the social manager awaits a completion
//     "callback": true,              a completion callback is pending
//     "shareOpened": false,          the share sheet's dimming is up
//     "friends": [{"id": "f1", "name": "Ann Lee", "score": 250,
//                  "picture": "loaded"}, ...],   none, queued, downloading, loaded, failed
//     "downloads": {"running": 0, "waiting": 0, "started": 7}   picture downloads; started counts
//   }                                                            every request sent in the run
//
// Null before the social manager exists. Writing it reads and changes nothing.

void registerSocialDumpSection();
void unregisterSocialDumpSection();
