/*
 * Checks the order in which signals call their listeners, what happens when listeners change or
 * throw during a dispatch, and how a signal is reached by its hash. An Ear writes down what it
 * hears, so a test reads the calls and their order from one list.
 */
#include "core/signals/menu_signals.h"
#include "support/loop_test.h"
#include "support/warnings.h"

namespace zelmora::core {
namespace {

struct Ear : Owner {
  void Hear(int value) { Heard.push_back(value); }
  // The sign tells which of the two methods was called.
  void HearNegated(int value) { Heard.push_back(-value); }
  void Nod() { Heard.push_back(0); }

  std::vector<int> Heard;
};

class SignalTest : public test::LoopTest {
 protected:
  ASignal<int>& signal = SignalManager::Get<OnRequestAvatarUpdateSignal>();
  Ear ear;
};

TEST_F(SignalTest, AListenerAddedTwiceRunsTwiceAndIsRemovedFromTheEnd) {
  signal.AddListener(&ear, &Ear::Hear);
  signal.AddListener(&ear, &Ear::HearNegated);
  signal.AddListener(&ear, &Ear::Hear);
  SignalManager::Get<OnRequestAvatarUpdateSignal>().Dispatch(1);
  // The list is Hear, HearNegated, Hear. Removal takes the last Hear, so 2 is heard before -2;
  // taking the first would turn them round.
  signal.RemoveListener(&ear, &Ear::Hear);
  signal.Dispatch(2);
  EXPECT_THAT(ear.Heard, testing::ElementsAre(1, -1, 1, 2, -2));
}

TEST_F(SignalTest, AnAdditionDuringADispatchCountsFromTheNextButAnEndedListenerIsSkippedAtOnce) {
  auto doomed = std::make_unique<Ear>();
  Ear meddler;
  // The meddler is added first, so its changes strike listeners still waiting in the same
  // dispatch. Hear is gone before its turn and HearNegated has to wait, which leaves just -2 from
  // the second dispatch.
  signal.AddListener(&meddler, [&](int) {
    signal.RemoveListener(&ear, &Ear::Hear);
    signal.AddListener(&ear, &Ear::HearNegated);
    doomed.reset();
    signal.RemoveListeners(&meddler);
  });
  signal.AddListener(&ear, &Ear::Hear);
  signal.AddListener(doomed.get(), &Ear::Hear);
  signal.Dispatch(1);
  signal.Dispatch(2);
  EXPECT_THAT(ear.Heard, testing::ElementsAre(-2));
}

TEST_F(SignalTest, AFailingListenerIsLoggedAndTheOthersStillHear) {
  const test::ExpectedWarnings failure(u"broken"_s);
  signal.AddListener(&ear, [](int) { throw std::runtime_error("broken"); });
  signal.AddListener(&ear, &Ear::Hear);
  signal.Dispatch(1);
  EXPECT_THAT(ear.Heard, testing::ElementsAre(1));
  EXPECT_EQ(failure.Count(), 1);
}

TEST_F(SignalTest, OnlyASignalWithoutPayloadIsReachedByItsHash) {
  auto& plain = SignalManager::Get<OnPromotionUpdated>();
  // The second hash belongs to a signal with a payload and the third to none; listening to either
  // is accepted without effect.
  for (const QString& hash : {u"zelmora.core.OnPromotionUpdated"_s, signal.Hash(), u"nothing"_s}) {
    SignalManager::AddListenerToHash(hash, &ear, &Ear::Nod);
  }
  plain.Dispatch();
  signal.Dispatch(1);
  SignalManager::RemoveListenerFromHash(plain.Hash(), &ear, &Ear::Nod);
  plain.Dispatch();
  EXPECT_EQ(ear.Heard.size(), 1);
}

}  // namespace
}  // namespace zelmora::core
