#include "backend/account/application_consts.h"
#include "backend/backend_test.h"
#include "standin/accounts/game_center.h"

namespace zelmora::backend {
namespace {

using records::RecoveryMethod;

TEST(Addresses, AreCheckedAgainstThePatternsOfTheGameCenter) {
  // One number in several spellings: bare, with 0, with +98 and with 0098. The last one mixes
  // Latin and Persian digits, so both kinds must count as digits.
  for (const auto* number : {u"9121234567", u"09121234567", u"+989121234567", u"009809121234567", u"09۱۲۱۲۳۴۵۶۷"}) {
    EXPECT_TRUE(ApplicationConsts::IsPhoneNumberValid(QString::fromUtf16(number)));
  }
  // Besides the empty text: nine digits where ten are needed, a start of 08 instead of 09, a
  // foreign country code, and one digit too many.
  for (const auto* number : {"", "912123456", "08121234567", "+19121234567", "091212345678"}) {
    EXPECT_FALSE(ApplicationConsts::IsPhoneNumberValid(QString::fromUtf8(number))) << number;
  }
  EXPECT_TRUE(ApplicationConsts::IsEmailValid(u"sara.k+hokm@my-mail.example"_s));
  for (const auto* email : {"", "sara@example", "sa ra@mail.example", "sara@mail.example,x"}) {
    EXPECT_FALSE(ApplicationConsts::IsEmailValid(QString::fromUtf8(email))) << email;
  }
}

class Account : public SignedInTest {
 protected:
  AuthServices& Auth() { return Api().Auth(); }
  // Takes the newest message, so call it right after the step that sends the code. The outbox must
  // not be empty.
  QString LastCode() { return QString::fromStdString(Server.GameCenter().Outbox().back().Code); }

