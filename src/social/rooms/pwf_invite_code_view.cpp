#include "social/rooms/pwf_invite_code_view.h"

#include "social/page/typed_code.h"

namespace zelmora::social {

void PwfInviteCodeView::Awake() {
  _invisibleInputField->SetCharacterLimit(static_cast<int>(_codeTexts.size()));
  _invisibleInputField->ValueChanged.Subscribe(this, &PwfInviteCodeView::PutCodeInCodeTexts);
}

QString PwfInviteCodeView::GetCode() const {
  return WithAsciiDigits(_invisibleInputField->Text());
}

void PwfInviteCodeView::PutCodeInCodeTexts(const QString& code) {
  OnCodeChanged.Dispatch(code.size() == _codeTexts.size());
  for (qsizetype index = 0; auto* box : std::as_const(_codeTexts)) box->SetText(code.mid(index++, 1));
}

}  // namespace zelmora::social
