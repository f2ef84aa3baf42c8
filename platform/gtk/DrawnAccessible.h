// The ATK objects of the drawn controls: one GObject type per combination of ATK interfaces, since
// AT-SPI's bridge exports every interface an object's type has. All answer from their AccessibleArea
// by their address, and are defunct once it lets go of them.
//
//   role                       interfaces
//   label, image, header       component
//   push button, radio, link   component, action (one action)
//   progress bar               component, value
//   table                      component, table, selection (rows)
//   table cell                 component, action ("activate" its row), table cell
#pragma once

#include <atk/atk.h>

#include <cstdint>

#include "platform/gtk/AccessibleArea.h"
#include "platform/ui/AccessibleNode.h"

namespace platform::gtk {

// Which ATK states a state bit of a node stands for.
struct AtkStateMapping {
    std::uint32_t bit;
    AtkStateType state;
};
inline constexpr AtkStateMapping kAtkStateMappings[] = {
    {ui::kAccessibleShowing, ATK_STATE_VISIBLE},     {ui::kAccessibleShowing, ATK_STATE_SHOWING},
    {ui::kAccessibleEnabled, ATK_STATE_ENABLED},     {ui::kAccessibleEnabled, ATK_STATE_SENSITIVE},
    {ui::kAccessibleFocusable, ATK_STATE_FOCUSABLE}, {ui::kAccessibleFocused, ATK_STATE_FOCUSED},
    {ui::kAccessibleCheckable, ATK_STATE_CHECKABLE}, {ui::kAccessibleChecked, ATK_STATE_CHECKED},
    {ui::kAccessibleVisited, ATK_STATE_VISITED},
};

// A new object (one reference, the caller's) for a control of that role, a header or a cell.
AtkObject* NewDrawnAccessible(AccessibleArea& area, const DrawnAddress& address, ui::AccessibleRole role);
// The object no longer stands for anything: it says so (ATK_STATE_DEFUNCT) and answers nothing more.
void MakeDefunct(AtkObject* object);

}  // namespace platform::gtk
