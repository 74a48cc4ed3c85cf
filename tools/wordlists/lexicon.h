#pragma once

#include "sources.h"

#include <QRegularExpression>
#include <QSet>

/// The words that may be suggested, in their proper case.
class Lexicon
{
public:
    /// Each obscenity is a pattern that is matched against whole words, whatever their case.
    explicit Lexicon(const QStringList &obscenities);

    /// Takes a word as it is.
    void trust(const QString &word) { m_words.insert(word); }
    /// Takes a word unless it is obscene, an abbreviation or debris. Says whether it is in.
    bool admit(const QString &word);
    /// Admits the counted words, less the capitalised forms that only titles have brought in.
    void admitCounted(const Weights &counts);
    /// Admits the lower-case words that a text has inside its sentences at least `times` times.
    void admitRepeated(const Sentences &text, int times);

    /// The known word that a token stands for, or an empty text.
    QString spelling(const QString &token, bool startsSentence = false) const;
    /// The counts of the known words.
    Weights known(const Weights &counts) const;

private:
    QRegularExpression m_obscene;
    QSet<QString> m_words;
};
