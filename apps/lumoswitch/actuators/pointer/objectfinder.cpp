#include "actuators/pointer/objectfinder.h"

#include "actuators/pointer/searchroot.h"
#include "core/log.h"

#include <QCoreApplication>

#include <set>

using platform::ControlType;
using platform::FoundControl;

namespace {

auto createSystemAutomation()
{
    // Queued calls only: timers and input must not run in the middle of a search.
    return platform::createUiAutomation(
        [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); });
}

QVector<QRect> distinctPlaces(const std::vector<FoundControl> &controls, bool needRuntimeId)
{
    std::set<std::vector<std::int32_t>> seenIds;
    QVector<QRect> places;
    for (const auto &[runtimeId, name, bounds] : controls) {
        const bool dropped = runtimeId.empty() ? needRuntimeId : !seenIds.insert(runtimeId).second;
        const QRect place(bounds.x, bounds.y, bounds.width, bounds.height);
        if (!dropped && !places.contains(place))
            places.append(place);
    }
    return places;
}

} // namespace

ObjectFinder::ObjectFinder(QObject *parent)
    : ObjectFinder(createSystemAutomation, parent)
{}

ObjectFinder::ObjectFinder(AutomationFactory createAutomation, QObject *parent)
    : QObject(parent)
    , m_createAutomation(std::move(createAutomation))
{
    LOG_DEBUG("Setting control types");
    constexpr bool onlyIfFocusable = true;
    m_controlTypes = {{ControlType::ListItem, onlyIfFocusable},
                      {ControlType::TreeItem},
                      {ControlType::Button},
                      {ControlType::CheckBox},
                      {ControlType::RadioButton},
                      {ControlType::Slider},
                      {ControlType::Spinner},
                      {ControlType::Edit, onlyIfFocusable},
                      {ControlType::Hyperlink},
                      {ControlType::MenuItem},
                      {ControlType::TabItem},
                      {ControlType::Thumb}};
}

void ObjectFinder::run()
{
    const QVector<QRect> places = findItems();
    if (places.isEmpty()) {
        emit objectFindError();
        return;
    }
    for (auto place = places.rbegin(); place != places.rend(); ++place)
        emit addRect(*place, place->center());
    emit objectsFound();
}

QVector<QRect> ObjectFinder::findItems()
{
    LOG_DEBUG("Starting findItems");
    LOG_DEBUG("Getting uiAutomation");
    const auto automation = m_createAutomation();
    if (!automation) {
        LOG_DEBUG("Could not get uiAutomation: %s", automation.error().text.c_str());
        return {};
    }

    const std::optional<platform::UiElement> root = chooseSearchRoot(**automation, m_root);
    if (!root) {
        LOG_DEBUG("ERROR: could not find suitable element");
        return {};
    }
    m_root = root;

    const auto found = (*automation)->findAll(*root, m_controlTypes, [](const char *step) {
        LOG_DEBUG("%s", step);
    });
    if (!found) {
        LOG_DEBUG("%s", found.error().text.c_str());
        return {};
    }

    const QVector<QRect> places = distinctPlaces(*found, root->automationId == onScreenKeyboardId);
    LOG_DEBUG("Found %i items.", places.size());
    if (places.isEmpty())
        LOG_DEBUG("No objects were found. Aborting.");
    return places;
}
