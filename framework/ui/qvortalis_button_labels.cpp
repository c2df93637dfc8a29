/*
 * Keeps a button's labels in two maps under the same keys, one for the label references and one
 * for the flags that say which labels shrink on a press. Calls that name a label go through get,
 * which turns the public number into a key and gives null for an unknown one. The two look methods
 * walk the whole set instead.
 */
#include "framework/ui/qvortalis_button_labels.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/label.h"
#include "engine/scene/node.h"
#include "framework/qvortalis_game_manager.h"

QvortalisButtonLabels::~QvortalisButtonLabels() = default;

std::vector<engine::Color4B> QvortalisButtonLabels::opaqueColors(const std::vector<unsigned>& colors) {
  std::vector<engine::Color4B> opaque;
  opaque.reserve(colors.size());
  for (unsigned hex : colors) {
    engine::Color3B rgb = QvortalisGameManager::getInstance()->getColorByHex(hex);
    opaque.push_back({rgb.r, rgb.g, rgb.b, 255});
  }
  return opaque;
}

void QvortalisButtonLabels::add(const std::vector<std::string>& texts, const std::vector<std::string>& fontNames,
                                const std::vector<int>& sizes, const std::vector<engine::Color4B>& colors) {
  // The shortest list decides how many labels are made. Three texts with three fonts, two sizes
  // and three colours give two labels and one logged skip; surplus fonts, sizes or colours are
  // dropped without a log line.
  std::size_t complete = std::min({texts.size(), fontNames.size(), sizes.size(), colors.size()});
  if (complete < texts.size())
    engine::log("button labels: %zu of %zu texts lack a font, size or colour and are skipped",
                texts.size() - complete, texts.size());
  QvortalisGameManager* manager = QvortalisGameManager::getInstance();
  engine::Size size = owner_->getContentSize();
  for (std::size_t i = 0; i < complete; ++i) {
    float points = static_cast<float>(sizes[i]);
    engine::Label* label = fontNames[i].empty() ? manager->getLabel(texts[i], points, colors[i])
                                                : manager->getLabel(texts[i], fontNames[i], points, colors[i]);
    // The count is the next free key because labels leave the map only all together, in clear.
    // With two labels present the new one gets key 2, which callers know as number 3.
    int key = count();
    labels_[key] = label;
    stateAnimation_[key] = false;
    label->setPosition(size.width / 2, size.height / 2);
    owner_->addChild(label, kLabelZ);
  }
}

engine::Label* QvortalisButtonLabels::get(int number) const {
  auto it = labels_.find(number - 1);
  return it == labels_.end() ? nullptr : it->second.get();
}

void QvortalisButtonLabels::updateString(int number, const std::string& text) {
  if (engine::Label* label = get(number)) label->setString(text);
}

void QvortalisButtonLabels::setScale(int number, float scale) {
  if (engine::Label* label = get(number)) label->setScale(scale);
}

void QvortalisButtonLabels::setAnchorPoint(int number, engine::Vec2 anchor) {
  if (engine::Label* label = get(number)) label->setAnchorPoint(anchor);
}

void QvortalisButtonLabels::setPosition(engine::Vec2 relative, int number) {
  engine::Size size = owner_->getContentSize();
  // Placed once from the present owner size, so a later resize does not move the label. In a 200 x
  // 80 button, (0.5, 0.25) gives (100, 20).
  if (engine::Label* label = get(number)) label->setPosition(size.width * relative.x, size.height * relative.y);
}

void QvortalisButtonLabels::hide(int number) {
  // The label stays in the map, so the numbers of the others do not shift.
  if (engine::Label* label = get(number)) label->setVisible(false);
}

void QvortalisButtonLabels::setColor(unsigned rgb, int number) {
  engine::Label* label = get(number);
  if (!label) return;
  engine::Color3B color = QvortalisGameManager::getInstance()->getColorByHex(rgb);
  label->setTextColor({color.r, color.g, color.b, label->getTextColor().a});
}

void QvortalisButtonLabels::addStateAnimation(int number) {
  // The check keeps the flag map from gaining a key that has no label. The scale itself changes at
  // the next look.
  if (get(number)) stateAnimation_[number - 1] = true;
}

bool QvortalisButtonLabels::hasStateAnimation(int number) const {
  auto it = stateAnimation_.find(number - 1);
  return it != stateAnimation_.end() && it->second;
}

void QvortalisButtonLabels::applyPressedLook() {
  // The scale is set outright, not multiplied, so applying the look twice still gives 0.8.
  for (auto& [key, label] : labels_)
    if (stateAnimation_[key]) label->setScale(kPressedScale);
}

void QvortalisButtonLabels::applyNormalLook() {
  for (auto& [key, label] : labels_)
    if (stateAnimation_[key]) label->setScale(1.0f);
}

void QvortalisButtonLabels::clear() {
  // Drops this set's references without detaching the labels from the owner; numbering starts
  // again at 1.
  labels_.clear();
  stateAnimation_.clear();
}
