#include "counting.h"

#include "communication/prediction/wordcontext.h"

namespace {

constexpr std::size_t capitalisedOpenings = 400;
constexpr std::size_t followersOfOpening = 60;
constexpr double capitalShare = 0.1;

/// Stands in the text for a token that is no word, and so takes the context away from what follows.
constexpr char unknownToken[] = "0";

// The context is worked out by the program's own rule, so that it is the one that will be asked
// for.
void countAfter(Model &model, const QString &typed, const QString &word, double weight)
{
    const auto context = WordContext::atEndOf(typed);
    if (context.previous == unknownToken)
        return;
    model.bigrams[context.previous][word] += weight;
    if (context.previous != noWord && context.beforePrevious != unknownToken)
        model.trigrams[{context.beforePrevious, context.previous}][word] += weight;
}

} // namespace

Weights countText(Model &model, const Sentences &text, const Lexicon &lexicon, double weight)
{
    Weights counts;
    for (const QStringList &sentence : text) {
        QString typed;
        for (const QString &token : sentence) {
            const QString word = lexicon.spelling(token, typed.isEmpty());
            if (!word.isEmpty()) {
                ++counts[word];
                countAfter(model, typed, word, weight);
            }
            // After an apostrophe the program asks anew: "l'" is the context of "eau".
            if (const int cut = word.indexOf('\'') + 1; cut > 0)
                countAfter(model, typed + word.left(cut), word.mid(cut), weight);
            typed += (word.isEmpty() ? unknownToken : word) + ' ';
        }
    }
    return counts;
}

void addCapitalisedOpenings(Model &model)
{
    using Pair = std::pair<QString, QString>;
    const auto copy = [](auto &contexts, const auto &from, const auto &to) {
        if (const auto source = contexts.find(from); source != contexts.end())
            contexts[to].merge(likeliest(source->second, followersOfOpening));
    };

    for (const auto &[word, weight] : likeliest(model.bigrams[noWord], capitalisedOpenings)) {
        const QString capital = capitalised(word);
        // Just behind the plain form, which is thus the one offered before a letter is typed.
        model.bigrams[noWord].emplace(capital, 0.99 * weight);
        model.words.emplace(capital, capitalShare * weightOf(model.words, word));
        copy(model.bigrams, word, capital);
        copy(model.trigrams, Pair(noWord, word), Pair(noWord, capital));
        for (const auto &[second, count] : model.trigrams[{noWord, word}])
            copy(model.trigrams, Pair(word, second), Pair(capital, second));
    }
}
