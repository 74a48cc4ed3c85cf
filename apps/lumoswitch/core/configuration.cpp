#include "core/configuration.h"

#include "core/backups.h"
#include "core/configdocument.h"
#include "core/edition.h"
#include "core/files.h"
#include "core/log.h"
#include "core/property.h"
#include "core/system.h"

#include <QFile>
#include <QJSValue>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

/// Scripts hand over their objects by reference. A document is a value of its own.
QVariant detachedFromScript(const QVariant &value)
{
    return value.userType() == qMetaTypeId<QJSValue>() ? value.value<QJSValue>().toVariant()
                                                       : value;
}

QString userCopyPath(const QString &source)
{
    return System::pathInDirectory(source + ".json");
}

} // namespace

Configuration::Configuration(QObject *parent)
    : QObject(parent)
{
    LOG_DEBUG("");
}

Configuration::Configuration(const QString &source, QObject *parent)
    : Configuration(parent)
{
    setSource(source);
}

Configuration::~Configuration()
{
    LOG_DEBUG("");
}

void Configuration::setPersistent(const QVariant &persistent)
{
    m_persistent = detachedFromScript(persistent);
    save(m_source);
    emit notifyPersistent();
}

void Configuration::setSource(const QString &source)
{
    m_source = source;
    load(source);
    emit notifySource();
}

void Configuration::setWritePersistent(bool writePersistent)
{
    store(this, m_writePersistent, writePersistent, &Configuration::notifyWritePersistent);
}

void Configuration::setLoadsBackup(bool loadsBackup)
{
    if (m_loadsBackup == loadsBackup)
        return;
    m_loadsBackup = loadsBackup;

    // QML assigns properties in no defined order, so the source may have been loaded already.
    if (loadsBackup && !m_source.isEmpty() && !m_userCopyIntact)
        load(m_source);
    emit notifyLoadsBackup();
}

QVariant Configuration::merge(const QVariant &dst, const QVariant &src) const
{
    return ConfigDocument::merge(detachedFromScript(dst).toMap(), detachedFromScript(src).toMap());
}

bool Configuration::load(const QString &source)
{
    loadEnclosed(source);
    m_userCopyIntact = false;

    const QString path = userCopyPath(source);
    if (path.isEmpty()) {
        LOG_INFO("Application data director does not exist");
        return true;
    }

    LOG_DEBUG("Loading persistent: %ls", qUtf16Printable(path));
    if (!QFile::exists(path)) {
        LOG_DEBUG("ERROR: file did not exist: %ls", qUtf16Printable(path));
        return loadAutomaticBackup(source);
    }

    const auto content = readFile(path);
    m_userCopyUnread = !content;
    if (!content) {
        LOG_ERROR("Failed to load config: %ls, using default config", qUtf16Printable(path));
        // The file may be sound and only locked, so it stays; but without settings no switch works.
        if (const auto backup = readAutomaticBackup()) {
            LOG_INFO("Using the automatic backup instead");
            adoptUserCopy(*backup);
        }
        return true;
    }

    const auto document = ConfigDocument::parse(*content);
    if (!document) {
        LOG_DEBUG("ERROR: failed to load persistant for %ls because it was empty.",
                  qUtf16Printable(path));
        setAside(path);
        return loadAutomaticBackup(source);
    }

    adoptUserCopy(*document);
    return true;
}

bool Configuration::loadAutomaticBackup(const QString &source)
{
    if (!m_loadsBackup) {
        LOG_DEBUG("%ls is not set to load backup", qUtf16Printable(source));
        return false;
    }

    const QString backup = Backups::automaticBackupPath();
    if (Backups::restore(backup))
        LOG_DEBUG("Succesfully loaded automatic backup for %ls", qUtf16Printable(backup));
    else
        LOG_DEBUG("ERROR: failed to load automatic backup for %ls", qUtf16Printable(backup));

    // Read where it lies, the backup also serves when the disk has no room for a copy.
    const auto document = readAutomaticBackup();
    if (document)
        adoptUserCopy(*document);
    return document.has_value();
}

bool Configuration::save(const QString &source)
{
    if (!m_changed)
        return true;

    const QString path = userCopyPath(source);
    if (path.isEmpty())
        return false;

    // A file that was locked at the start is probably sound, and holds what we have never seen.
    if (m_userCopyUnread && QFile::exists(path) && setAside(path).isEmpty())
        return false;
    m_userCopyUnread = false;

    LOG_DEBUG("Saving config: %ls", qUtf16Printable(path));
    const QJsonDocument document(QJsonObject::fromVariantMap(m_persistent.toMap()));
    if (!writeAtomically(path, document.toJson(QJsonDocument::Indented))) {
        LOG_ERROR("Failed to save config: %ls", qUtf16Printable(path));
        return false;
    }
    LOG_DEBUG("Saving %ls succesfull", qUtf16Printable(path));

    m_changed = false;
    emit notifyChanged();
    return true;
}

void Configuration::loadEnclosed(const QString &source)
{
    // Its lines belong to the operation that the reader of the log knows.
    const char *const function = "Configuration::load";

    const QString path = ":/config/" + source + ".json";
    log("debug", function, "Loading enclosed config: %ls", qUtf16Printable(path));

    QJsonParseError error{};
    if (const auto content = readFile(path)) {
        const QJsonDocument document = QJsonDocument::fromJson(*content, &error);
        if (document.isNull())
            log("error", function, "Failed to convert to JSON: %ls at %i",
                qUtf16Printable(error.errorString()), error.offset);
        else
            m_enclosed = document.toVariant();
    } else {
        log("error", function, "Failed to load enclosed configuration");
    }

    if (!Edition::current().isParvel)
        return;

    const QString amendmentPath = ":/config/parvel_" + source + ".json";
    if (const auto content = readFile(amendmentPath)) {
        const QJsonDocument amendment = QJsonDocument::fromJson(*content, &error);
        if (amendment.isNull())
            log("error", function, "Failed to convert parvel amendment %ls to JSON: %ls at %i",
                qUtf16Printable(amendmentPath), qUtf16Printable(error.errorString()), error.offset);
        else
            m_enclosed = merge(m_enclosed, amendment.toVariant());
    }
}

std::optional<QVariantMap> Configuration::readAutomaticBackup() const
{
    if (!m_loadsBackup)
        return std::nullopt;
    return ConfigDocument::parse(readFile(Backups::automaticBackupPath()).value_or(QByteArray()));
}

void Configuration::adoptUserCopy(QVariantMap document)
{
    const QVariantMap defaults = m_enclosed.toMap();
    const QStringList mistyped = ConfigDocument::removeMistypedValues(document, defaults);
    m_userCopyIntact = mistyped.isEmpty();

    if (!m_userCopyIntact) {
        LOG_ERROR("Ignoring values of the wrong type in %ls: %ls", qUtf16Printable(m_source),
                  qUtf16Printable(mistyped.join(", ")));
        // The last good value is closer to the user's wish than the default is.
        if (auto backup = readAutomaticBackup()) {
            ConfigDocument::removeMistypedValues(*backup, defaults);
            document = ConfigDocument::merge(*backup, document);
        }
    }
    m_persistent = document;
}
