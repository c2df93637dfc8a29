#pragma once
// The text labels of a button: the part the image button and the check button share.
//
// A button's labels are numbered from 1 in its interface (label number n is key n - 1) and each
// new label takes the next number. Every label is made by the game manager's label factory, added
// to the button at z 10 at its centre, and may shrink with the button's pressed look (its state
// animation: 0.8 pressed, 1.0 normal). Operations on a number without a label do nothing.
//
// The set belongs to one button node (its owner), which adds and keeps the labels as children;
// the set also holds a reference to each for as long as it lives. Main thread only.

#include <map>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/label.h"

class QvortalisButtonLabels {
public:
  static constexpr int kLabelZ = 10;
  static constexpr float kPressedScale = 0.8f;

  explicit QvortalisButtonLabels(engine::Node* owner) : owner_(owner) {}
  QvortalisButtonLabels(const QvortalisButtonLabels&) = delete;
  QvortalisButtonLabels& operator=(const QvortalisButtonLabels&) = delete;
  ~QvortalisButtonLabels();

  // 0xRRGGBB values as opaque colours (the game manager's hex conversion).
  static std::vector<engine::Color4B> opaqueColors(const std::vector<unsigned>& colors);
  // One label per text, with the font name ("" = the factory's default font), size in points and
  // colour of the same index. Texts without all three are skipped (and logged).
  void add(const std::vector<std::string>& texts, const std::vector<std::string>& fontNames,
           const std::vector<int>& sizes, const std::vector<engine::Color4B>& colors);

  int count() const { return static_cast<int>(labels_.size()); }
  engine::Label* get(int number) const;  // null when there is no such label
  void updateString(int number, const std::string& text);
  void setScale(int number, float scale);
  void setAnchorPoint(int number, engine::Vec2 anchor);
  // At (owner width x relative.x, owner height x relative.y).
  void setPosition(engine::Vec2 relative, int number);
  void hide(int number);
  // The text colour becomes 0xRRGGBB, keeping its alpha.
  void setColor(unsigned rgb, int number);
  void addStateAnimation(int number);
  bool hasStateAnimation(int number) const;
  // Labels with a state animation go to 0.8 / back to 1.0.
  void applyPressedLook();
  void applyNormalLook();
  void clear();

private:
  engine::Node* owner_;  // not owned: the button
  std::map<int, engine::RefPtr<engine::Label>> labels_;
  std::map<int, bool> stateAnimation_;
};
