#include "model.h"

#include <algorithm>

double total(const Weights &weights)
{
    double sum = 0;
    for (const auto &[word, weight] : weights)
        sum += weight;
    return sum;
}

double weightOf(const Weights &weights, const QString &word)
{
    const auto entry = weights.find(word);
    return entry == weights.end() ? 0 : entry->second;
}

void blend(Weights &into, const Weights &part, double share)
{
    const double sum = total(part);
    for (const auto &[word, weight] : part)
        into[word] += share * weight / sum;
}

std::vector<QString> ranked(const Weights &weights)
{
    std::vector<std::pair<QString, double>> entries(weights.begin(), weights.end());
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto &a, const auto &b) { return a.second > b.second; });
    std::vector<QString> words;
    words.reserve(entries.size());
    for (auto &[word, weight] : entries)
        words.push_back(std::move(word));
    return words;
}

Weights likeliest(const Weights &weights, std::size_t count)
{
    Weights best;
    for (const QString &word : ranked(weights)) {
        if (best.size() == count)
            break;
        best.emplace(word, weights.at(word));
    }
    return best;
}

QString capitalised(const QString &word)
{
    return word.left(1).toUpper() + word.mid(1);
}

QString uncapitalised(const QString &word)
{
    return word.left(1).toLower() + word.mid(1);
}
