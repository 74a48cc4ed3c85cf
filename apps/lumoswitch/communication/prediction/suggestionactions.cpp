// The queue of Suggestion, and the loading, saving and resetting that it runs.

#include "communication/prediction/suggestion.h"

#include "communication/prediction/triefiles.h"
#include "communication/prediction/triesaver.h"
#include "core/files.h"
#include "core/log.h"
#include "core/system.h"

#include <QFile>

namespace {

bool hasDamagedUserCopy(const std::unique_ptr<Trie> &trie)
{
    return trie && trie->loadStatus() != Trie::Loaded && trie->loadStatus() != Trie::DefaultFailed;
}

bool isLoaded(const std::unique_ptr<Trie> &trie)
{
    return trie && trie->loadStatus() == Trie::Loaded;
}

/// The next save would write over a user's copy that could not be used.
void setUserCopyAside(const QString &name)
{
    if (const QString path = System::pathInDirectory(name); QFile::exists(path))
        setAside(path);
}

} // namespace

void Suggestion::loadVocabulary(const QString &locationCode, bool useDef)
{
    if (locationCode != languageAfterQueue() || useDef) {
        if (!m_saved)
            m_actionQueue.append({SuggestionAction::Save, m_loadedLanguage});
        m_actionQueue.append({SuggestionAction::Load, locationCode, useDef});
    }
    performNextThreadedAction();
}

void Suggestion::saveNgram(const QString &locationCode)
{
    if (!m_saved)
        m_actionQueue.append({SuggestionAction::Save, languageFor(locationCode)});
    performNextThreadedAction();
}

void Suggestion::resetVocabulary(const QString &locationCode)
{
    m_actionQueue.append({SuggestionAction::Reset, languageFor(locationCode)});
    performNextThreadedAction();
}

QString Suggestion::languageFor(const QString &locationCode) const
{
    return locationCode == "NONE" ? m_loadedLanguage : locationCode;
}

QString Suggestion::languageAfterQueue() const
{
    QString language = m_loadedLanguage;
    for (const SuggestionAction &action : m_actionQueue) {
        if (action.type == SuggestionAction::Load)
            language = action.locationCode;
    }
    return language;
}

void Suggestion::performNextThreadedAction()
{
    if (m_currentAction.type != SuggestionAction::Idle)
        return;
    if (m_actionQueue.isEmpty()) {
        emit allActionsDone();
        return;
    }

    const SuggestionAction action = m_currentAction = m_actionQueue.takeFirst();
    LOG_DEBUG("starting job: %i, %ls, %i", action.type, qUtf16Printable(action.locationCode),
              action.useDef);
    if (action.type == SuggestionAction::Save)
        saveNgramTask(action.locationCode);
    else if (action.type == SuggestionAction::Load)
        loadVocabularyTask(action.locationCode, action.useDef);
    else
        resetVocabularyTask(action.locationCode);
    actionDone();
}

/// Ends the current action unless it is still waiting for a trie. Being the only way on, it cannot
/// be missed or taken twice.
void Suggestion::actionDone()
{
    if (m_pendingTries > 0)
        return;
    m_currentAction = {};
    performNextThreadedAction();
}

void Suggestion::loadVocabularyTask(const QString &locationCode, bool useDef)
{
    if (useDef)
        LOG_DEBUG("useing default vocabulary");
    discardTries();
    m_loadedLanguage = locationCode;

    if (!loadTrie(vocabularySuffix, m_vocabularyTrie, useDef)) {
        LOG_DEBUG("ERROR: failed to open any vocabulary");
        return;
    }
    if (!loadTrie(bigramSuffix, m_bigramTrie, true))
        LOG_DEBUG("ERROR: failed to open bigram");
    // The user's trigrams carry the word ids of the user's vocabulary.
    if (!loadTrie(trigramSuffix, m_trigramTrie,
                  m_vocabularyTrie->loadStatus() == Trie::LoadingDefault))
        LOG_DEBUG("ERROR: failed to open trigram");
}

Suggestion::Opened Suggestion::openTrieFile(const QString &name, bool useDefault, QFile &file) const
{
    if (!useDefault) {
        file.setFileName(System::pathInDirectory(name));
        if (file.exists() && file.open(QIODevice::ReadOnly))
            return Opened::UserCopy;
        setUserCopyAside(name);
    }
    file.setFileName(m_programFolder + "/wordLists/" + name);
    return file.open(QIODevice::ReadOnly) ? Opened::Default : Opened::Neither;
}

