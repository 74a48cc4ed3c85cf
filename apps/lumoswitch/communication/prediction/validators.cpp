#include "communication/prediction/validators.h"

#include "communication/prediction/vli.h"
#include "communication/prediction/wordcontext.h"

#include <algorithm>

TrieSearchValidator::TrieSearchValidator(const QVariantList &offered)
    : m_offered(offered)
{}

bool TrieSearchValidator::isValid(const QByteArray &key) const
{
    return !isExcluded(QString::fromUtf8(key));
}

bool TrieSearchValidator::isExcluded(const QString &word) const
{
    return word == noWord
           || std::any_of(m_offered.begin(), m_offered.end(), [&](const QVariant &offered) {
                  return word.compare(offered.toString(), Qt::CaseInsensitive) == 0;
              });
}

TrieNgramValidator::TrieNgramValidator(const QVariantList &offered, int skip)
    : TrieSearchValidator(offered)
    , m_skip(skip)
{}

bool TrieNgramValidator::isValid(const QByteArray &key) const
{
    const QByteArray word = extractAfterVLIs(key, m_skip);
    return !word.isEmpty() && TrieSearchValidator::isValid(word);
}
