#pragma once

#include "platform/result.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

/// The control type identifiers of UI Automation, on every system.
enum class ControlType {
    Other = 0,
    Button = 50000,
    CheckBox = 50002,
    Edit = 50004,
    Hyperlink = 50005,
    ListItem = 50007,
    List = 50008,
    Menu = 50009,
    MenuItem = 50011,
    RadioButton = 50013,
    Slider = 50015,
    Spinner = 50016,
    TabItem = 50019,
    TreeItem = 50024,
    Thumb = 50027,
    Window = 50032,
    Pane = 50033,
};

/// In pixels of the virtual desktop.
struct Rect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A window or control of any program, as it was when it was looked up.
struct UiElement
{
    ControlType type = ControlType::Other;
    std::string name;
    std::string automationId;
    bool isMinimized = false;
    /// The backend's own reference. It stays usable with a later UiAutomation.
    std::shared_ptr<void> handle;
};

struct WantedControl
{
    ControlType type;
    bool onlyIfFocusable = false;
};

struct FoundControl
{
    /// Equal for two finds of one control; empty when it cannot be read.
    std::vector<std::int32_t> runtimeId;
    std::string name;
    Rect bounds;
};

/// The controls on the screen, as the system shows them to assistive programs. A program that does
/// not answer makes a call fail within two seconds.
class UiAutomation
{
public:
    /// Takes a line for the log.
    using StepReport = std::function<void(const char *step)>;

    virtual ~UiAutomation() = default;

    virtual std::optional<UiElement> foregroundElement() = 0;
    /// The desktop's children, among which the Windows shell keeps its own windows.
    virtual std::vector<UiElement> topLevelElements() = 0;
    virtual std::vector<UiElement> childrenOf(const UiElement &element) = 0;
    virtual std::optional<UiElement> parentOf(const UiElement &element) = 0;
    /// The Windows language identifier in which the shell names its windows; 0 elsewhere.
    virtual int shellLanguage() = 0;

    /// The enabled, on-screen controls of the wanted kinds at and below `root`, in document order.
    /// A backend that builds its query in steps reports each one ("Got cacheRequest"). The error's
    /// text names the step that failed ("Could not get cacheRequest", "FindAllBuildCache failed").
    virtual Result<std::vector<FoundControl>> findAll(const UiElement &root,
                                                      const std::vector<WantedControl> &wanted,
                                                      const StepReport &report) = 0;
};

/// Where this program's own windows answer only through its event loop, `serveOwnWindows` is called
/// over and over while they are being asked.
Result<std::unique_ptr<UiAutomation>> createUiAutomation(std::function<void()> serveOwnWindows);

} // namespace platform
