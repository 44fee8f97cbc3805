/*
 * Turns a dialog type into a template name and instantiates it as a Dialog.
 */
#include "ui/dialogs/dialog_factory.h"

#include "platform/scene/stage.h"

namespace zelmora::ui {

Dialog* DialogFactory::Create(DialogType type) {
  return Instantiate<Dialog>(EnumName(type) + u"Window"_s, Stage::Current().Layer(DrawOrder::Dialogs));
}

}  // namespace zelmora::ui
