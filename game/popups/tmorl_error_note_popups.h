#pragma once
// The three error notes: a black message and a red "OK" button at (0.5, 0.2) that closes the note.
//
//   TMorlGameCenterErrorPopup  POPUP_GAME_SERVICES_ERROR  "Play Services Error!"
//   TMorlNetworkErrorPopup     POPUP_NETWORK_ERROR        "Network Error"  (no network for the
//                                                         social button or the leaderboard)
//   TMorlMailError             POPUP_MAIL_ERROR           "Error!"
// Main thread only.

#include "framework/qvortalis_popup_base.h"

namespace engine {
class Label;
}

class TMorlErrorNotePopup : public QvortalisPopupBase {
public:
  static constexpr const char* kOkText = "OK";
  static constexpr int kOkLabelSize = 35;

  void addUIDetails() override;
  bool okBtnAction(QvortalisCustomButton* button);
  engine::Label* getMessageLabel() const { return message_; }
  QvortalisCustomButton* getOkButton() const { return okButton_; }

protected:
  struct Note {
    enumPopupTypes type;
    const char* message;
    float size;
    float fx;
    float fy;
  };
  explicit TMorlErrorNotePopup(const Note& note);

private:
  Note note_;
  engine::Label* message_ = nullptr;           // a child
  QvortalisCustomButton* okButton_ = nullptr;  // a child
};

class TMorlGameCenterErrorPopup final : public TMorlErrorNotePopup {
public:
  static constexpr const char* kMessage =
      " Connection failure!\nThe requested operation could not be completed.\n Please check your network and \nlogin "
      "settings.";
  static TMorlGameCenterErrorPopup* create() { return new TMorlGameCenterErrorPopup(); }

private:
  TMorlGameCenterErrorPopup() : TMorlErrorNotePopup({POPUP_GAME_SERVICES_ERROR, kMessage, 30, 0.5f, 0.5f}) {}
};

class TMorlNetworkErrorPopup final : public TMorlErrorNotePopup {
public:
  static constexpr const char* kMessage = "Please check your network settings and \n try again.";
  static TMorlNetworkErrorPopup* create() { return new TMorlNetworkErrorPopup(); }

private:
  TMorlNetworkErrorPopup() : TMorlErrorNotePopup({POPUP_NETWORK_ERROR, kMessage, 33, 0.5f, 0.45f}) {}
};

class TMorlMailError final : public TMorlErrorNotePopup {
public:
  static constexpr const char* kMessage = "No mail account setup on device \n Please setup mail \n and try again.";
  static TMorlMailError* create() { return new TMorlMailError(); }

private:
  TMorlMailError() : TMorlErrorNotePopup({POPUP_MAIL_ERROR, kMessage, 33, 0.5f, 0.45f}) {}
};
