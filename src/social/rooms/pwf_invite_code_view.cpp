#include "social/rooms/pwf_invite_code_view.h"

#include <QTextBoundaryFinder>

#include "social/page/typed_code.h"

namespace zelmora::social {

void PwfInviteCodeView::Awake() {
  _invisibleInputField->SetCharacterLimit(static_cast<int>(_codeTexts.size()));
  _invisibleInputField->ValueChanged.Subscribe(this, &PwfInviteCodeView::PutCodeInCodeTexts);
}

QString PwfInviteCodeView::GetCode() const {
  return WithAsciiDigits(_invisibleInputField->Text());
}

// A box holds one character as the player sees it: an emoji is two units of UTF-16, or more, and never fills two boxes.
void PwfInviteCodeView::PutCodeInCodeTexts(const QString& code) {
  QStringList characters;
  QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, code);
  for (qsizetype start = 0, end = boundaries.toNextBoundary(); end > start;
       start = end, end = boundaries.toNextBoundary()) {
    characters.append(code.sliced(start, end - start));
  }
  OnCodeChanged.Dispatch(characters.size() == _codeTexts.size());
  for (qsizetype index = 0; auto* box : std::as_const(_codeTexts)) box->SetText(characters.value(index++));
}

}  // namespace zelmora::social
