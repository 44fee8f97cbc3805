#include "social/rooms/pwf_invite_code_view.h"

#include "social/page/typed_code.h"

namespace zelmora::social {

void PwfInviteCodeView::Awake() {
  _invisibleInputField->SetCharacterLimit(GetInputLength(), ui::InputFilter::LimitUnit::Character);
  _invisibleInputField->ValueChanged.Subscribe(this, &PwfInviteCodeView::PutCodeInCodeTexts);
}

QString PwfInviteCodeView::GetCode() const {
  return WithAsciiDigits(_invisibleInputField->Text());
}

int PwfInviteCodeView::GetInputLength() const {
  return static_cast<int>(_codeTexts.size());
}

bool PwfInviteCodeView::FillsEveryBox(const QString& code) const {
  return ui::Characters(code).size() == GetInputLength();
}

// A box holds one character as the player sees it: an emoji is two units of UTF-16, or more, and never fills two boxes.
void PwfInviteCodeView::PutCodeInCodeTexts(const QString& code) {
  const QStringList characters = ui::Characters(code);
  OnCodeChanged.Dispatch(characters.size() == GetInputLength());
  for (qsizetype index = 0; auto* box : std::as_const(_codeTexts)) box->SetText(characters.value(index++));
}

}  // namespace zelmora::social
