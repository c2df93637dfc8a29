#pragma once
// "Feedback Request!" (POPUP_RATE), from the main menu's settings panel: rate the game or write to
// its makers. Both act only after the popup has flown out:
//   Rate Us  the game's store page (a setting of the game) through the platform's open-address
//   Mail Us  the mail composer to the support address
// The close button just closes it. Main thread only.

#include "framework/qvortalis_popup_base.h"

class TMorlRatePopup final : public QvortalisPopupBase {
public:
  static constexpr const char* kMessage =
      "We hope you love playing Gravetally! \nPlease share your feedback on how \nwe can make this game better for you "
      "\nby writing to us or by rating the game. ";

  static TMorlRatePopup* create() { return new TMorlRatePopup(); }

  void addUIDetails() override;
  bool closeBtnAction(QvortalisCustomButton* button) override;
  bool addRatingAction(QvortalisCustomButton* button);
  bool mailToAction(QvortalisCustomButton* button);

  QvortalisCustomButton* getRateButton() const { return rateButton_; }
  QvortalisCustomButton* getMailButton() const { return mailButton_; }

private:
  TMorlRatePopup();

  QvortalisCustomButton* rateButton_ = nullptr;  // children
  QvortalisCustomButton* mailButton_ = nullptr;
};
