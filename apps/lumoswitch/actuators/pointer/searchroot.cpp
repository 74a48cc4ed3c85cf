#include "actuators/pointer/searchroot.h"

#include "core/log.h"

using platform::ControlType;
using platform::UiAutomation;
using platform::UiElement;

namespace {

constexpr char desktopWindowName[] = "Program Manager";
constexpr char desktopIconsId[] = "1";
constexpr int finnish = 1035;

void note(const char *step)
{
    log("debug", "ObjectFinder::findFocus", "%s", step);
}

std::optional<UiElement> findAmong(const std::vector<UiElement> &elements, ControlType type,
                                   std::string UiElement::*property, const char *value)
{
    for (const UiElement &element : elements) {
        if (element.type == type && element.*property == value)
            return element;
        // The desktop's own window is the last one worth searching.
        if (element.name == desktopWindowName)
            break;
    }
    return std::nullopt;
}

std::optional<UiElement> contextMenuAround(UiAutomation &automation,
                                           const std::optional<UiElement> &element)
{
    if (!element || element->type != ControlType::MenuItem)
        return std::nullopt;
    const std::optional<UiElement> parent = automation.parentOf(*element);
    return parent && parent->type == ControlType::Menu ? parent : std::nullopt;
}

std::optional<UiElement> desktopIcons(UiAutomation &automation)
{
    const auto iconsAmong = [](const std::vector<UiElement> &elements) {
        return findAmong(elements, ControlType::List, &UiElement::automationId, desktopIconsId);
    };
    const std::vector<UiElement> windows = automation.topLevelElements();
    if (std::optional<UiElement> icons = iconsAmong(windows))
        return icons;
    const std::optional<UiElement> desktop =
        findAmong(windows, ControlType::Pane, &UiElement::name, desktopWindowName);
    return desktop ? iconsAmong(automation.childrenOf(*desktop)) : std::nullopt;
}

std::optional<UiElement> elementInView(UiAutomation &automation,
                                       const std::optional<UiElement> &previousRoot)
{
    note("Starting to find focus");
    std::optional<UiElement> foreground = automation.foregroundElement();
    note("Finding current focus");

    if (std::optional<UiElement> menu = contextMenuAround(automation, previousRoot)) {
        note("found desktop context menu");
        return menu;
    }
    if (std::optional<UiElement> keyboard =
            findAmong(automation.topLevelElements(), ControlType::Window, &UiElement::automationId,
                      onScreenKeyboardId)) {
        note("found on-screen keyboard");
        return keyboard;
    }
    if (!foreground || !foreground->isMinimized)
        return foreground;

    std::optional<UiElement> icons = desktopIcons(automation);
    note(icons ? "window is minimized, showing desktop instead"
               : "window is minimized, desktop not found");
    return icons;
}

/// While the start menu is open, it is its search pane that is in the foreground.
std::optional<UiElement> startMenuBehind(UiAutomation &automation, const UiElement &element)
{
    const bool inFinnish = automation.shellLanguage() == finnish;
    if (element.type != ControlType::Window || element.name != (inFinnish ? "Haku" : "Search"))
        return std::nullopt;
    return findAmong(automation.topLevelElements(), ControlType::Window, &UiElement::name,
                     inFinnish ? "Aloitus" : "Start");
}

} // namespace

std::optional<UiElement> chooseSearchRoot(UiAutomation &automation,
                                          const std::optional<UiElement> &previousRoot)
{
    std::optional<UiElement> root = elementInView(automation, previousRoot);
    if (!root)
        return std::nullopt;
    if (std::optional<UiElement> startMenu = startMenuBehind(automation, *root)) {
        note("found start menu");
        root = std::move(startMenu);
    }
    note("Focus found");
    return root;
}
