#pragma once

#include "lumofw/audio/noise/features.h"

#include <vector>

namespace lumofw {

/// The indices of a cluster's frames.
using Cluster = std::vector<std::size_t>;

/// Ward's method: merges the closest two clusters until `count` are left. They come in the order
/// of their making, single frames first. Time and memory are quadratic in the number of frames.
std::vector<Cluster> wardClusters(const std::vector<Features> &frames, std::size_t count);

} // namespace lumofw
