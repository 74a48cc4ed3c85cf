#pragma once

#include "communication/prediction/trie.h"

#include <QList>
#include <QObject>
#include <QVariantList>

#include <memory>

class QFile;
struct WordContext;

struct SuggestionAction
{
    enum Type { Idle, Save, Load, Reset };

    Type type = Idle;
    QString locationCode;
    /// Load the shipped files even when the user has copies.
    bool useDef = false;
};

/// Word prediction for one language at a time.
///
/// The vocabulary's keys are words in UTF-8. A bigram key is the vocabulary id of the previous word
/// followed by a word, and a trigram key has the ids of the two previous words in front. What the
/// user says is learnt in the vocabulary and the trigrams, which are saved in the product folder.
///
/// Loading, saving and resetting are queued and run one at a time (suggestionactions.cpp).
class Suggestion : public QObject
{
    Q_OBJECT
    /// Points that unused entries lose at a save; 0 keeps everything.
    Q_PROPERTY(int erosionSpeed MEMBER m_erosionSpeed NOTIFY notifyErosionSpeed)
    /// Nothing erodes until more lines than this have been spoken since the start.
    Q_PROPERTY(int erosionThres MEMBER m_erosionThres NOTIFY notifyErosionThres)
    Q_PROPERTY(QString loadedLanguage READ loadedLanguage NOTIFY notifyLoadedLanguage)

public:
    explicit Suggestion(QObject *parent = nullptr);
    /// Takes the shipped files from the folder `wordLists` of `programFolder`.
    explicit Suggestion(QString programFolder, QObject *parent = nullptr);

    QString loadedLanguage() const { return m_loadedLanguage; }
    bool ready() const { return m_ready; }
    bool saved() const { return m_saved; }

    /// Each of these ends in `allActionsDone`, at once when there is nothing to do. The code "NONE"
    /// stands for the loaded language.
    Q_INVOKABLE void loadVocabulary(const QString &locationCode = "fi_FI", bool useDef = false);
    Q_INVOKABLE void saveNgram(const QString &locationCode = "NONE");
    Q_INVOKABLE void resetVocabulary(const QString &locationCode = "NONE");

    /// `existingSuggestions` with completions added for the word at the end of `prefix`. With
    /// `firstIteration`, too few are filled up with words whose first letter has the other case.
    Q_INVOKABLE QVariantList getNBestWords(const QVariantList &existingSuggestions,
                                           int suggestionNumber, const QString &prefix,
                                           bool firstIteration) const;

    /// Learns the text `cur`, given the encoded ids of the two words before it; an empty id is the
    /// start of a sentence.
    Q_INVOKABLE int fillNgram(QByteArray prevPrev, QByteArray prev, const QString &cur);
    Q_INVOKABLE void increaseUsage() { ++m_usageCount; }

    Q_INVOKABLE QVariantList getWords(const QString &line) const;
    Q_INVOKABLE QString getLastWord(const QString &targetText) const;
    Q_INVOKABLE QString getPath() const { return m_programFolder; }

signals:
    void fileOperationProgress(int prog);
    void allActionsDone();
    void notifyErosionSpeed();
    void notifyErosionThres();
    void notifyLoadedLanguage();

private slots:
    void trieLoadDone(int result, Trie *signaler);
    void trieSaveDone(int result, Trie *signaler);
    void announceProgress();

private:
    enum class Opened { UserCopy, Default, Neither };

    void appendFromNgrams(QVariantList &words, int count, const WordContext &context) const;
    QByteArray contextId(const QString &word, const char *role) const;
    void erode();

    QString languageFor(const QString &locationCode) const;
    QString languageAfterQueue() const;
    void performNextThreadedAction();
    void actionDone();

    void loadVocabularyTask(const QString &locationCode, bool useDef);
    Opened openTrieFile(const QString &name, bool useDefault, QFile &file) const;
    bool loadTrie(const char *suffix, std::unique_ptr<Trie> &slot, bool useDefault);
    void triesLoaded();
    void discardTries();

    void saveNgramTask(const QString &locationCode);
    void saveTrie(Trie &trie, const char *suffix);
    void resetVocabularyTask(const QString &locationCode);
    const char *nameOf(const Trie *trie) const;

    QString m_programFolder;
    std::unique_ptr<Trie> m_vocabularyTrie;
    std::unique_ptr<Trie> m_bigramTrie;
    std::unique_ptr<Trie> m_trigramTrie;
    QString m_loadedLanguage;
    bool m_ready = false;
    bool m_saved = true;
    int m_erosionSpeed = 1;
    int m_erosionThres = 3;
    int m_usageCount = 0;

    QList<SuggestionAction> m_actionQueue;
    SuggestionAction m_currentAction;
    /// The tries that the current action is waiting for.
    int m_pendingTries = 0;
    bool m_saveFailed = false;
    bool m_learntSinceSaveBegan = false;
};
