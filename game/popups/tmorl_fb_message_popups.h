#pragma once
// The three social notes: a black message on the board and one green button that closes it.
//
//   TMorlFBRemainderPopup         POPUP_SOCIAL_LOGIN_REMINDER    "Login" (and the close button);
//                                                                the main menu shows it once
//   TMorlFBErrorPopup             POPUP_SOCIAL_PERMISSION_ERROR  "OK"; the failed log-in
//   TMorlFBNotInstallErrorPopup   POPUP_SOCIAL_APP_NOT_FOUND     "OK"; opened by type only
//
// The log-in itself is started from the main menu's social button; "Login" only closes.

#include <string>

#include "framework/qvortalis_popup_base.h"

class TMorlFBMessagePopup : public QvortalisPopupBase {
public:
  void addUIDetails() override;
  bool okBtnAction(QvortalisCustomButton* button);
  bool closeBtnAction(QvortalisCustomButton* button) override { return okBtnAction(button); }

protected:
  TMorlFBMessagePopup(enumPopupTypes type, std::string message, int messageSize, std::string button, bool closeButton);

private:
  std::string message_;
  int messageSize_;
  std::string button_;
  bool closeButton_;
};

class TMorlFBRemainderPopup : public TMorlFBMessagePopup {
public:
  static constexpr const char* kMessage =
      "Will it be you or your friends \n going up the leaderboard? \nLogin to facebook and invite \n your friends to compete!";
  static TMorlFBRemainderPopup* create() { return new TMorlFBRemainderPopup(); }

protected:
  TMorlFBRemainderPopup() : TMorlFBMessagePopup(POPUP_SOCIAL_LOGIN_REMINDER, kMessage, 33, "Login", true) {}
};

class TMorlFBErrorPopup : public TMorlFBMessagePopup {
public:
  static constexpr const char* kMessage =
      "Looks like you have denied \nfacebook publish permissions.\n Login to facebook and grant permissions \nto enable "
      "social features";
  static TMorlFBErrorPopup* create() { return new TMorlFBErrorPopup(); }

protected:
  TMorlFBErrorPopup() : TMorlFBMessagePopup(POPUP_SOCIAL_PERMISSION_ERROR, kMessage, 30, "OK", false) {}
};

class TMorlFBNotInstallErrorPopup : public TMorlFBMessagePopup {
public:
  static constexpr const char* kMessage = "Please install Facebook app and \nlogin to enable social sharing";
  static TMorlFBNotInstallErrorPopup* create() { return new TMorlFBNotInstallErrorPopup(); }

protected:
  TMorlFBNotInstallErrorPopup() : TMorlFBMessagePopup(POPUP_SOCIAL_APP_NOT_FOUND, kMessage, 30, "OK", false) {}
};
