#pragma once
// The checkpoint stages a game can start from, and their stored text.
//
// Every fifth stage is a checkpoint the first time a game reaches it; stage 1 always is. The
// list is stored as decimal stage numbers each followed by ">": stages 1, 5 and 10 are "1>5>10>".
//
// The text comes from a file on disk, so reading it trusts nothing: only its first
// kMaxCheckPointPieces pieces are read (one per checkpoint stage there is), a piece is kept only
// when it is 1 to 5 digits naming stage 1 or a multiple of 5 up to 10 000; the stages are sorted,
// each kept once, and stage 1 is always there, so the list is never empty and its last entry is
// the highest checkpoint.

#include <string>
#include <vector>

inline constexpr int kHighestCheckPoint = 10'000;
inline constexpr int kMaxCheckPointPieces = 1 + kHighestCheckPoint / 5;

// True for the stages that can be checkpoints: 1 and the multiples of 5 up to 10 000.
bool isCheckPointStage(int stage);
// The checkpoints of a stored text, repaired as above.
std::vector<int> parseCheckPoints(const std::string& text);
// The stored text of a list: "1>5>10>".
std::string formatCheckPoints(const std::vector<int>& checkPoints);
