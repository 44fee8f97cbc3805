/*
 * Passes the stored key's translation to the callback, both when the key is set and on each later
 * Refresh.
 */
#include "ui/text/localized_text_setter.h"

#include "localization/game_localization.h"
#include "platform/text/format.h"

namespace zelmora::ui {

void LocalizedTextSetter::SetKey(QString key) {
  _key = std::move(key);
  Refresh();
}

void LocalizedTextSetter::Refresh() const {
  if (!IsBlank(_key)) _show(localization::GameLocalization::Translate(_key));
}

}  // namespace zelmora::ui
