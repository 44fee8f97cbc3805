#include "table/cards/pile.h"

#include "platform/random/random.h"

namespace zelmora::table {

// `count` must be above zero; `RandomCard` returns early when it has no candidates.
std::size_t Pile::Pick(std::size_t count) {
  return static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(count)));
}

}  // namespace zelmora::table
