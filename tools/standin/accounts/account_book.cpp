/*
 * Keeps the accounts by user id and finds them by device, token or a condition. Ids, names and
 * tokens are worked out from SHA-256 digests, so the same device gets the same id after a restart,
 * and Authenticate can make an account again from its token alone. The constructor puts in the
 * bots; people come through ForDevice, AddPerson or Authenticate, which share Create. Callers get
 * references and pointers into _accounts, so that map must not move its elements.
 */
#include "standin/accounts/account_book.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QtEndian>

#include "standin/server/router.h"

namespace zelmora::standin {

namespace {

QByteArray Digest(const std::string& text) {
  return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha256);
}

// Seven digits, because players type user ids to find each other.
std::string UserIdFor(const std::string& deviceId) {
  // The first four bytes of the digest, brought into the range 1000000 to 9999999.
  return std::to_string(1'000'000 + qFromBigEndian<quint32>(Digest(deviceId).constData()) % 9'000'000);
}

// Follows from the id, so that it too outlives a restart. Without names to choose from, an account has none.
std::string NameFor(const std::string& userId, const JsonArray& names) {
  if (names.empty()) return {};
  const auto pick = qFromBigEndian<quint32>(Digest(userId).constData());
  // The end of the id helps to tell apart people with the same picked name: id 1234567 with the
  // name Sara gives Sara567.
  return AsText(names[pick % names.size()]) + QByteArray::fromStdString(userId).right(3).toStdString();
}

// The kind is part of the digested text, so a token of one kind does not match when checked as the
// other.
std::string MakeToken(TokenKind kind, const std::string& userId, int generation) {
  const auto claim = (kind == TokenKind::Session ? "session." : "center.") + userId + "." + std::to_string(generation);
  return claim + "." + Digest(claim).toHex().first(16).toStdString();
}

}  // namespace

AccountBook::AccountBook(const GameContent& content) : _content(content) {
  for (const auto& record : content["Bots"].as_array()) {
    const auto id = AsText(record.at("id"));
    // Bots skip Create, so OnCreated isn't called for them and they get none of the NewAccount
    // values.
    auto& bot = _accounts[id];
    bot.Id = id;
    bot.Name = AsText(record.at("name"));
    bot.Equipped.Avatar = AsInt(record.at("avatar"));
    bot.Coins = AsInt(record.at("coins"));
    bot.Xp = AsInt(record.at("exp"));
    bot.Trophy = AsInt(record.at("trophy"));
    bot.Wins = AsInt(record.at("wins"));
    bot.Loses = AsInt(record.at("loses"));
  }
}

Account& AccountBook::ForDevice(const std::string& deviceId) {
  const auto& userId = _userIdsByDevice.try_emplace(deviceId, UserIdFor(deviceId)).first->second;
  // A token may already have brought the account back before its device is seen. Create would
  // write the starting values over it, hence the look first.
  auto* account = Find(userId);
  return account ? *account : Create(userId);
}

Account& AccountBook::AddPerson(const std::string& name) {
  auto& account = ForDevice("device of " + name);
  account.Name = name;
  account.Equipped.Avatar = FaceFor(name);
  account.OwnedItems.insert(account.Equipped.Avatar);
  return account;
}

int AccountBook::FaceFor(const std::string& name) const {
  const auto texts = [](const JsonValue& list) {
    std::vector<std::string> all;
    for (const auto& one : list.as_array()) all.push_back(AsText(one));
    return all;
  };
  // Each person of the cast has the face at their own place in the list, so no two of them look alike.
  std::vector<int> faces;
  for (const auto& [_, group] : _content["Cast"].as_object()) {
    const auto& names = group.at("names").as_array();
    const auto& own = group.at("faces").as_array();
    for (std::size_t person = 0; person < names.size(); ++person) {
      const auto spellings = texts(names[person]);
      if (std::ranges::find(spellings, name) != spellings.end()) return AsInt(own.at(person));
    }
    for (const auto& one : own) faces.push_back(AsInt(one));
  }
  // Only a name outside the cast gets here. Its digest picks from the faces of all groups, the
  // same one each time.
  const auto pick = qFromBigEndian<quint32>(Digest(name).constData());
  return faces.at(pick % faces.size());
}

