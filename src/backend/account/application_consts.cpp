#include "backend/account/application_consts.h"

#include <QRegularExpression>

#include "platform/vocabulary.h"

namespace zelmora::backend::ApplicationConsts {

bool IsEmailValid(const QString& email) {
  static const QRegularExpression emailReg(uR"(^[a-zA-Z0-9_.+-]+@[a-zA-Z0-9-]+\.[a-zA-Z0-9-.]+$)"_s);
  return emailReg.match(email).hasMatch();
}

bool IsPhoneNumberValid(const QString& phoneNumber) {
  // With the Unicode option \d takes Persian digits too.
  static const QRegularExpression phoneRegex(uR"(^(?:0|98|\+98|\+980|0098|098|00980)?(9\d{9})$)"_s,
                                             QRegularExpression::UseUnicodePropertiesOption);
  return phoneRegex.match(phoneNumber).hasMatch();
}

}  // namespace zelmora::backend::ApplicationConsts
