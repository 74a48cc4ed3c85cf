#include "speechmodel.h"

#include "communication/prediction/wordcontext.h"
#include "core/exception.h"

#include <sphinxbase/err.h>
#include <sphinxbase/ngram_model.h>

#include <QFile>
#include <QHash>

#include <memory>

namespace {

// The model can only be asked word by word, so these bound the time that it takes.
constexpr std::size_t contextWords = 1500;
constexpr std::size_t followerWords = 3000;
constexpr std::size_t contextPairs = 8000;
constexpr std::size_t followersOfPair = 80;

constexpr double leastAfterWord = 0.0015;
constexpr double leastAfterPair = 0.02;
/// The model weighs as much as everything counted in a context before it, and this much more.
constexpr double extraWeight = 30;

class SpeechModel
{
public:
    explicit SpeechModel(const QString &path)
        : m_logs(logmath_init(1.0001, 0, 0), logmath_free)
        , m_model(ngram_model_read(nullptr, QFile::encodeName(path), NGRAM_AUTO, m_logs.get()),
                  ngram_model_free)
    {
        if (!m_model)
            throw Exception("cannot read " + path);
    }

    int size() const { return int(ngram_model_get_counts(m_model.get())[0]); }
    QString word(int id) const { return ngram_word(m_model.get(), id); }
    int sentenceStart() const { return ngram_wid(m_model.get(), "<s>"); }

    /// The history begins with the latest word.
    double probability(int id, std::vector<int32> &history) const
    {
        int32 used = 0;
        return logmath_exp(m_logs.get(), ngram_ng_prob(m_model.get(), id, history.data(),
                                                       int32(history.size()), &used));
    }

private:
    std::unique_ptr<logmath_t, int (*)(logmath_t *)> m_logs;
    std::unique_ptr<ngram_model_t, int (*)(ngram_model_t *)> m_model;
};

struct Word
{
    QString text;
    int id;
};

Weights followers(const SpeechModel &speech, std::vector<int32> history,
                  const std::vector<Word> &candidates, double least)
{
    Weights result;
    for (const Word &word : candidates) {
        if (const double probability = speech.probability(word.id, history); probability >= least)
            result[word.text] = probability;
    }
    return result;
}

void addFollowers(Weights &counts, const Weights &probabilities)
{
    blend(counts, probabilities, total(probabilities) * (total(counts) + extraWeight));
}

} // namespace

Weights addSpeechModel(Model &model, const QString &path, const QStringList &spellings,
                       Lexicon &lexicon)
{
    err_set_logfp(nullptr);
    const SpeechModel speech(path);
    const QSet<QString> spelt(spellings.begin(), spellings.end());

    Weights words;
    QHash<QString, int> ids{{noWord, speech.sentenceStart()}};
    std::vector<int32> noHistory;
    for (int id = 0; id < speech.size(); ++id) {
        const QString plain = speech.word(id);
        for (const QString &form : {plain, capitalised(plain)}) {
            if (spelt.contains(form) ? lexicon.admit(form) : lexicon.spelling(form) == form) {
                words[form] = speech.probability(id, noHistory);
                ids[form] = id;
                break;
            }
        }
    }
    const auto withIds = [&](const Weights &weights, std::size_t count) {
        std::vector<Word> result;
        for (const auto &[word, weight] : likeliest(weights, count))
            result.push_back({word, ids[word]});
        return result;
    };

    Weights contexts = words;
    contexts[noWord] = 0.1;
    const std::vector<Word> candidates = withIds(words, followerWords);
    QHash<QString, std::vector<Word>> likelyAfter;
    Weights pairs;
    for (const Word &context : withIds(contexts, contextWords)) {
        const Weights next = followers(speech, {context.id}, candidates, leastAfterWord);
        addFollowers(model.bigrams[context.text], next);
        likelyAfter[context.text] = withIds(next, followersOfPair);
        for (const Word &word : likelyAfter[context.text])
            pairs[context.text + ' ' + word.text] = contexts[context.text] * next.at(word.text);
    }

    for (const auto &[pair, probability] : likeliest(pairs, contextPairs)) {
        const QStringList both = pair.split(' ');
        const auto context = WordContext::atEndOf(QString(pair + ' '));
        addFollowers(
            model.trigrams[{context.beforePrevious, context.previous}],
            followers(speech, {ids[both[1]], ids[both[0]]}, likelyAfter[both[1]], leastAfterPair));
    }
    return words;
}
