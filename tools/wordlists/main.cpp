// Writes the three word-prediction files of one language.

#include "communication/prediction/triefiles.h"
#include "communication/prediction/triesaver.h"
#include "core/exception.h"
#include "counting.h"
#include "scoring.h"
#include "speechmodel.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <QLoggingCategory>

#include <cstdio>

namespace {

// People use this to talk, so talk weighs far more than its size: against the other sources in a
// word's probability, and against a line of running text in the counts of pairs and triples.
constexpr double sentencesShare = 1;
constexpr double speechShare = 2;
constexpr double textShare = 1;
constexpr double countsShare = 1;
constexpr double dictionaryShare = 0.05;
constexpr double sentenceWeight = 8;

/// Longer ones are mostly names of species.
constexpr int longestDictionaryWord = 15;

Model readModel(const QCommandLineParser &options)
{
    const Sentences sentences = readSentences(options.value("sentences"));
    const Sentences text = readSentences(options.value("text"));
    const Weights counts =
        options.isSet("counts") ? readCounts(options.value("counts")) : Weights();
    Weights dictionary;
    if (options.isSet("dictionary")) {
        // With nothing else to go by, the shorter word is the commoner.
        for (const QString &word : readWordList(options.value("dictionary"))) {
            if (word.size() <= longestDictionaryWord)
                dictionary[word] = 1.0 / (1 + word.size() * word.size());
        }
    }

    Lexicon lexicon(readWordList(options.value("obscenities")));
    for (const QStringList &sentence : sentences) {
        for (const QString &word : sentence)
            lexicon.trust(word);
    }
    lexicon.admitCounted(counts);
    lexicon.admitCounted(dictionary);
    // Where there are counts, a word that they lack is as likely a misprint as not.
    lexicon.admitRepeated(text, counts.empty() ? 1 : 2);

    Model model;
    Weights words;
    blend(words, countText(model, sentences, lexicon, sentenceWeight), sentencesShare);
    blend(words, countText(model, text, lexicon, 1), textShare);
    blend(words, lexicon.known(counts), countsShare);
    blend(words, lexicon.known(dictionary), dictionaryShare);
    if (options.isSet("speech")) {
        const QStringList spellings = readWordList(options.value("spellings"));
        blend(words, addSpeechModel(model, options.value("speech"), spellings, lexicon),
              speechShare);
    }
    blend(model.words, words, 1);
    addCapitalisedOpenings(model);
    return model;
}

void save(Trie &trie, const QString &path)
{
    QEventLoop loop;
    QObject::connect(&trie, &Trie::saveResult, &loop, &QEventLoop::exit);
    trie.save(path);
    if (loop.exec() != TrieSaver::Saved)
        throw Exception("cannot write " + path);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QLoggingCategory::setFilterRules("default.debug=false");

    QCommandLineParser options;
    options.addHelpOption();
    options.addOptions({
        {"output", "The folder and the language code, such as wordLists/fi_FI.", "stem"},
        {"sentences", "Everyday sentences; each word as it is spelt inside a sentence.", "file"},
        {"obscenities", "Patterns of the words to leave out, one a line.", "file"},
        {"text", "Running text.", "file"},
        {"counts", "Word counts in ARPA layout (optional).", "file"},
        {"dictionary", "More words, one a line (optional).", "file"},
        {"speech", "A speech recogniser's language model (optional).", "file"},
        {"spellings", "The right spellings of that model's words, one a line.", "file"},
    });
    options.process(application);

    try {
        WordLists lists;
        fillWordLists(lists, readModel(options));
        save(lists.vocabulary, options.value("output") + vocabularySuffix);
        save(lists.bigram, options.value("output") + bigramSuffix);
        save(lists.trigram, options.value("output") + trigramSuffix);
    } catch (const Exception &exception) {
        std::fprintf(stderr, "%s\n", exception.what());
        return 1;
    }
    return 0;
}
