/*
 * Words the quit question from its show data and wires the two buttons; both close the dialog, but
 * Yes also runs the caller's request.
 */
#include "table/dialogs/quit_dialog.h"

#include "localization/localization_keys.h"

namespace zelmora::table {

Task<> QuitDialog::OnBeforeShow(ui::IBeforeShowData data) {
  co_await Dialog::OnBeforeShow(std::move(data));
  const auto& quit = RequireData<QuitDialogShowData>();
  if (quit.IsFriendlyMatch) {
    _bodyText->SetTextByKey(localization::LocalizationKeys::Dialog_Quit::PwfMessage);
  } else {
    // A LoseTrophy of 30 picks Message and 0 picks Message_Casual.
    const auto key = quit.LoseTrophy != 0 ? localization::LocalizationKeys::Dialog_Quit::Message
                                          : localization::LocalizationKeys::Dialog_Quit::Message_Casual;
    _bodyText->SetTextWithValueByKey(key, quit.LoseTrophy);
  }
  _yesButton->OnButtonClicked.Subscribe(this, &QuitDialog::Yes);
  _noButton->OnButtonClicked.Subscribe(this, &QuitDialog::No);
}

void QuitDialog::Yes() {
  // A copy, so that the callback stays usable whatever Close() does to the show data.
  const auto quit = RequireData<QuitDialogShowData>().OnQuitRequested;
  Close();
  if (quit) quit();
}

}  // namespace zelmora::table
