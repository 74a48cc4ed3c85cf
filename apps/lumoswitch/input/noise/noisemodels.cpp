// The noise switch's models: their files, their limits and the settings that keep those.

#include "core/log.h"
#include "core/system.h"
#include "input/noise/noiserecognitionsingleton.h"
#include "lumofw/audio/json_literal.h"
#include "lumofw/base/status.h"

#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>

using lumofw::toJson;

namespace {

const QLatin1String modelSuffix(".txt");

/// Empty when there is no product folder.
QString modelsFolder()
{
    QString folder = System::pathInDirectory("noiseModels");
    if (folder.isEmpty())
        LOG_DEBUG("Error: could not get appdata folder.");
    return folder;
}

/// As people write it: 0.45, not the float's 0.449999988.
double tidied(float value)
{
    return QString::number(value).toDouble();
}

} // namespace

void NoiseRecognitionSingleton::setParameter(const QString &modelName, const QString &pName,
                                             float value)
{
    {
        const auto shared = m_shared.lock();
        const auto entry = shared->parameters.find(modelName);
        if (!m_usable || entry == shared->parameters.end())
            return;
        if (pName == "lwrbnd")
            entry->lwrbnd = int(value);
        else if (pName == "uprbnd")
            entry->uprbnd = int(value);
        else if (pName == "loccut")
            entry->loccut = value;
        else
            return;
    }
    sendParameters(modelName);
}

void NoiseRecognitionSingleton::getModelParameters(const QString &modelName)
{
    const ModelParameters limits = m_shared->parameters[modelName];
    emit modelParameters(modelName, limits.lwrbnd, limits.uprbnd, limits.loccut);
}

void NoiseRecognitionSingleton::setNewModelName(QString name)
{
    if (name.endsWith(modelSuffix))
        name.chop(modelSuffix.size());
    if (name.contains(QRegularExpression(R"([/\\:\x00])"))) {
        LOG_DEBUG("ERROR: not a valid model name: %ls", qUtf16Printable(name));
        name.clear();
    }
    m_shared->newModelName = name;
}

void NoiseRecognitionSingleton::removeModel(const QString &modelName)
{
    if (!availableModels().contains(modelName))
        return;
    const QString folder = modelsFolder();
    if (folder.isEmpty())
        return;

    m_shared->removing = true;
    const auto resume = qScopeGuard([this, wasListening = m_listening] {
        m_shared->removing = false;
        m_listening = wasListening;
        resumeListening();
    });
    finishRecording();
    setRecogniserParameter(modelName + "/active", toJson(false));
    if (QFile file(folder + '/' + modelName); !file.remove())
        LOG_DEBUG("ERROR: could not delete %ls: %ls", qUtf16Printable(modelName),
                  qUtf16Printable(file.errorString()));

    emit removingModel(modelName);
    m_shared->availableModels.removeOne(modelName);
    emit availableModelsChange();
    m_shared->parameters.remove(modelName);
}

void NoiseRecognitionSingleton::load(const QVariantMap &state)
{
    const QVariantMap settings = state["nrSettings"].toMap();
    setVadMode(settings["vadSensitivity"].toInt());
    setNoiseTimeout(settings["noiseTimeout"].toInt());
    for (const QVariant &item : settings["nrModelSettings"].toList()) {
        const QVariantMap entry = item.toMap();
        const QString modelName = entry["modelName"].toString();
        m_shared->parameters[modelName] = {entry["lwrbnd"].toInt(), entry["uprbnd"].toInt(),
                                           entry["loccut"].toFloat()};
        sendParameters(modelName);
    }
}

