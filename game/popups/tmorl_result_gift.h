#pragma once
// The result's gift: every rank reached above the gift open rank is worth 12 x (rank - 1) coins.
// While any is unopened the gift box is offered, once per result; opening it pays the coins and
// stores the gift open rank (the progress manager keeps it between games).

class TMorlResultGift {
public:
  static constexpr int kCoinsPerRank = 12;

  // 12 x (r - 1) summed over r = giftOpenRank + 1 .. currentRank (0 when nothing is pending).
  static int coins(int giftOpenRank, int currentRank);
  static bool pending(int giftOpenRank, int currentRank) { return giftOpenRank < currentRank; }

  // True the first time only: the box is offered once per result.
  bool offerOnce();
  bool offered() const { return offered_; }

private:
  bool offered_ = false;
};
