#pragma once

// Readers of the source files. Each throws an Exception when its file cannot be read.

#include "model.h"

#include <QStringList>

using Sentences = std::vector<QStringList>;

/// Running text as words without the punctuation around them. Numbers, addresses and markup are
/// still among them. A line that begins with "#" is a comment.
Sentences readSentences(const QString &path);

/// The lines "count word" of a file in ARPA layout.
Weights readCounts(const QString &path);

/// The first tab-separated field of every line.
QStringList readWordList(const QString &path);
