#pragma once

#include <gmock/gmock.h>

#include "session/wallet/wallet.h"
#include "standin/shop/shop.h"
#include "support/journey/menu_steps.h"
#include "ui/currency/counter_hosts.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/message_box_dialog.h"

namespace zelmora::test {

using standin::Fault;

/// A new player, with 1000 coins and 50 chips, and the steps that the shop's journeys share.
class ShopJourney : public Journey {
 public:
  static constexpr int StartingCoins = 1000;

  void StartInShop() {
    StartAtHome(*this);
    Tap(u"Footer/ShopTab"_s);
    WaitFor(u"Package201"_s);
  }

  /// Scrolls the list that holds the item until the item is in its middle.
  void ScrollTo(const QString& path) {
    QQuickItem* item = WaitFor(path);
    Advance(400ms);
    QQuickItem* view = item;
    while (!view->inherits("QQuickFlickable")) view = view->parentItem();
    const double wanted = view->property("contentY").toDouble() +
                          view->mapFromItem(item, item->boundingRect().center()).y() - view->height() / 2;
    const double end = std::max(0.0, view->property("contentHeight").toDouble() - view->height());
    view->setProperty("contentY", std::clamp(wanted, 0.0, end));
  }

  /// Waits for a message box with that text, and presses its "OK".
  void Acknowledge(const QString& key, const FormatArgs& values = {}) {
    WaitForMessage(key, values);
    Tap(u"CloseButton"_s);
  }

  void WaitForMessage(const QString& key, const FormatArgs& values = {}) {
    const QString text = Translate(key, values);
    const auto isShown = [&] {
      const auto* box = Find<ui::MessageBoxDialog>();
      return box && box->IsShowing() && box->findChild<ui::CustomText*>(u"Message"_s)->Text() == text;
    };
    if (!AdvanceUntil(isShown, 30s))
      throw std::runtime_error((key + u" never showed over:\n"_s + TextOf()).toStdString());
  }

  /// Once the last coin has landed, the header, the wallet and the server all say the same.
  void ExpectCoins(int coins) {
    Advance(2500ms);
    EXPECT_EQ(Player().Coins, coins);
    EXPECT_EQ(Get<session::Wallet>().Balance(session::CurrencyType::Coin), coins);
    EXPECT_EQ(Get<ui::IMainMenuHeader>().CoinStatViewManager()->Value(), coins);
  }

  /// How many of the device's analytics events hold `text`.
  qsizetype Reported(const QString& text) {
    return Device().Log().Calls(DeviceService::GameAnalytics).filter(text).size();
  }
};

}  // namespace zelmora::test