void AccountBook::SpellTheCast(std::size_t spelling) {
  for (const auto& [_, group] : _content["Cast"].as_object()) {
    for (const auto& names : group.at("names").as_array()) {
      const auto& spellings = names.as_array();
      const auto isCalled = [&spellings](const Account& bot) {
        // Matching any spelling lets the cast be switched back and forth, while people who carry
        // such a name keep it.
        return bot.IsBot() &&
               std::ranges::any_of(spellings, [&bot](const auto& name) { return AsText(name) == bot.Name; });
      };
      for (auto* bot : Where(isCalled)) bot->Name = AsText(spellings.at(spelling));
    }
  }
}

Account* AccountBook::Find(const std::string& userId) {
  const auto found = _accounts.find(userId);
  return found == _accounts.end() ? nullptr : &found->second;
}

Account& AccountBook::Get(const std::string& userId) {
  auto* account = Find(userId);
  if (!account) throw Refusal(404, "no such user");
  return *account;
}

std::vector<Account*> AccountBook::Where(const std::function<bool(const Account&)>& condition) {
  std::vector<Account*> found;
  for (auto& [id, account] : _accounts) {
    if (condition(account)) found.push_back(&account);
  }
  return found;
}

Account& AccountBook::FirstPerson() {
  // Authenticate sets it, so an account from AddPerson doesn't count until one of its tokens is
  // used.
  if (!_firstPerson) throw std::out_of_range("nobody has signed in yet");
  return *_firstPerson;
}

std::string AccountBook::TokenOf(TokenKind kind, const Account& account) {
  // Center tokens carry generation 0, so RevokeSession leaves them working.
  return MakeToken(kind, account.Id, kind == TokenKind::Session ? account.SessionGeneration : 0);
}

Account* AccountBook::Authenticate(TokenKind kind, const std::string& token) {
  const auto fields = QByteArray::fromStdString(token).split('.');
  const auto userId = fields.value(1).toStdString();
  const int generation = fields.value(2).toInt();
  // Missing fields read as empty or 0 and fail this comparison, so malformed tokens need no check
  // of their own.
  if (token != MakeToken(kind, userId, generation)) return nullptr;

  auto* account = Find(userId);
  if (!account) account = &Create(userId);
  if (kind == TokenKind::Session) {
    // At generation 2 a token of generation 1 is refused. After a restart the account begins at 0,
    // so a token of 1 is accepted and lifts it to 1, which shuts out the older ones again.
    if (generation < account->SessionGeneration) return nullptr;
    account->SessionGeneration = generation;
  }
  if (!_firstPerson) _firstPerson = account;
  return account;
}

Account& AccountBook::Create(const std::string& userId) {
  const auto& start = _content["NewAccount"];
  auto& account = _accounts[userId];
  account.Id = userId;
  account.Name = NameFor(userId, start.at("names").as_array());
  account.Coins = AsInt(start.at("coins"));
  account.Chips = AsInt(start.at("chips"));
  account.Xp = AsInt(start.at("exp"));
  account.Trophy = AsInt(start.at("trophy"));
  account.TutorialStep = AsInt(start.at("tutorial_step"));
  account.Equipped = {.Card = AsInt(start.at("card")), .Avatar = AsInt(start.at("avatar"))};
  account.OwnedItems = {account.Equipped.Card, account.Equipped.Avatar};
  for (const auto& segment : start.at("segments").as_array()) account.Segments.insert(AsText(segment));
  // The hook comes last, so it sees a complete account and its changes stay.
  if (OnCreated) OnCreated(account);
  return account;
}

}  // namespace zelmora::standin
