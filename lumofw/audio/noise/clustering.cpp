#include "lumofw/audio/noise/clustering.h"

#include "lumofw/base/trace.h"

#include <algorithm>
#include <cmath>

namespace lumofw {
namespace {

class WardClustering
{
public:
    explicit WardClustering(const std::vector<Features> &frames)
        : m_distances(frames.size() * frames.size() / 2)
    {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j)
                distance(i, j) = squaredDistance(frames[i], frames[j].data());
            add({i}, i);
        }
    }

    std::vector<Cluster> reduceTo(std::size_t count)
    {
        while (m_alive.size() > count) {
            const std::size_t later = closestToAnEarlier();
            merge(m_nodes[later].nearest, later);
        }
        std::vector<Cluster> clusters;
        for (const std::size_t index : m_alive)
            clusters.push_back(m_nodes[index].members);
        return clusters;
    }

private:
    struct Node
    {
        Cluster members;         ///< empty once it has been merged
        std::size_t slot;        ///< its row of distances; a new cluster inherits a child's
        std::size_t nearest = 0; ///< among the clusters before it
        double nearestDistance = INFINITY;
    };

    double &distance(std::size_t slot, std::size_t otherSlot)
    {
        const auto [column, row] = std::minmax(slot, otherSlot);
        return m_distances[row * (row - 1) / 2 + column];
    }

    void add(Cluster members, std::size_t slot)
    {
        m_alive.push_back(m_nodes.size());
        m_nodes.push_back({std::move(members), slot});
        findNearest(m_alive.back());
    }

    // Of equally near ones the latest: were it the first, all the identical frames of a digital
    // silence would lose their nearest at every merge.
    void findNearest(std::size_t index)
    {
        Node &node = m_nodes[index];
        node.nearestDistance = INFINITY;
        for (auto earlier = m_alive.begin(); *earlier != index; ++earlier) {
            const double d = distance(node.slot, m_nodes[*earlier].slot);
            if (d <= node.nearestDistance) {
                node.nearestDistance = d;
                node.nearest = *earlier;
            }
        }
    }

    // A distance to a cluster that is gone is still a lower bound, so it needs renewing only when
    // it would win.
    std::size_t closestToAnEarlier()
    {
        const auto isCloser = [this](std::size_t a, std::size_t b) {
            return m_nodes[a].nearestDistance < m_nodes[b].nearestDistance;
        };
        for (;;) {
            const std::size_t best =
                *std::min_element(m_alive.begin() + 1, m_alive.end(), isCloser);
            if (!m_nodes[m_nodes[best].nearest].members.empty())
                return best;
            findNearest(best);
        }
    }

    void merge(std::size_t first, std::size_t second)
    {
        for (const std::size_t gone : {first, second})
            m_alive.erase(std::find(m_alive.begin(), m_alive.end(), gone));
        Node &a = m_nodes[first];
        Node &b = m_nodes[second];

        // The Lance-Williams update.
        const double between = distance(a.slot, b.slot);
        const auto na = double(a.members.size());
        const auto nb = double(b.members.size());
        for (const std::size_t index : m_alive) {
            const Node &k = m_nodes[index];
            const auto nk = double(k.members.size());
            double &toA = distance(k.slot, a.slot);
            toA = ((nk + na) * toA + (nk + nb) * distance(k.slot, b.slot) - nk * between)
                  / (nk + na + nb);
        }

        Cluster members;
        members.swap(a.members);
        members.insert(members.end(), b.members.begin(), b.members.end());
        b.members = {};
        LUMOFW_LOG_INFO(noiseRecTag,
                        "Merged clusters #%u + #%u -> #%u; merge dist: %f, total data: %u",
                        unsigned(first), unsigned(second), unsigned(m_nodes.size()), between,
                        unsigned(members.size()));
        add(std::move(members), a.slot);
    }

    std::vector<double> m_distances; ///< a triangle, by slot
    std::vector<Node> m_nodes;
    std::vector<std::size_t> m_alive; ///< indices of nodes, ascending
};

} // namespace

std::vector<Cluster> wardClusters(const std::vector<Features> &frames, std::size_t count)
{
    return WardClustering(frames).reduceTo(std::max<std::size_t>(count, 1));
}

} // namespace lumofw
