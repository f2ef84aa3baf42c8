// The "accessible" line of a scenario: the main window's drawn controls as screen readers read them
// (role, name, states, action, value, table), with the names of its keyword box and suggestion list.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/AccessibleNode.h"

namespace scenario {

std::string AccessibleJson(const std::vector<platform::ui::AccessibleNode>& nodes,
                           const std::string& keywordName, const std::string& suggestionsName);

}  // namespace scenario
