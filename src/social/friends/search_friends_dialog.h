/*
 * Declares the friend search dialog, its show data and the services it works with. The services
 * arrive through Init, and the button handlers lead into the two server calls, Search and
 * AddFriend.
 */
#pragma once

#include <functional>

#include <QQuickItem>

#include "backend/api/client_api_service.h"
#include "session/store/init_data_store.h"
#include "social/friends/pwf_friend_item.h"
#include "ui/blocker/touch_block.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/input/custom_input_field.h"

namespace zelmora::social {

// Close looks for this type in the dialog's data; without it, or with an empty OnFinished, the
// dialog just closes.
struct SearchFriendShowData {
  /// Runs when the dialog closes, whether or not a friend was added.
  std::function<void()> OnFinished;
};

/// Finds one player by name or id, and adds them to the friends.
class SearchFriendsDialog : public ui::Dialog {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::CustomInputField, inputField)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, confirmButton)
  ZELMORA_REFERENCE(zelmora::social::PwfFriendItemInSearch, friendItem)
  ZELMORA_PROPERTY(int, minUsernameLenght, MinUsernameLenght, 1)

 public:
  [[nodiscard]] ui::DialogType GetDialogType() const override { return ui::DialogType::SearchFriends; }
  Task<> OnBeforeShow(ui::IBeforeShowData data) override;
  void Close() override;

 private:
  // Keeps only the addresses, so the four services must outlive the dialog.
  void Init(backend::ClientApiService& api, ui::ITouchBlock& touchBlock, session::InitDataStore& initData,
            ui::IDialogManager& dialogManager);
  void ConfirmButtonInteractable(const QString& text);
  Task<> ConfirmButtonClicked();
  // The text is taken by value because a coroutine goes on after its caller's string may be gone.
  Task<> Search(QString text, CancellationToken cancel);
  Task<> AddFriendClicked(QString userId);
  Task<> AddFriend(QString userId, CancellationToken cancel);
  void ShowError(const QString& key);

  Injection _injection{this, &SearchFriendsDialog::Init};
  // This and the pointers below are null until Init has run, and the handlers use them without a
  // test.
  backend::ClientApiService* _clientApiService = nullptr;
  ui::ITouchBlock* _touchBlock = nullptr;
  session::InitDataStore* _initData = nullptr;
  ui::IDialogManager* _dialogManager = nullptr;
};

}  // namespace zelmora::social
