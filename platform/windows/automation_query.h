#pragma once

#include "platform/ui_automation.h"
#include "platform/windows/com_object.h"

#include <uiautomationclient.h>

#include <initializer_list>

namespace platform {

/// A request to fetch these properties together with an element; null on failure.
ComPtr<IUIAutomationCacheRequest> cacheRequest(IUIAutomation &automation,
                                               std::initializer_list<PROPERTYID> properties);

/// The condition of UiAutomation::findAll(), whose steps it reports and whose errors it words.
Result<ComPtr<IUIAutomationCondition>> clickableCondition(IUIAutomation &automation,
                                                          const std::vector<WantedControl> &wanted,
                                                          const UiAutomation::StepReport &report);

} // namespace platform
