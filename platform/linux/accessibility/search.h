#pragma once

#include "platform/linux/accessibility/bus.h"
#include "platform/ui_automation.h"

namespace platform::atspi {

/// Walks the tree at `root`, as UiAutomation::findAll describes. Not every toolkit can evaluate a
/// query, so each element is asked, many at a time.
Result<std::vector<FoundControl>> search(Bus &bus, const Reference &root,
                                         const std::vector<WantedControl> &wanted);

} // namespace platform::atspi
