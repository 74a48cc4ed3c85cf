#include "sources.h"

#include "communication/prediction/wordcontext.h"
#include "core/exception.h"
#include "core/files.h"

#include <algorithm>

namespace {

QStringList readLines(const QString &path)
{
    const auto content = readFile(path);
    if (!content)
        throw Exception("cannot read " + path);

    // Some of the texts were Windows-1252 once and were converted as if they were Latin-1.
    QString text = QString::fromUtf8(*content);
    text.replace(u'\u2019', '\'').replace(QChar(0x92), '\'').replace(QChar(0x9C), u'\u0153');

    QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const QString &line) { return line.startsWith('#'); }),
                lines.end());
    return lines;
}

} // namespace

Sentences readSentences(const QString &path)
{
    const auto isWordCharacter = [](QChar character) { return character.isLetterOrNumber(); };
    Sentences sentences(1);
    for (const QString &token : readLines(path).join(' ').simplified().split(' ')) {
        const auto first = std::find_if(token.begin(), token.end(), isWordCharacter);
        const auto last = std::find_if(token.rbegin(), token.rend(), isWordCharacter).base();
        if (first < last)
            sentences.back().append(QString(first, int(last - first)));
        if (std::any_of(last, token.end(), endsSentence))
            sentences.emplace_back();
    }
    return sentences;
}

Weights readCounts(const QString &path)
{
    Weights counts;
    for (const QString &line : readLines(path)) {
        const QStringList fields = line.split(' ');
        if (fields.size() == 2 && fields[0].toDouble() > 0)
            counts[fields[1]] = fields[0].toDouble();
    }
    return counts;
}

QStringList readWordList(const QString &path)
{
    QStringList words = readLines(path);
    for (QString &word : words)
        word = word.left(word.indexOf('\t'));
    return words;
}
