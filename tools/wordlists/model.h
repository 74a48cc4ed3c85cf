#pragma once

#include <QString>

#include <map>
#include <utility>
#include <vector>

/// How likely each word is. Ordered, like everything in this tool, so that the same sources always
/// give the same word ids: a user's saved vocabulary has to go on fitting the shipped bigrams.
using Weights = std::map<QString, double>;

/// What the sources say about a language.
struct Model
{
    /// Probabilities.
    Weights words;
    /// Weighted counts of the words that follow one word, or two.
    std::map<QString, Weights> bigrams;
    std::map<std::pair<QString, QString>, Weights> trigrams;
};

double total(const Weights &weights);
double weightOf(const Weights &weights, const QString &word);

/// Adds `part`, scaled so that it sums to `share`.
void blend(Weights &into, const Weights &part, double share);

/// The words, the likeliest first.
std::vector<QString> ranked(const Weights &weights);
Weights likeliest(const Weights &weights, std::size_t count);

QString capitalised(const QString &word);
QString uncapitalised(const QString &word);
