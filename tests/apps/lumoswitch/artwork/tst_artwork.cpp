#include <QDirIterator>
#include <QImageReader>
#include <QRegularExpression>
#include <QTest>

namespace {

const QString programFolder = QStringLiteral(APPS_FOLDER "/lumoswitch/");

QStringList filesBelow(const QString &folder, const QStringList &patterns)
{
    QStringList files;
    for (QDirIterator it(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        files << it.next();
    return files;
}

/// How many pixels the picture covers at the smallest size at which the program shows pictures.
int inkOf(const QString &file)
{
    QImageReader reader(file);
    reader.setScaledSize({30, 30});
    const QImage image = reader.read();

    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += qAlpha(image.pixel(x, y)) > 127;
    }
    return ink;
}

} // namespace

class ArtworkTest : public QObject
{
    Q_OBJECT

private slots:
    // A picture without a transparent background turns into a solid square when it is tinted.
    void everyPictureDrawsAShape()
    {
        const QStringList files = filesBelow(APPS_FOLDER, {"*.svg", "*.png"});
        QVERIFY(!files.isEmpty());

        for (const QString &file : files) {
            const int ink = inkOf(file);
            const bool sound = file.endsWith("/empty.svg") ? ink == 0 : ink > 20 && ink < 30 * 30;
            QVERIFY2(sound, qPrintable(QString("%1 covers %2 pixels").arg(file).arg(ink)));
        }
    }

    // The image providers answer an unknown name with an empty picture and log nothing.
    void everyNamedPictureExists()
    {
        const QRegularExpression reference(
            "[\"'/](?:(gfx|icons)/)?((?:logo/)?[\\w-]+\\.(?:svg|png))[\"';]");

        QStringList missing;
        for (const QString &path : filesBelow(programFolder, {"*.qml", "*.js", "*.json"})) {
            QFile document(path);
            QVERIFY(document.open(QIODevice::ReadOnly));
            for (auto it = reference.globalMatch(QString::fromUtf8(document.readAll()));
                 it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                const auto isIn = [&](const QString &folder) {
                    return QFile::exists(programFolder + folder + '/' + match.captured(2));
                };
                // A document may hand a bare name to either provider; stored ones go to "gfx".
                const bool found = match.capturedLength(1) > 0
                                       ? isIn(match.captured(1))
                                       : isIn("gfx") || (!path.endsWith(".json") && isIn("icons"));
                if (!found)
                    missing << path + ": " + match.captured(2);
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
    }
};

QTEST_GUILESS_MAIN(ArtworkTest)
#include "tst_artwork.moc"
