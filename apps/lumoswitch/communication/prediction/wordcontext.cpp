#include "communication/prediction/wordcontext.h"

#include <algorithm>

namespace {

bool isLetter(QChar character)
{
    return character.isLetter();
}

bool isLetterOrDigit(QChar character)
{
    return character.isLetterOrNumber();
}

bool isInsideWord(QChar character)
{
    return isLetterOrDigit(character) || character == '\'' || character == '-';
}

bool isBetweenWords(QChar character)
{
    return !isLetterOrDigit(character) && character != '\'' && !endsSentence(character);
}

QStringView trailing(QStringView text, bool (*belongs)(QChar))
{
    return text.right(std::find_if_not(text.rbegin(), text.rend(), belongs) - text.rbegin());
}

QStringView withoutTrailing(QStringView text, bool (*belongs)(QChar))
{
    return text.chopped(trailing(text, belongs).size());
}

QString getPreviousWord(QStringView text)
{
    text = withoutTrailing(withoutTrailing(text, isLetterOrDigit), isBetweenWords);
    if (text.isEmpty() || endsSentence(text.back()))
        return noWord;
    return trailing(text, isInsideWord).toString();
}

} // namespace

WordContext WordContext::atEndOf(QStringView text)
{
    const QStringView fragment = trailingLetters(text);
    const QStringView upToPrevious = withoutTrailing(text.chopped(fragment.size()), isBetweenWords);
    return {getPreviousWord(upToPrevious), getPreviousWord(text), fragment.toString()};
}

bool endsSentence(QChar character)
{
    return character == '.' || character == '!' || character == '?';
}

QStringView trailingLetters(QStringView text)
{
    return trailing(text, isLetter);
}

QStringView leadingLettersAndDigits(QStringView text)
{
    return text.left(std::find_if_not(text.begin(), text.end(), isLetterOrDigit) - text.begin());
}
