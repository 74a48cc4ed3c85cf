#include "scoring.h"

#include "communication/prediction/vli.h"
#include "communication/prediction/wordcontext.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

constexpr int suggestionsShown = 4;
constexpr int topTrigramScore = Trie::scorePerUse - 1;
constexpr int topWordScore = 3 * Trie::scorePerUse - 1 - topTrigramScore;

constexpr std::size_t mostFollowersOfWord = 400;
constexpr std::size_t mostFollowersOfPair = 12;
/// A triple that a text has once says less than the pair does.
constexpr double leastTrigramWeight = 1.01;

/// The followers that one context offers, with a place kept free after any two letters.
class Followers
{
public:
    bool add(const QString &word)
    {
        if (m_words.contains(word))
            return true;
        int &sameStart = m_byStart[word.left(2)];
        if (sameStart == suggestionsShown - 1)
            return false;
        ++sameStart;
        m_words.insert(word);
        return true;
    }

private:
    QSet<QString> m_words;
    QHash<QString, int> m_byStart;
};

/// Ranks counts, of which many are equal, with the help of the next shorter context.
std::vector<QString> rankedWithFallback(const Weights &counts, const Weights &fallback,
                                        double fallbackTotal)
{
    Weights smoothed = counts;
    for (auto &[word, count] : smoothed)
        count += double(counts.size()) * weightOf(fallback, word) / fallbackTotal;
    return ranked(smoothed);
}

/// Ten steps are enough, because words only compete with those that begin alike: a word loses a
/// point for each letter that has to be typed before it is among the likeliest four.
void fillVocabulary(Trie &vocabulary, const Weights &words)
{
    QHash<QString, int> likelierWords;
    for (const QString &word : ranked(words)) {
        int letters = 0;
        for (int length = 0; length <= std::min(word.size(), topWordScore); ++length)
            letters += likelierWords[word.left(length)]++ >= suggestionsShown;
        vocabulary.addWord(word.toUtf8(), std::max(1, topWordScore - letters));

        // The part up to an apostrophe is looked up as a context, but is no word to offer.
        if (const int cut = word.indexOf('\'') + 1; cut > 0)
            vocabulary.addWord(word.left(cut).toUtf8(), 0);
    }
}

} // namespace

void fillWordLists(WordLists &lists, const Model &model)
{
    const auto idOf = [&](const QString &word) {
        return encodeVLI(lists.vocabulary.addWord(word.toUtf8(), 0));
    };
    lists.vocabulary.addWord(noWord, 1);
    fillVocabulary(lists.vocabulary, model.words);

    QHash<QString, Followers> afterWord;
    QHash<QString, double> totalAfterWord;
    for (const auto &[previous, counts] : model.bigrams) {
        const QByteArray context = idOf(previous);
        quint32 score = previous == noWord ? 4 * mostFollowersOfWord : mostFollowersOfWord;
        for (const QString &word : rankedWithFallback(counts, model.words, 1)) {
            if (score > 0 && afterWord[previous].add(word))
                lists.bigram.addWord(context + word.toUtf8(), score--);
        }
        totalAfterWord[previous] = total(counts);
    }

    Weights erosion;
    for (const auto &[pair, counts] : model.trigrams) {
        const auto &[beforePrevious, previous] = pair;
        if (total(counts) < leastTrigramWeight || !totalAfterWord.contains(previous))
            continue;
        Followers followers = afterWord[previous];
        std::size_t rank = 0;
        for (const QString &word :
             rankedWithFallback(counts, model.bigrams.at(previous), totalAfterWord[previous])) {
            if (rank == mostFollowersOfPair || counts.at(word) < leastTrigramWeight
                || !followers.add(word))
                continue;
            // The first four stay ahead of the rest: 4, 3, 2, 2, 1, 1...
            const int score =
                rank < suggestionsShown ? std::max(2, topTrigramScore - int(rank)) : 1;
            lists.trigram.addWord(idOf(beforePrevious) + idOf(previous) + word.toUtf8(), score);
            erosion[word] = std::max<double>(erosion[word], score);
            ++rank;
        }
    }

    for (const auto &[word, points] : erosion) {
        if (model.words.count(word))
            lists.vocabulary.addWord(word.toUtf8(), quint32(points));
    }
}
