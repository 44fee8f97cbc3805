/*
 * Shows the player's name beside an input field with edit and submit buttons. Its services arrive
 * through Init rather than the constructor, so nothing that uses them can run until the injection
 * has taken place. The rename itself is split over coroutines, which may suspend between the press
 * and the answer.
 */
#pragma once

#include <QQuickItem>

#include "backend/api/client_api_service.h"
#include "session/store/init_data_store.h"
#include "ui/avatars/avatar_view.h"
#include "ui/blocker/touch_block.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/input/custom_input_field.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::social {

/// The player's display name, which may be changed three times in an account's life.
class UserInfoProfile : public core::CommonUIBehaviour {
  Q_OBJECT
  QML_ELEMENT
  ZELMORA_REFERENCE(zelmora::ui::AvatarView, avatarView)
  ZELMORA_REFERENCE(zelmora::ui::CustomInputField, inputField)
  /// Shows the current name while the input is empty.
  ZELMORA_REFERENCE(zelmora::ui::CustomText, placeHolderNameText)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, editButton)
  ZELMORA_REFERENCE(zelmora::ui::CustomButton, submitButton)
  ZELMORA_REFERENCE(zelmora::ui::CustomText, editNameRemainingTime)

 public:
  static constexpr int MaxEditNameCount = 3;
  static constexpr int MaxNameLength = 20;

  /// Shows the stored name, at rest.
  void OnShow();

 private:
  void Init(session::InitDataStore& initData, ui::ITouchBlock& touchBlock, ui::IDialogManager& dialogManager,
            backend::ClientApiService& api);
  void Awake() override;
  [[nodiscard]] int RemainingChanges() const;
  void SetEditMode(bool editing);
  void SetRemainingTimeText();
  void EditNameClicked();
  Task<> UpdateUsername();
  // The name is taken by value, so the coroutine's frame keeps its own copy while suspended; a
  // reference could outlive the caller's string.
  Task<> SendName(QString name, CancellationToken cancel);
  void GiveUp(const QString& messageKey, ui::DialogShow placement);

  // Constructed before the pointers below, whose null initialisers run after it; a value stored in
  // them during this construction would be overwritten.
  Injection _injection{this, &UserInfoProfile::Init};
  session::InitDataStore* _initData = nullptr;
  ui::ITouchBlock* _touchBlock = nullptr;
  ui::IDialogManager* _dialogManager = nullptr;
  backend::ClientApiService* _clientApiService = nullptr;
};

}  // namespace zelmora::social