  const QString Email = u"sara@mail.example"_s;
  const QString Phone = u"09121234567"_s;
};

TEST_F(Account, ALinkedEmailRecoversTheAccountOnAnotherDevice) {
  const auto userId = Session().userId;
  EXPECT_EQ(Await(Auth().LinkEmailAsync(Email)).value().resendLimitExpiresInMS, 60'000);
  EXPECT_EQ(Server.Log().Last("v2/auth/link-email").Http.Header("lang"), AuthServices::CurrentLanguage().toStdString());
  // A wrong email code gives false instead of throwing, and it does not use up the real code,
  // which still works on the next line.
  EXPECT_FALSE(Await(Auth().VerifyEmailAsync(u"wrong"_s)));
  EXPECT_TRUE(Await(Auth().VerifyEmailAsync(LastCode())));

  // A new device id with a forced login leads to a different account, so the recovery below has
  // something to switch back from.
  Auth().UUId = u"another-device"_s;
  ASSERT_TRUE(Login(true));
  ASSERT_NE(Session().userId, userId);

  EXPECT_EQ(Await(Auth().RequestRecoveryAsync(RecoveryMethod::Email, Email)).value().method, u"Email");
  const auto recovered = Await(Auth().RecoveryVerifyAsync(Email, RecoveryMethod::Email, LastCode(), Auth().UUId));
  EXPECT_EQ(recovered->userId, userId);
  // Recovery fills the record that the session already uses, so holders of that pointer see the
  // recovered account. The stored record is a different matter: it still has another user id
  // afterwards.
  EXPECT_EQ(recovered.get(), &Session());
  EXPECT_NE(Client->Stored.CurrentUserInfo()->userId, userId);
}

TEST_F(Account, AWrongPhoneCodeFailsAndAnyAcceptanceIsTrue) {
  Await(Auth().LinkPhoneNumberAsync(Phone));
  EXPECT_EQ(ErrorOf(Auth().VerifyPhoneNumberAsync(u"wrong"_s)).code, 400);
  EXPECT_TRUE(Await(Auth().VerifyPhoneNumberAsync(LastCode())));
  EXPECT_EQ(Server.Player().Phone, Phone.toStdString());

  // Even an empty body counts as success for a phone code, unlike for an email code, where the
  // next test expects false.
  Server.Inject("v2/auth/verify-phone", Fault::Body(""));
  EXPECT_TRUE(Await(Auth().VerifyPhoneNumberAsync(u"1"_s)));
}

TEST_F(Account, AnEmailCodeIsVerifiedByAnyAnswerButFalseOrNone) {
  // The verdict does not follow truthiness: 0 and {} verify the code. The literal false, null, an
  // empty body and unreadable text do not.
  const std::pair<const char*, bool> cases[] = {{"true", true},  {"{}", true}, {"0", true},   {"false", false},
                                                {"null", false}, {"", false},  {"<p>", false}};
  for (const auto& [answer, verified] : cases) {
    Server.Inject("v2/auth/verify-email", Fault::Body(answer));
    EXPECT_EQ(Await(Auth().VerifyEmailAsync(u"1"_s)), verified) << answer;
  }
}

TEST_F(Account, ABadAddressOrAMissingLoginSendsNothing) {
  // The addresses are swapped on purpose, a phone for the email calls and the reverse. The empty
  // log then shows that the check comes before any request.
  EXPECT_THROW(Await(Auth().LinkEmailAsync(Phone)), InvalidAddressError);
  EXPECT_THROW(Await(Auth().LinkPhoneNumberAsync(Email)), InvalidAddressError);
  EXPECT_THROW(Await(Auth().RequestRecoveryAsync(RecoveryMethod::Email, Phone)), InvalidAddressError);
  EXPECT_THROW(Await(Auth().RequestRecoveryAsync(RecoveryMethod::Phone, Email)), InvalidAddressError);
  EXPECT_THAT(Server.Log().Names(), testing::IsEmpty());

  // The new client has not signed in, so a well-formed address fails too, this time for want of a
  // login.
  Restart();
  EXPECT_THROW(Await(Auth().LinkEmailAsync(Email)), std::logic_error);
  EXPECT_THAT(Server.Log().Names(), testing::IsEmpty());
}

TEST_F(Account, ARefusalCarriesTheErrorBody) {
  // The text is built as status, detail, message. A missing detail leaves its place blank; when
  // the body cannot be read as an error, the raw body stands in for the detail and the reading
  // error for the message.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"detail":"taken","message":"In use"})", "409 - taken - In use"},
      {R"({"message":"In use"})", "409 -  - In use"},
      {R"({"detail":[1]})", R"(409 - {"detail":[1]} - detail: expected a text)"},
      {"Conflict", "409 - Conflict - invalid JSON: syntax error"},
  };
  for (const auto& [body, expected] : cases) {
    Server.Inject("v2/auth/recovery", Fault::Status(409, body));
    // The Telegram method takes an address that fits neither pattern, so the request goes out and
    // meets the 409.
    const auto error = ErrorOf(Auth().RequestRecoveryAsync(RecoveryMethod::Telegram, u"unchecked"_s));
    EXPECT_EQ(error.ToDetailedString().toStdString(), expected);
  }
}

TEST_F(Account, ARecoveryWithoutATokenOrABackendSessionKeepsThePresentAccount) {
  const auto* session = &Session();
  const auto verify = [&] { return ErrorOf(Auth().RecoveryVerifyAsync(Email, RecoveryMethod::Email, u"1"_s, u"d"_s)); };

  // An empty token is turned into a 400 of the client's own, although the server answered without
  // an error. In the second case the token is there, but the login at the other server fails with
  // 503.
  Server.Inject("v2/auth/recovery/verify", Fault::Body(R"({"userId":"u","loginToken":""})"));
  EXPECT_EQ(verify().ToDetailedString(), u"400 - recovery verify - invalid recovery request");

  Server.Inject("v2/auth/recovery/verify", Fault::Body(R"({"userId":"u","loginToken":"t"})"));
  Server.Inject("auth/login", Fault::Status(503));
  EXPECT_EQ(verify().name, u"http exception code 503");
  EXPECT_EQ(&Session(), session);
}

TEST_F(Account, APaymentNeedsAPageToPayOn) {
  const records::PaymentRequestParams params{Session().userId, Session().gameCenterToken, u"g"_s, u"app"_s, u"sku"_s};
  const auto granted = Await(Auth().RequestPaymentAsync(params));
  EXPECT_TRUE(granted.IsSuccess);
  EXPECT_EQ(granted.PaymentInfo.value().sku, u"sku");

  // An answer without a page address is reported through IsSuccess and Message, not by an
  // exception, so callers have to look at the result.
  Server.Inject("v2/payment/request", Fault::Body(R"({"paymentUrl":""})"));
  const auto refused = Await(Auth().RequestPaymentAsync(params));
  EXPECT_FALSE(refused.IsSuccess);
  EXPECT_EQ(refused.Message, u"Invalid request payment");
}

}  // namespace
}  // namespace zelmora::backend
