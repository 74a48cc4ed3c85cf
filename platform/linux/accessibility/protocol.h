#pragma once

#include "platform/linux/accessibility/bus.h"
#include "platform/ui_automation.h"

#include <atspi/atspi-constants.h>

/// The calls of AT-SPI 2 and the meaning of their answers.
namespace platform::atspi {

inline const Reference registry{ATSPI_DBUS_NAME_REGISTRY, ATSPI_DBUS_PATH_ROOT};

inline Bus::Method accessibleProperty(const char *name)
{
    return {DBUS_INTERFACE_PROPERTIES, "Get", {ATSPI_DBUS_INTERFACE_ACCESSIBLE, name}};
}

inline const Bus::Method getName = accessibleProperty("Name");
inline const Bus::Method getParent = accessibleProperty("Parent");
inline const Bus::Method getChildren{ATSPI_DBUS_INTERFACE_ACCESSIBLE, "GetChildren"};
inline const Bus::Method getRole{ATSPI_DBUS_INTERFACE_ACCESSIBLE, "GetRole"};
inline const Bus::Method getState{ATSPI_DBUS_INTERFACE_ACCESSIBLE, "GetState"};
inline const Bus::Method getExtents{
    ATSPI_DBUS_INTERFACE_COMPONENT, "GetExtents", {std::uint32_t(ATSPI_COORD_TYPE_SCREEN)}};

inline bool hasState(const Answer &states, AtspiStateType state)
{
    return states.number(state / 32) >> state % 32 & 1;
}

inline ControlType controlTypeOf(std::int64_t role)
{
    switch (role) {
    case ATSPI_ROLE_PUSH_BUTTON:
    case ATSPI_ROLE_TOGGLE_BUTTON:
    case ATSPI_ROLE_COMBO_BOX:
        return ControlType::Button;
    case ATSPI_ROLE_CHECK_BOX:
        return ControlType::CheckBox;
    case ATSPI_ROLE_ENTRY:
    case ATSPI_ROLE_PASSWORD_TEXT:
    case ATSPI_ROLE_TEXT:
        return ControlType::Edit;
    case ATSPI_ROLE_LINK:
        return ControlType::Hyperlink;
    case ATSPI_ROLE_ICON:
    case ATSPI_ROLE_LIST_ITEM:
    case ATSPI_ROLE_TABLE_CELL:
        return ControlType::ListItem;
    case ATSPI_ROLE_LIST:
    case ATSPI_ROLE_LIST_BOX:
        return ControlType::List;
    case ATSPI_ROLE_POPUP_MENU:
        return ControlType::Menu;
    case ATSPI_ROLE_CHECK_MENU_ITEM:
    case ATSPI_ROLE_MENU: // the entry that opens one
    case ATSPI_ROLE_MENU_ITEM:
    case ATSPI_ROLE_RADIO_MENU_ITEM:
        return ControlType::MenuItem;
    case ATSPI_ROLE_RADIO_BUTTON:
        return ControlType::RadioButton;
    case ATSPI_ROLE_SLIDER:
        return ControlType::Slider;
    case ATSPI_ROLE_SPIN_BUTTON:
        return ControlType::Spinner;
    case ATSPI_ROLE_PAGE_TAB:
        return ControlType::TabItem;
    case ATSPI_ROLE_TREE_ITEM:
        return ControlType::TreeItem;
    case ATSPI_ROLE_SCROLL_BAR:
        return ControlType::Thumb;
    case ATSPI_ROLE_DIALOG:
    case ATSPI_ROLE_FRAME:
    case ATSPI_ROLE_WINDOW:
        return ControlType::Window;
    default:
        return ControlType::Other;
    }
}

} // namespace platform::atspi
