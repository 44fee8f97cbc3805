/*
 * Walks the app at random from a seed: a round draws the player's purse, starts at the menu and
 * gives 250 inputs with a drawn pause after each, spoiling a request before about one in 25. The
 * draws come from the base fixture's dice, so a seed fixes their sequence. The test has no
 * expectation of its own; it fails when the way home cannot be found or the teardown has
 * complaints.
 */
#include <array>

#include "soak_journey.h"

namespace zelmora::test {
namespace {

constexpr int InputsPerSeed = 250;

/// Taps, drags, presses back and types at random while the servers fail at random.
class Monkey : public SoakJourney {
 protected:
  void GiveAnInput() {
    // The bounds add up: 70 in 100 tap a control, 8 tap a bare point, 8 drag, 7 go back and the
    // last 7 type.
    const int kind = Below(100);
    if (kind < 70) return TapAnyControl();
    if (kind < 78) return TapAt(AnyPoint());
    if (kind < 86) return DragAnywhere();
    if (kind < 93) return PressBack();
    Type(AnyOf(std::array{u"NOWRUZ"_s, u"bot-1"_s, u"09121234567"_s, u"۱۲۳۴۵"_s, u"سلام 🂡😀"_s, u"{0}%1\\\"/../?#"_s,
                          u"<img src=x>"_s, u"   "_s, QString(80, u'W')}));
    if (OneIn(3)) PressKey(Qt::Key_Return);
  }

  void SpoilTheNextRequest() {
    using standin::Fault;
    Server().Inject("", AnyOf(std::array{Fault::Status(500), Fault::Error("Refused"), Fault::Body("null"),
                                         Fault::Body("{}"), Fault::Body("[1,"), Fault::Delay(3s), Fault::Silence(),
                                         Fault::Cut(), Fault::LostAnswer()}));
  }

 private:
  QPointF AnyPoint() { return QPoint{Below(Phone.width()), Below(Phone.height())}; }

  void DragAnywhere() {
    const auto controls = Controls();
    // With no control to be had the drag starts at a bare point, as drawing from an empty list
    // would divide by zero.
    const QPointF from = controls.empty() ? AnyPoint() : PointOf(AnyOf(controls));
    Drag(from, AnyPoint(), 100ms);
  }
};

TEST_P(Monkey, LeavesAWayHome) {
  Player().Coins = AnyOf(std::array{0, 1000, 50'000});
  Player().Xp = AnyOf(std::array{0, 5000});
  Rooms().Script().HandPerMatch = 1;
  Server().Content()["Races"] = standin::GameContent()["Races"];
  StartToMenu();

  for (int input = 0; input < InputsPerSeed; ++input) {
    if (OneIn(25)) SpoilTheNextRequest();
    GiveAnInput();
    Advance(AnyOf(std::array{0ms, 40ms, 150ms, 400ms, 700ms}));
  }
  FindTheWayHome();
}
// By default 500 / 250 = 2 seeds; a remainder is dropped, so 600 inputs are still 2.
INSTANTIATE_TEST_SUITE_P(Soak, Monkey, testing::ValuesIn(Seeds(RoundSetting("SOAK_INPUTS", 500) / InputsPerSeed)),
                         SoakJourney::NameOfSeed);

}  // namespace
}  // namespace zelmora::test
