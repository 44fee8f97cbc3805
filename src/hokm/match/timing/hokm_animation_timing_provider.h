#pragma once

#include "table/timing/hokm_animation_timing_provider.h"

// The timings live beside the seat widget, which both games share.
namespace zelmora::hokm {

using table::HokmAnimationTimingProvider;
using table::Timing;

}  // namespace zelmora::hokm
