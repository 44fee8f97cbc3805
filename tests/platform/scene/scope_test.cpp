#include "platform/scene/scope.h"

#include <gtest/gtest.h>

namespace zelmora::test {
namespace {

using platform::Scope;

struct Socket {
  int Id = 0;
};

struct Reader {
  void Init(Socket* socket) { Seen = socket; }
  Socket* Seen = nullptr;
};

// What an owner makes during the start-up is offered from the first moment, and found once it is there.
TEST(Scopes, AServiceBoundFromItsOwnerIsAbsentUntilTheOwnerMakesIt) {
  std::unique_ptr<Socket> owned;
  Scope application;
  application.BindFrom<Socket>([&owned] { return owned.get(); });
  Scope scene(&application);

  EXPECT_EQ(scene.Find<Socket>(), nullptr);
  EXPECT_THROW(scene.Get<Socket>(), std::logic_error);
  EXPECT_EQ(scene.Make<Reader>().Seen, nullptr);

  owned = std::make_unique<Socket>(Socket{7});
  EXPECT_EQ(&scene.Get<Socket>(), owned.get());
  EXPECT_EQ(scene.Make<Reader>().Seen, owned.get());
  EXPECT_EQ(scene.Share<Socket>()->Id, 7);
}

}  // namespace
}  // namespace zelmora::test
