#pragma once

#include "ui/input/custom_input_field.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::shop {

/// Lets `button` be pressed exactly while `input` holds some text.
inline void EnableWhileFilled(ui::CustomButton& button, ui::CustomInputField& input) {
  button.SetInteractable(!input.Text().isEmpty());
  input.ValueChanged.Subscribe(&button, [&button](const QString& text) { button.SetInteractable(!text.isEmpty()); });
}

}  // namespace zelmora::shop
