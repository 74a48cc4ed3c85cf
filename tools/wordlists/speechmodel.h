#pragma once

#include "lexicon.h"

/// Adds what a speech recogniser's trigram model, in SphinxBase's format, knows of the commonest
/// words and their followers. It has far more talk behind it than any of the texts. Its words are
/// in lower case; `spellings` says which are real and which are names. Returns the words'
/// probabilities.
Weights addSpeechModel(Model &model, const QString &path, const QStringList &spellings,
                       Lexicon &lexicon);