bool Suggestion::loadTrie(const char *suffix, std::unique_ptr<Trie> &slot, bool useDefault)
{
    slot.reset();
    const QString name = m_loadedLanguage + suffix;
    auto file = std::make_shared<QFile>();
    const Opened opened = openTrieFile(name, useDefault, *file);
    if (opened == Opened::Neither) {
        LOG_DEBUG("Catastrophically failed to load %ls. Unable to load.", qUtf16Printable(name));
        return false;
    }
    if (opened == Opened::Default)
        LOG_DEBUG("used default for trie %ls, ", qUtf16Printable(name));

    slot = std::make_unique<Trie>();
    // Queued, because what follows a result may well delete the trie that reported it.
    connect(slot.get(), &Trie::loadResult, this, &Suggestion::trieLoadDone, Qt::QueuedConnection);
    connect(slot.get(), &Trie::saveResult, this, &Suggestion::trieSaveDone, Qt::QueuedConnection);
    connect(slot.get(), &Trie::loadProgres, this, &Suggestion::announceProgress);
    connect(slot.get(), &Trie::saveProgress, this, &Suggestion::announceProgress);
    ++m_pendingTries;
    slot->load(std::move(file), opened == Opened::Default);
    return true;
}

void Suggestion::trieLoadDone(int result, Trie *signaler)
{
    LOG_DEBUG("%s load result %i", nameOf(signaler), result);
    if (--m_pendingTries == 0)
        triesLoaded();
    actionDone();
}

void Suggestion::triesLoaded()
{
    const auto fallBack = [this](const char *suffix, std::unique_ptr<Trie> &slot) {
        setUserCopyAside(m_loadedLanguage + suffix);
        return loadTrie(suffix, slot, true);
    };

    if (hasDamagedUserCopy(m_vocabularyTrie) && fallBack(vocabularySuffix, m_vocabularyTrie)) {
        fallBack(trigramSuffix, m_trigramTrie);
        return;
    }
    if (!isLoaded(m_vocabularyTrie)) {
        LOG_DEBUG("ERROR: vocabulary load failed. Unable to use word suggestion");
        discardTries();
        return;
    }
    if (hasDamagedUserCopy(m_trigramTrie) && fallBack(trigramSuffix, m_trigramTrie))
        return;

    if (!isLoaded(m_bigramTrie)) {
        LOG_DEBUG("ERROR: bigram load failed.");
        m_bigramTrie.reset();
    }
    m_ready = isLoaded(m_trigramTrie);
    if (!m_ready) {
        LOG_DEBUG("ERROR: trigram load failed.");
        m_trigramTrie.reset();
    }
}

void Suggestion::discardTries()
{
    m_ready = false;
    m_saved = true;
    m_vocabularyTrie.reset();
    m_bigramTrie.reset();
    m_trigramTrie.reset();
}

void Suggestion::saveNgramTask(const QString &locationCode)
{
    // Earlier actions may have saved it all by now, or have put another language in its place.
    if (m_saved || locationCode != m_loadedLanguage)
        return;

    if (m_usageCount > m_erosionThres)
        erode();
    m_saveFailed = false;
    m_learntSinceSaveBegan = false;
    saveTrie(*m_trigramTrie, trigramSuffix);
    saveTrie(*m_vocabularyTrie, vocabularySuffix);
}

void Suggestion::saveTrie(Trie &trie, const char *suffix)
{
    ++m_pendingTries;
    trie.save(System::pathInDirectory(m_loadedLanguage + suffix));
}

void Suggestion::trieSaveDone(int result, Trie *signaler)
{
    LOG_DEBUG("%s save result %i", nameOf(signaler), result);
    m_saveFailed |= result != TrieSaver::Saved;
    if (--m_pendingTries == 0) {
        m_saved = !m_saveFailed && !m_learntSinceSaveBegan;
        // What comes next may be the end of the program or of this language.
        if (m_learntSinceSaveBegan)
            m_actionQueue.prepend(m_currentAction);
    }
    actionDone();
}

void Suggestion::resetVocabularyTask(const QString &locationCode)
{
    for (const char *suffix : {vocabularySuffix, trigramSuffix}) {
        const QString path = System::pathInDirectory(locationCode + suffix);
        if (QFile::exists(path) && !QFile::remove(path))
            LOG_ERROR("could not delete %ls", qUtf16Printable(path));
    }
    if (locationCode == m_loadedLanguage)
        m_actionQueue.prepend({SuggestionAction::Load, locationCode, true});
}

void Suggestion::announceProgress()
{
    qint64 progress = 0;
    qint64 total = 0;
    for (const Trie *trie : {m_vocabularyTrie.get(), m_bigramTrie.get(), m_trigramTrie.get()}) {
        if (trie) {
            progress += trie->nodeProgress();
            total += trie->nodeTotal();
        }
    }
    emit fileOperationProgress(total > 0 ? int(100 * std::min(progress, total) / total) : 0);
}

const char *Suggestion::nameOf(const Trie *trie) const
{
    if (trie == m_vocabularyTrie.get())
        return "vocabulary";
    return trie == m_bigramTrie.get() ? "bigram" : "trigram";
}
