#pragma once

#include "lumofw/audio/speech_manager.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace lumofw {

/// Gathers what the recognisers say about one utterance, and decides when it is worth delivering.
class ResultArbiter
{
public:
    struct Delivery
    {
        std::uint32_t sources;
        LumofwResultStatus status;
        JsonPtr json;
    };

    struct Outcome
    {
        int entriesTaken = 0;
        /// A conclusive entry has made the other sources' work needless.
        bool overtookOthers = false;
        std::optional<Delivery> delivery;
        /// A word on what became of the result, for debugging.
        const char *state = "rejected";
    };

    static constexpr int confidenceThreshold = 0;

    /// Takes a recogniser's results object. `started` holds the LumofwResultSource bits of the
    /// recognisers that are at work.
    Outcome submit(LumofwResultSource source, const LumofwJsonValue *result, std::uint32_t started);

    /// Makes ready for the next utterance.
    void reset() { *this = {}; }

    static const char *nameOf(LumofwResultSource source);

private:
    enum class Status { Waiting, Hypothesis, Final, NoResult };

    struct Entry
    {
        LumofwResultSource source;
        bool hypothesis;
        std::optional<double> confidence;
        JsonPtr json;
    };

    bool hasConcluded(LumofwResultSource source) const;
    bool allConcluded() const;
    /// True when one of the entries is conclusive.
    bool takeEntries(LumofwResultSource source, const LumofwJsonValue *result, Outcome &outcome);
    void takeError(LumofwResultSource source, const LumofwJsonValue *error);
    void insert(Entry entry);
    void dropHypotheses(std::uint32_t sources);
    Delivery conclude();
    std::string digest() const;
    Delivery deliver(LumofwResultStatus status) const;

    std::map<LumofwResultSource, Status> m_statuses; ///< of the awaited sources
    std::uint32_t m_reported = 0;
    std::vector<Entry> m_entries; ///< the most confident first
    std::vector<JsonPtr> m_errors;
    std::set<std::string> m_deliveredHypotheses;
};

} // namespace lumofw
