#pragma once

#include <QVariantList>

/// Says which keys of the vocabulary a search may offer.
class TrieSearchValidator
{
public:
    /// `offered` is the list of suggestions that is being built; it must outlive the validator.
    explicit TrieSearchValidator(const QVariantList &offered);
    virtual ~TrieSearchValidator() = default;

    virtual bool isValid(const QByteArray &key) const;
    bool isExcluded(const QString &word) const;

private:
    const QVariantList &m_offered;
};

/// The same for keys in which `skip` word ids come before the word.
class TrieNgramValidator : public TrieSearchValidator
{
public:
    TrieNgramValidator(const QVariantList &offered, int skip);

    bool isValid(const QByteArray &key) const override;

private:
    int m_skip;
};
