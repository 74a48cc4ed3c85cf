#include "communication/prediction/suggestion.h"

#include "communication/prediction/validators.h"
#include "communication/prediction/vli.h"
#include "communication/prediction/wordcontext.h"
#include "core/log.h"

#include <QCoreApplication>
#include <QSet>

#include <utility>

namespace {

constexpr int fastestErosion = 5;

/// Appends the `count` best words under a prefix that begins with `skip` word ids.
void appendBest(QVariantList &words, int count, const Trie &trie, const QByteArray &prefix,
                int skip)
{
    const TrieNgramValidator validator(words, skip);
    while (count > 0) {
        QVariantList keys;
        const bool exhausted = trie.getNBest(keys, count, prefix, validator) < count;
        // One search can bring a word in two cases, which leaves room for another search.
        for (const QVariant &key : qAsConst(keys)) {
            if (validator.isValid(key.toByteArray())) {
                words.append(QString::fromUtf8(extractAfterVLIs(key.toByteArray(), skip)));
                --count;
            }
        }
        if (exhausted)
            return;
    }
}

QString withFirstLetterFlipped(QString word)
{
    const QChar first = word.at(0);
    word[0] = first.isUpper() ? first.toLower() : first.toUpper();
    return word;
}

} // namespace

Suggestion::Suggestion(QObject *parent)
    : Suggestion(QCoreApplication::applicationDirPath(), parent)
{}

Suggestion::Suggestion(QString programFolder, QObject *parent)
    : QObject(parent)
    , m_programFolder(std::move(programFolder))
{}

QVariantList Suggestion::getNBestWords(const QVariantList &existingSuggestions,
                                       int suggestionNumber, const QString &prefix,
                                       bool firstIteration) const
{
    QVariantList words = existingSuggestions;
    if (!m_ready) {
        LOG_DEBUG("ERROR: unable to get suggestions. Vocabulary not loaded");
        return words;
    }

    LOG_DEBUG("suggestions for %ls", qUtf16Printable(withheld(prefix)));
    const auto context = WordContext::atEndOf(prefix);
    appendFromNgrams(words, suggestionNumber, context);
    appendBest(words, suggestionNumber - words.size(), *m_vocabularyTrie, context.fragment.toUtf8(),
               0);
    if (words.size() >= suggestionNumber)
        return words;

    LOG_DEBUG("found only %i suggetions for %ls", words.size(),
              qUtf16Printable(withheld(context.fragment)));
    if (!firstIteration || context.fragment.isEmpty())
        return words;
    const QString flipped = withFirstLetterFlipped(context.fragment);
    LOG_DEBUG("failed to get enought suggestions. Trying with %ls instead",
              qUtf16Printable(withheld(flipped)));
    return getNBestWords(words, suggestionNumber, flipped, false);
}

void Suggestion::appendFromNgrams(QVariantList &words, int count, const WordContext &context) const
{
    const QByteArray previous = contextId(context.previous, "prefix");
    if (previous.isEmpty())
        LOG_DEBUG("context: %ls was not in vocabulary",
                  qUtf16Printable(withheld(context.previous)));
    const QByteArray beforePrevious = contextId(context.beforePrevious, "FoT");
    if (previous.isEmpty() || beforePrevious.isEmpty())
        return;

    const QByteArray bigramPrefix = previous + context.fragment.toUtf8();
    appendBest(words, count, *m_trigramTrie, beforePrevious + bigramPrefix, 2);
    if (m_bigramTrie)
        appendBest(words, count - words.size(), *m_bigramTrie, bigramPrefix, 1);
}

/// The encoded id of a word of the context; empty when the vocabulary lacks the word.
QByteArray Suggestion::contextId(const QString &word, const char *role) const
{
    bool exact = false;
    const int index = m_vocabularyTrie->find(word.toUtf8(), exact);
    if (index >= 0 && exact)
        return encodeVLI(index);
    LOG_DEBUG("ERROR: %s %ls is not in vocabulary%s", role, qUtf16Printable(withheld(word)),
              index >= 0 ? ". partial match existed" : "");
    return {};
}

int Suggestion::fillNgram(QByteArray prevPrev, QByteArray prev, const QString &cur)
{
    if (!m_ready || cur.isEmpty())
        return 0;
    m_saved = false;
    m_learntSinceSaveBegan = true;

    const QByteArray sentenceStart = encodeVLI(m_vocabularyTrie->addWord(noWord, 0));
    if (prevPrev.isEmpty())
        prevPrev = sentenceStart;
    if (prev.isEmpty())
        prev = sentenceStart;

    for (QStringView rest = cur; !rest.isEmpty();) {
        const QStringView word = leadingLettersAndDigits(rest);
        if (word.isEmpty()) {
            if (endsSentence(rest.front()))
                prevPrev = prev = sentenceStart;
            rest = rest.mid(1);
            continue;
        }
        const QByteArray bytes = word.toUtf8();
        m_trigramTrie->addWord(prevPrev + prev + bytes);
        prevPrev = std::exchange(prev, encodeVLI(m_vocabularyTrie->addWord(bytes)));
        rest = rest.mid(word.size());
    }
    return 0;
}

// A word loses one point a step however many trigrams end in it. Counting each of them would wipe
// the commonest words out of the vocabulary first.
void Suggestion::erode()
{
    for (int step = 0; step < std::min(m_erosionSpeed, fastestErosion); ++step) {
        QSet<QByteArray> words;
        const auto collecting =
            connect(m_trigramTrie.get(), &Trie::wordValueReduced, this,
                    [&words](const QByteArray &key) { words.insert(extractAfterVLIs(key, 2)); });
        m_trigramTrie->errode();
        disconnect(collecting);

        for (const QByteArray &word : qAsConst(words)) {
            if (const auto id = m_vocabularyTrie->idOf(word))
                m_vocabularyTrie->wordValueReducedSlot(encodeVLI(*id));
        }
    }
    m_trigramTrie->tightenBestValues();
    m_vocabularyTrie->tightenBestValues();
}

QVariantList Suggestion::getWords(const QString &line) const
{
    QVariantList words;
    for (QStringView rest = line; !rest.isEmpty();) {
        const QStringView word = leadingLettersAndDigits(rest);
        if (!word.isEmpty())
            words.append(word.toString());
        rest = rest.mid(std::max<qsizetype>(word.size(), 1));
    }
    return words;
}

QString Suggestion::getLastWord(const QString &targetText) const
{
    return trailingLetters(targetText).toString();
}
