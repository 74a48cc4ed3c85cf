#pragma once

#include "lexicon.h"

/// Counts the word pairs and triples of a text into the model, `weight` for each, and returns how
/// often each word occurs.
Weights countText(Model &model, const Sentences &text, const Lexicon &lexicon, double weight);

/// Lets the commonest first words of a sentence work with a capital too, which the program takes
/// for another word.
void addCapitalisedOpenings(Model &model);