QVariantMap NoiseRecognitionSingleton::save(QVariantMap state) const
{
    const QVariantMap old = state["nrSettings"].toMap();
    QVariantList models;
    for (const QString &modelName : availableModels()) {
        const ModelParameters limits = m_shared->parameters.value(modelName);
        models.append(QVariantMap{{"modelName", modelName},
                                  {"lwrbnd", limits.lwrbnd},
                                  {"uprbnd", limits.uprbnd},
                                  {"loccut", tidied(limits.loccut)}});
    }
    // A start that could not reach its models must not cost the user their limits.
    if (!m_usable && models.isEmpty())
        models = old["nrModelSettings"].toList();

    state["nrSettings"] = QVariantMap{{"nrModelSettings", models},
                                      {"vadSensitivity", vadMode()},
                                      {"noiseTimeout", noiseTimeout()},
                                      {"useFailSound", old["useFailSound"].toBool()}};
    return state;
}

/// False when there is no place to look.
bool NoiseRecognitionSingleton::findModels()
{
    const QString folder = modelsFolder();
    if (folder.isEmpty())
        return false;
    if (!QDir(folder).exists()) {
        LOG_DEBUG("Creating directory: %ls", qUtf16Printable(folder));
        LOG_DEBUG(QString(QDir().mkdir(folder) ? "Directory created" : "ERROR: mkdir failed"));
    }

    // The framework writes a model beside its file first, and a kill can leave that behind.
    for (const QString &draft : QDir(folder).entryList({'*' + modelSuffix + ".new"}, QDir::Files)) {
        if (QFile::remove(folder + '/' + draft))
            LOG_INFO("removed %ls, left by a save that did not end", qUtf16Printable(draft));
    }

    const QStringList files =
        QDir(folder).entryList({'*' + modelSuffix}, QDir::Files, QDir::NoSort);
    for (const QString &fileName : files) {
        LOG_DEBUG("Adding model %ls to known models", qUtf16Printable(fileName));
        // A damaged one is listed too, so that it can be removed or trained anew.
        activateModel(folder, fileName);
        m_shared->availableModels.append(fileName);
        m_shared->parameters.insert(fileName, {});
    }
    if (!files.isEmpty())
        emit availableModelsChange();
    return true;
}

bool NoiseRecognitionSingleton::activateModel(const QString &folder, const QString &fileName)
{
    lumofw::AcmodelPtr model(lumofw_audio_speechmgr_load_acmodel(
        manager(), qUtf8Printable(folder + '/' + fileName), toJson(fileName.toStdString()).get()));
    if (lumofw_audio_speechmgr_use_acmodel(manager(), model.get()) != LUMOFW_OK) {
        LOG_DEBUG("ERROR: could not load model %ls", qUtf16Printable(fileName));
        return false;
    }
    m_shared->loadedModels.push_back(std::move(model));
    return true;
}

void NoiseRecognitionSingleton::sendParameters(const QString &modelName)
{
    const auto send = [&](const char *attribute, double value) {
        setRecogniserParameter(modelName + attribute, toJson(QString::number(value).toStdString()));
    };
    const ModelParameters limits = m_shared->parameters.value(modelName);
    send("/lwrbnd", limits.lwrbnd);
    send("/uprbnd", limits.uprbnd);
    send("/loccut", limits.loccut);
}

/// On the audio thread.
void NoiseRecognitionSingleton::keepTrainedModel(lumofw::AcmodelPtr model)
{
    const QString folder = modelsFolder();
    const QString name = m_shared->newModelName;
    const QString fileName = name + modelSuffix;
    if (folder.isEmpty() || name.isEmpty()
        || lumofw_audio_speechmgr_save_acmodel(manager(), model.get(),
                                               qUtf8Printable(folder + '/' + fileName))
               != LUMOFW_OK
        || !activateModel(folder, fileName)) {
        LOG_DEBUG("ERROR: could not save model %ls", qUtf16Printable(fileName));
        emit trainingFail("notSaved");
        return;
    }

    const bool isNew = !availableModels().contains(fileName);
    if (isNew) {
        const auto shared = m_shared.lock();
        shared->availableModels.append(fileName);
        shared->parameters.insert(fileName, {});
    }
    // The recogniser would go on with the limits of a removed namesake.
    sendParameters(fileName);
    emit trainingPass();
    if (isNew)
        emit availableModelsChange();
}
