#include "lexicon.h"

Lexicon::Lexicon(const QStringList &obscenities)
    : m_obscene("(?:^|['-])(?:" + obscenities.join('|') + ")(?:$|['-])",
                QRegularExpression::CaseInsensitiveOption)
{}

bool Lexicon::admit(const QString &word)
{
    // Two letters or more with a vowel among them, and no capital but the first.
    static const QRegularExpression plainWord(
        "^(?=.*[aeiouyà-æè-ïò-öù-üœAEIOUYÀ-ÆÈ-ÏÒ-ÖÙ-Ü])(?!.*(.)\\1\\1\\1)"
        "[a-zà-öø-ÿœA-ZÀ-ÖØ-Þ](?:['-]?[a-zß-öø-ÿœ])+$");
    if (!m_words.contains(word) && plainWord.match(word).hasMatch()
        && !m_obscene.match(word).hasMatch())
        m_words.insert(word);
    return m_words.contains(word);
}

void Lexicon::admitCounted(const Weights &counts)
{
    for (const auto &[word, count] : counts) {
        if (weightOf(counts, uncapitalised(word)) <= 5 * count)
            admit(word);
    }
}

void Lexicon::admitRepeated(const Sentences &text, int times)
{
    Weights counts;
    for (const QStringList &sentence : text) {
        for (const QString &token : sentence.mid(1))
            ++counts[token];
    }
    for (const auto &[word, count] : counts) {
        // A name that one author happens to use is of no use to anyone else.
        if (count >= times && word.front().isLower())
            admit(word);
    }
}

QString Lexicon::spelling(const QString &token, bool startsSentence) const
{
    const QString lower = uncapitalised(token);
    for (const QString &form : {startsSentence ? lower : token, token, lower}) {
        if (m_words.contains(form))
            return form;
    }
    return {};
}

Weights Lexicon::known(const Weights &counts) const
{
    Weights result;
    for (const auto &[token, count] : counts) {
        if (const QString word = spelling(token); !word.isEmpty())
            result[word] += count;
    }
    return result;
}
