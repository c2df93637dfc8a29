#pragma once
// One friend as a small widget: picture, first name and, on the score board, rank and score; on
// the invitation list a check mark instead of rank and score.
//
// The picture is the friend's own once it is there, the frame "avatar-generic" until then: a
// widget made while the download runs becomes the friend's delegate and shows the picture when
// it arrives. A widget reused for another friend (`reuseObject`) first drops its delegate on the
// old one, and so does its destructor, so a late picture never reaches a widget that has gone.
//
// Layout (content size 80 x 70, anchor in the middle; W = the check button's unscaled width):
// the check button at (-0.08 W, 35), scale 0.4; the picture at (0.4 W, 35), or at (0.2 W, 35) on
// the score board when the rank is empty; the name (size 15, white) under the picture, the score
// under the name; the rank (size 25, 0xDD2020, scale 0.85) at (0.3 W, 56).
//
// On the invitation list the owner popup tells which ids are selected (`isFriendSelected`) and is
// told of every tap on the mark (the tapped callback). Main thread only.

#include <functional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "framework/services/qvortalis_social_friend_detail.h"

namespace engine {
class Label;
class Sprite;
class Texture;
}  // namespace engine

class QvortalisCheckButton;

// What a widget on the invitation list asks its popup.
class TMorlFBFriendSelection {
public:
  virtual ~TMorlFBFriendSelection() = default;
  virtual bool isFriendSelected(const std::string& id) const = 0;
};

class TMorlFBFriendUI : public engine::Node {
public:
  static constexpr const char* kCheckBackground = "YesIconBg_Normal";
  static constexpr const char* kCheckBackgroundClicked = "YesIconBg_Click";
  static constexpr const char* kCheckMark = "YesIcon_Normal";
  static constexpr const char* kCheckMarkClicked = "YesIcon_Click";
  static constexpr const char* kGenericAvatar = "avatar-generic";
  static constexpr const char* kFont = "Boogaloo-Regular.otf";
  static constexpr engine::Size kContentSize{80, 70};

  using TappedCallback = std::function<void(const std::string& id)>;

  static TMorlFBFriendUI* getFBFriendUI(QvortalisSocialFriendDetail* friendDetail, int index, bool showScore);
  // The space one widget takes in a list.
  static engine::Size getUISize();

  void setTappedCallback(TappedCallback callback, const TMorlFBFriendSelection* owner);
  void checkForBtn();
  bool checkBtnAction(QvortalisCheckButton* button);
  void textureLoaded(engine::Texture* texture);
  void reuseObject(QvortalisSocialFriendDetail* friendDetail, int index);
  void removeTextureDelegate();
  // The friend's name up to its first space.
  std::string getName() const;
  static std::string firstName(const std::string& name);

  QvortalisSocialFriendDetail* getFriend() const { return friend_.get(); }
  QvortalisCheckButton* getCheckButton() const { return checkButton_; }
  engine::Sprite* getPicture() const { return picture_; }
  engine::Label* getNameLabel() const { return nameLabel_; }
  engine::Label* getRankLabel() const { return rankLabel_; }
  engine::Label* getScoreLabel() const { return scoreLabel_; }
  // The picture shows the friend's own texture (not the generic avatar).
  bool showsFriendPicture() const { return showsPicture_; }

protected:
  TMorlFBFriendUI(QvortalisSocialFriendDetail* friendDetail, int index, bool showScore);
  ~TMorlFBFriendUI() override;

private:
  void showPicture();
  void setRank(int index);
  float checkWidth() const;

  engine::RefPtr<QvortalisSocialFriendDetail> friend_;
  bool showScore_;
  QvortalisCheckButton* checkButton_ = nullptr;
  engine::Sprite* picture_ = nullptr;
  engine::Label* nameLabel_ = nullptr;
  engine::Label* rankLabel_ = nullptr;
  engine::Label* scoreLabel_ = nullptr;
  TappedCallback tapped_;
  const TMorlFBFriendSelection* owner_ = nullptr;
  bool showsPicture_ = false;
};
