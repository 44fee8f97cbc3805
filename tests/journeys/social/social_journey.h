#pragma once

#include "standin/accounts/game_center.h"
#include "standin/events/event_hub.h"
#include "standin/friends/friends.h"
#include "support/journey/journey.h"
#include "support/journey/menu_steps.h"
#include "ui/dialogs/message_box_dialog.h"
#include "ui/widgets/custom_button.h"

namespace zelmora::test {

/// A journey among friends, in English unless it says otherwise.
class SocialJourney : public Journey {
 public:
  SocialJourney() { Speak(Tongue::English); }

  /// Somebody else, at the lowest experience of a level.
  standin::Account& Person(const std::string& name, int level = 1) {
    auto& person = Server().Accounts().AddPerson(name);
    const auto& levels = Server().Content().Levels(standin::Ladder::Xp);
    person.Xp = standin::AsInt(levels.at(static_cast<std::size_t>(level - 1)).at("from_amount")) + 1;
    return person;
  }

  standin::Account& Friend(const std::string& name, int level = 1) {
    auto& person = Person(name, level);
    Player().Friends.insert(person.Id);
    return person;
  }

  /// The host opens a room for the player. Answers its code.
  QString InvitedBy(const standin::Account& host, int rounds = 3) {
    const auto code = Server().Friends().CreateRoom(host, rounds, {Player().Id});
    if (IsRunning()) Advance(100ms);
    return QString::fromStdString(code);
  }

  /// Taps, and lets what follows come to rest.
  void Press(const QString& path) {
    Tap(path);
    Advance(400ms);
  }

  void OpenFriendsPage(const QString& tab = {}) {
    if (!IsRunning()) StartAtHome(*this);
    Press(u"FriendsTab"_s);
    if (!tab.isEmpty()) Press(tab);
  }

  void OpenAccount() {
    if (!IsRunning()) StartAtHome(*this);
    Press(u"ProfileButton"_s);
    Press(u"AccountTab"_s);
  }

  /// Types over whatever the input holds.
  void Fill(const QString& input, const QString& text) {
    if (!Find(input)->property("editing").toBool()) Tap(input);
    PressKey(Qt::Key_End);
    for (auto left = Find(input)->property("text").toString().size(); left > 0; --left) PressKey(Qt::Key_Backspace);
    Type(text);
  }

  /// Expects the message box with this key's text, and closes it.
  void ExpectAlert(const QString& key) {
    Advance(300ms);
    ASSERT_NE(Find<ui::MessageBoxDialog>(), nullptr) << "No box says " << key.toStdString();
    EXPECT_EQ(TextOf(u"MessageArea"_s), Translate(key));
    Press(u"CloseButton"_s);
  }

  bool HasAlert() { return Find<ui::MessageBoxDialog>() != nullptr; }
  bool Reacts(const QString& button) { return WaitFor(button)->property("interactable").toBool(); }
  int Calls(std::string_view name) { return Server().Log().Count(name); }
  QString LastCode() { return QString::fromStdString(Server().GameCenter().Outbox().back().Code); }

  /// The texts of all items of a name, from the top of the screen down.
  QStringList Texts(const QString& path) {
    auto items = FindAll(path);
    std::ranges::sort(items, {}, [this](QQuickItem* item) { return PointOf(item).y(); });
    QStringList texts;
    for (const auto* item : items) texts.append(item->property("text").toString());
    return texts;
  }

  void TapFriend(const QString& name) {
    for (auto* label : FindAll(u"Friend/Name"_s)) {
      if (label->property("text") == name) Tap(label);
    }
    Advance(50ms);
  }

  void CancelBlocker() {
    Advance(5s);
    Press(u"TouchBlockCancel"_s);
  }
};

}  // namespace zelmora::test
