#pragma once

#include <QtGlobal>

#include <string>
#include <vector>

/// A node of a radix trie. Nodes are only ever appended to their list, so an index names the same
/// key for the life of the trie and of its file. The root is node 0.
struct TrieNode
{
    struct Child
    {
        char firstByte;
        int index;
    };

    /// The most that the four bytes of a file's integers hold.
    static constexpr quint32 maxValue = (1u << 28) - 1;

    /// The score of the key that ends here; 0 when none does.
    quint32 value = 0;
    /// No value at or below this node is higher.
    quint32 best = 0;
    int parent = 0;
    /// The bytes on the edge from the parent.
    std::string label;
    std::vector<Child> children;
};

using TrieNodes = std::vector<TrieNode>;

constexpr quint32 trieFileVersion = 1;
/// Loading and saving report their progress after this many nodes.
constexpr int trieProgressStep = 1000;
