#include "platform/linux/accessibility/search.h"

#include "platform/linux/accessibility/protocol.h"

#include <algorithm>
#include <set>

namespace platform::atspi {
namespace {

/// Toolkits give hidden things coordinates like INT_MIN, which must not overflow our sums.
constexpr std::int64_t farAway = 1 << 20;
constexpr Rect everywhere{-farAway, -farAway, 2 * farAway, 2 * farAway};

Rect rectOf(const Answer &extents)
{
    const auto at = [&](int i) { return int(std::clamp(extents.number(i), -farAway, farAway)); };
    return {at(0), at(1), at(2), at(3)};
}

bool isEmpty(const Rect &rect)
{
    return rect.width <= 0 || rect.height <= 0;
}

Rect intersection(const Rect &a, const Rect &b)
{
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    return {x, y, std::min(a.x + a.width, b.x + b.width) - x,
            std::min(a.y + a.height, b.y + b.height) - y};
}

struct Node
{
    Reference object;
    /// The index of each ancestor among its siblings, and its own.
    std::vector<std::size_t> place;
    /// What its ancestors leave visible: something scrolled out of sight still counts as showing.
    Rect view = everywhere;
    Answer states = {};
    std::int64_t role = ATSPI_ROLE_INVALID;
    Rect bounds = {};

    Rect viewOfChildren() const
    {
        switch (role) {
        case ATSPI_ROLE_COMBO_BOX:
        case ATSPI_ROLE_MENU:
        case ATSPI_ROLE_POPUP_MENU:
            return everywhere;
        case ATSPI_ROLE_DIALOG:
        case ATSPI_ROLE_FILLER:
        case ATSPI_ROLE_FRAME:
        case ATSPI_ROLE_LIST:
        case ATSPI_ROLE_SCROLL_PANE:
        case ATSPI_ROLE_TABLE:
        case ATSPI_ROLE_TREE:
        case ATSPI_ROLE_VIEWPORT:
            return isEmpty(bounds) ? view : intersection(view, bounds);
        default:
            return view;
        }
    }

    bool matches(const WantedControl &wanted) const
    {
        return controlTypeOf(role) == wanted.type
               && (!wanted.onlyIfFocusable || hasState(states, ATSPI_STATE_FOCUSABLE))
               && hasState(states, ATSPI_STATE_ENABLED);
    }
};

class Walk
{
public:
    Walk(Bus &bus, const std::vector<WantedControl> &wanted)
        : m_bus(bus)
        , m_wanted(wanted)
    {}

    void visit(Node candidate)
    {
        if (!m_seen.insert(candidate.object.service + candidate.object.path).second)
            return;
        Node &node = m_nodes.emplace_back(std::move(candidate));
        m_bus.post(node.object, getState, [this, &node](const Answer &states) {
            node.states = states;
            if (hasState(states, ATSPI_STATE_SHOWING))
                examine(node);
        });
    }

    std::vector<FoundControl> inDocumentOrder() const
    {
        std::vector<FoundControl> controls;
        for (const auto &[place, control] : m_found)
            controls.push_back(control);
        return controls;
    }

private:
    void examine(Node &node)
    {
        // A program answers in the order in which it is asked.
        m_bus.post(node.object, getRole,
                   [&node](const Answer &role) { node.role = role.number(); });
        m_bus.post(node.object, getExtents, [this, &node](const Answer &extents) {
            node.bounds = rectOf(extents);
            keepIfWanted(node);
        });
        m_bus.post(node.object, getChildren, [this, &node](const Answer &children) {
            std::vector<std::size_t> place = node.place;
            place.push_back(0);
            for (const Reference &child : children.references()) {
                visit({child, place, node.viewOfChildren()});
                ++place.back();
            }
        });
    }

    void keepIfWanted(const Node &node)
    {
        const Rect visible = intersection(node.bounds, node.view);
        const auto matches = [&](const WantedControl &wanted) { return node.matches(wanted); };
        if (isEmpty(visible) || std::none_of(m_wanted.begin(), m_wanted.end(), matches))
            return;

        const std::uint64_t id = std::hash<std::string>()(node.object.service + node.object.path);
        FoundControl &control = m_found[node.place];
        control = {{std::int32_t(id >> 32), std::int32_t(id)}, {}, visible};
        m_bus.post(node.object, getName,
                   [&control](const Answer &name) { control.name = name.text(); });
    }

    Bus &m_bus;
    const std::vector<WantedControl> &m_wanted;
    std::set<std::string> m_seen;
    std::deque<Node> m_nodes;
    std::map<std::vector<std::size_t>, FoundControl> m_found;
};

} // namespace

Result<std::vector<FoundControl>> search(Bus &bus, const Reference &root,
                                         const std::vector<WantedControl> &wanted)
{
    Walk walk(bus, wanted);
    walk.visit({root, {}});
    if (const Result<> finished = bus.finish(); !finished)
        return finished.error();
    return walk.inDocumentOrder();
}

} // namespace platform::atspi
