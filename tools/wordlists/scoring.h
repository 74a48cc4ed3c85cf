#pragma once

#include "communication/prediction/trie.h"
#include "model.h"

struct WordLists
{
    Trie vocabulary;
    Trie bigram;
    Trie trigram;
};

/// Turns probabilities into scores that leave room for learning, where a use counts five points:
///
/// - A triple that the user has said once comes before every shipped one.
/// - A word said three times outscores every shipped word, and no context has more than three
///   followers with the same two first letters, so it is among four suggestions by then.
/// - When a shipped triple has eroded away, its word is still in the vocabulary, at its proper
/// rank.
void fillWordLists(WordLists &lists, const Model &model);
