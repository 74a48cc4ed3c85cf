#pragma once

#include <QString>

/// The word of the vocabulary that stands in for a context word at the start of a sentence.
constexpr char noWord[] = "-null";

/// The word that is being typed at the end of a text, and the two words before it.
struct WordContext
{
    QString beforePrevious;
    QString previous;
    QString fragment;

    static WordContext atEndOf(QStringView text);
};

bool endsSentence(QChar character);
QStringView trailingLetters(QStringView text);
QStringView leadingLettersAndDigits(QStringView text);
