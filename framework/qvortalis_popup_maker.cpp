/*
 * Keeps one replaceable maker function and asks it for each popup, answering null while none is
 * set.
 */
#include "framework/qvortalis_popup_maker.h"

#include <utility>

namespace {

QvortalisPopupMaker& makerInPlace() {
  static QvortalisPopupMaker maker;
  return maker;
}

}  // namespace

void setPopupMaker(QvortalisPopupMaker maker) { makerInPlace() = std::move(maker); }

QvortalisPopupBase* makePopup(enumPopupTypes type) { return makerInPlace() ? makerInPlace()(type) : nullptr; }
