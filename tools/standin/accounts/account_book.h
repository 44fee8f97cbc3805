#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "standin/accounts/account.h"

namespace zelmora::standin {

enum class TokenKind { GameCenter, Session };

/// All accounts, of people and of bots. A reference to one stays good for as long as the server runs.
///
/// A user id follows from the device id and a token names its user, so a client finds its way back in, to a fresh
/// account of the same id, after the stand-in has been restarted. Tokens are therefore no secrets from anybody who
/// reads this code, which is one reason why the stand-in listens on loopback only.
class AccountBook {
 public:
  explicit AccountBook(const GameContent& content);

  /// The account of a device, made at its first use.
  Account& ForDevice(const std::string& deviceId);
  void BindDevice(const std::string& deviceId, const Account& account) { _userIdsByDevice[deviceId] = account.Id; }
  /// Another person, who need never sign in, with the face that fits the name.
  Account& AddPerson(const std::string& name);
  /// The avatar of a name, in either of its spellings: the face of that person of the cast, which nobody else of the
  /// cast wears and a bot wears as well. A name that the cast does not know gets any of their faces, always the same
  /// for the same name. Nobody of the cast wears a new account's face.
  int FaceFor(const std::string& name) const;
  /// Gives every bot of the cast its name in English (0) or in Persian (1).
  void SpellTheCast(std::size_t spelling);

  Account* Find(const std::string& userId);
  /// Throws `Refusal` when there is no such user.
  Account& Get(const std::string& userId);
  std::vector<Account*> Where(const std::function<bool(const Account&)>& condition);
  /// The first person who showed a good token. Throws `std::out_of_range` before anybody has.
  Account& FirstPerson();

  static std::string TokenOf(TokenKind kind, const Account& account);
  /// None for a token that is malformed or revoked.
  Account* Authenticate(TokenKind kind, const std::string& token);

  /// Prepares each new person's account, for example `OnCreated = [](Account& user) { user.Coins = 0; }`.
  std::function<void(Account&)> OnCreated;
  /// When set, each sign-in spells the cast's bots in the language that it asks for. Journeys spell them themselves.
  bool SpellsTheCastAsSpoken = false;

 private:
  Account& Create(const std::string& userId);

  const GameContent& _content;
  std::map<std::string, Account> _accounts;
  std::map<std::string, std::string> _userIdsByDevice;
  Account* _firstPerson = nullptr;
};

}  // namespace zelmora::standin
