#include "platform/ui_automation.h"

#include "platform/linux/accessibility/protocol.h"
#include "platform/linux/accessibility/search.h"
#include "platform/linux/x11_requests.h"

#include <unistd.h>

// The bus is spoken to directly: libatspi ends the process when there is none, and asks one thing
// at a time.

namespace platform {
namespace {

using namespace atspi;

const Reference &referenceOf(const UiElement &element)
{
    return *static_cast<const Reference *>(element.handle.get());
}

std::optional<std::int64_t> foregroundProcess()
{
    x11::Connection connection;
    const Result<Display *> display = connection.display();
    if (!display)
        return std::nullopt;
    const std::optional<Window> window = x11::activeWindow(*display);
    if (!window)
        return std::nullopt;
    const std::vector<unsigned long> process = x11::property(*display, *window, "_NET_WM_PID");
    return process.empty() ? std::nullopt : std::optional<std::int64_t>(process.front());
}

class AtspiAutomation : public UiAutomation
{
public:
    AtspiAutomation(Bus bus, std::function<void()> serveOwnWindows)
        : m_bus(std::move(bus))
        , m_serveOwnWindows(std::move(serveOwnWindows))
    {}

    /// Only the program in front is asked, so that no other one can hold the search up.
    std::optional<UiElement> foregroundElement() override
    {
        const std::optional<std::int64_t> process = foregroundProcess();
        if (!process)
            return std::nullopt;
        if (process == getpid())
            m_bus.whileWaiting(m_serveOwnWindows);
        for (const Reference &application : related(registry, getChildren)) {
            if (m_bus.processOf(application.service) == process)
                return activeWindowOf(application);
        }
        return std::nullopt;
    }

    /// A desktop's icons, menus and keyboards are ordinary programs' windows here.
    std::vector<UiElement> topLevelElements() override { return {}; }
    int shellLanguage() override { return 0; }

    std::vector<UiElement> childrenOf(const UiElement &element) override
    {
        return describe(related(referenceOf(element), getChildren));
    }

    std::optional<UiElement> parentOf(const UiElement &element) override
    {
        return describeFirst(related(referenceOf(element), getParent));
    }

    Result<std::vector<FoundControl>> findAll(const UiElement &root,
                                              const std::vector<WantedControl> &wanted,
                                              const StepReport &) override
    {
        Result<std::vector<FoundControl>> found = search(m_bus, referenceOf(root), wanted);
        if (!found)
            return Error{found.error().code, "FindAllBuildCache failed"};
        return found;
    }

private:
    std::vector<Reference> related(const Reference &object, const Bus::Method &relation)
    {
        return m_bus.call(object, relation).valueOr({}).references();
    }

    std::optional<UiElement> activeWindowOf(const Reference &application)
    {
        std::vector<Reference> candidates;
        for (const Reference &window : related(application, getChildren)) {
            m_bus.post(window, getState, [&candidates, window](const Answer &states) {
                if (hasState(states, ATSPI_STATE_ACTIVE))
                    candidates.insert(candidates.begin(), window);
                else if (hasState(states, ATSPI_STATE_SHOWING))
                    candidates.push_back(window);
            });
        }
        return m_bus.finish() ? describeFirst(candidates) : std::nullopt;
    }

    std::vector<UiElement> describe(const std::vector<Reference> &objects)
    {
        std::vector<UiElement> elements(objects.size());
        for (std::size_t i = 0; i < objects.size(); ++i) {
            UiElement &element = elements[i];
            element.handle = std::make_shared<Reference>(objects[i]);
            m_bus.post(objects[i], getRole, [&element](const Answer &role) {
                element.type = controlTypeOf(role.number());
            });
            m_bus.post(objects[i], getName,
                       [&element](const Answer &name) { element.name = name.text(); });
        }
        return m_bus.finish() ? elements : std::vector<UiElement>();
    }

    std::optional<UiElement> describeFirst(const std::vector<Reference> &objects)
    {
        const std::vector<UiElement> elements = describe(objects);
        return elements.empty() ? std::nullopt : std::optional(elements.front());
    }

    Bus m_bus;
    std::function<void()> m_serveOwnWindows;
};

} // namespace

Result<std::unique_ptr<UiAutomation>> createUiAutomation(std::function<void()> serveOwnWindows)
{
    Result<Bus> bus = Bus::openAccessibilityBus();
    if (!bus)
        return bus.error();
    return std::unique_ptr<UiAutomation>(
        std::make_unique<AtspiAutomation>(*std::move(bus), std::move(serveOwnWindows)));
}

} // namespace platform
