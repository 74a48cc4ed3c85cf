#include "lumofw/audio/speech/result_arbiter.h"

#include "lumofw/audio/json_literal.h"
#include "lumofw/audio/speech/notifier.h"
#include "lumofw/audio/speech/sha1.h"
#include "lumofw/base/trace.h"

#include <algorithm>
#include <cstring>

namespace lumofw {
namespace {

constexpr double confidenceScale = 10000;
constexpr int conclusionThreshold = 10000;
constexpr std::uint32_t allSources = LUMOFW_SOURCE_LOCAL | LUMOFW_SOURCE_SERVER;

JsonPtr copyFrom(LumofwResultSource source, const LumofwJsonValue *object)
{
    JsonPtr copy(lumofw_json_copy(object));
    setMembers(copy.get(), {{"source", ResultArbiter::nameOf(source)}});
    return copy;
}

void addToDigest(LumofwSha1 *digest, const LumofwJsonValue *entry)
{
    const auto add = [digest](auto value) { lumofw_sha1_update(digest, &value, sizeof value); };
    for (const char *name : {"resultString", "source"}) {
        const char *text = lumofw_json_object_get_string(entry, name, "");
        lumofw_sha1_update(digest, text, std::strlen(text));
    }
    for (const char *name : {"confidence", "lastPeriodConfidence"})
        add(numberOr(lumofw_json_object_get(entry, name), 0));
    add(std::uint8_t(lumofw_json_object_get_bool(entry, "hypothesis", false)));

    const LumofwJsonValue *tokens = lumofw_json_object_get(entry, "tokens");
    for (int i = 0; i < lumofw_json_array_count(tokens); ++i) {
        for (const char *name : {"audioDataOffset", "audioSize"})
            add(lumofw_json_object_get_int64(lumofw_json_array_get(tokens, i), name, 0));
    }
}

} // namespace

const char *ResultArbiter::nameOf(LumofwResultSource source)
{
    return source == LUMOFW_SOURCE_LOCAL ? "local" : "server";
}

ResultArbiter::Outcome ResultArbiter::submit(LumofwResultSource source,
                                             const LumofwJsonValue *result, std::uint32_t started)
{
    for (const LumofwResultSource awaited : {LUMOFW_SOURCE_LOCAL, LUMOFW_SOURCE_SERVER}) {
        if ((started | source) & awaited)
            m_statuses.emplace(awaited, Status::Waiting);
    }
    Outcome outcome;
    if (hasConcluded(source)) {
        LUMOFW_LOG_VERBOSE(speechManagerTag, "Unnecessary result from %d. Ignored.", int(source));
        outcome.state = "invalid";
        return outcome;
    }

    m_reported |= source;
    bool conclusive = false;
    if (lumofw_json_object_get_bool(result, "resultOk", false))
        conclusive = takeEntries(source, result, outcome);
    else
        takeError(source, lumofw_json_object_get(result, "error"));

    const Status status = m_statuses[source];
    if (conclusive || allConcluded()) {
        outcome.overtookOthers = !allConcluded();
        outcome.state = status == Status::Final ? "accepted" : "rejected";
        outcome.delivery = conclude();
    } else if (status == Status::Hypothesis) {
        outcome.state = "hypothesis";
        if (m_deliveredHypotheses.insert(digest()).second)
            outcome.delivery = deliver(LUMOFW_RESULT_HYPOTHESIS);
    } else if (status == Status::Final) {
        outcome.state = "postponed";
    }
    return outcome;
}

bool ResultArbiter::hasConcluded(LumofwResultSource source) const
{
    return m_statuses.at(source) >= Status::Final;
}

bool ResultArbiter::allConcluded() const
{
    return std::all_of(m_statuses.begin(), m_statuses.end(),
                       [this](const auto &awaited) { return hasConcluded(awaited.first); });
}

bool ResultArbiter::takeEntries(LumofwResultSource source, const LumofwJsonValue *result,
                                Outcome &outcome)
{
    const bool hypothesis = lumofw_json_object_get_bool(result, "hypothesis", false);
    if (hypothesis)
        dropHypotheses(source);

    bool conclusive = false;
    const LumofwJsonValue *entries = lumofw_json_object_get(result, "results");
    for (int i = 0; i < lumofw_json_array_count(entries); ++i) {
        const LumofwJsonValue *incoming = lumofw_json_array_get(entries, i);
        Entry entry{source, hypothesis, std::nullopt, copyFrom(source, incoming)};
        if (const LumofwJsonValue *confidence = lumofw_json_object_get(incoming, "confidence"))
            entry.confidence = numberOr(confidence, 0) * confidenceScale;
        if (entry.confidence.value_or(0) < confidenceThreshold)
            continue;
        if (hypothesis)
            setMembers(entry.json.get(), {{"hypothesis", true}});
        else if (entry.confidence >= conclusionThreshold)
            conclusive = true;
        insert(std::move(entry));
        ++outcome.entriesTaken;
    }

    if (outcome.entriesTaken > 0)
        m_statuses[source] = hypothesis ? Status::Hypothesis : Status::Final;
    else
        m_statuses[source] = hypothesis ? Status::Waiting : Status::NoResult;
    return conclusive;
}

void ResultArbiter::takeError(LumofwResultSource source, const LumofwJsonValue *error)
{
    m_statuses[source] = Status::NoResult;
    if (lumofw_json_is_object(error))
        m_errors.push_back(copyFrom(source, error));
}

void ResultArbiter::insert(Entry entry)
{
    const auto place = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry &other) {
        return entry.confidence && other.confidence <= entry.confidence;
    });
    m_entries.insert(place, std::move(entry));
}

void ResultArbiter::dropHypotheses(std::uint32_t sources)
{
    const auto isDropped = [sources](const Entry &entry) {
        return entry.hypothesis && (entry.source & sources);
    };
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), isDropped), m_entries.end());
}

ResultArbiter::Delivery ResultArbiter::conclude()
{
    dropHypotheses(allSources);
    for (auto &[source, status] : m_statuses) {
        if (status < Status::Final)
            status = Status::NoResult;
    }
    return deliver(m_entries.empty() ? LUMOFW_RESULT_NONE : LUMOFW_RESULT_OK);
}

std::string ResultArbiter::digest() const
{
    const Sha1Ptr digest(lumofw_sha1_new(0));
    for (const Entry &entry : m_entries)
        addToDigest(digest.get(), entry.json.get());
    return lumofw_sha1_digest(digest.get()) ? lumofw_sha1_hex(digest.get()) : "";
}

ResultArbiter::Delivery ResultArbiter::deliver(LumofwResultStatus status) const
{
    constexpr const char *sourceNames[] = {"NONE", "LOCAL", "SERVER", "HYBRID"};
    const char *statusName = status == LUMOFW_RESULT_OK ? "OK" : "No results";
    LUMOFW_LOG_VERBOSE(speechManagerTag, "Deliver %s results. Status: %s", sourceNames[m_reported],
                       status == LUMOFW_RESULT_HYPOTHESIS ? "Hypothesis" : statusName);
    if (m_entries.empty() && m_errors.empty()) {
        LUMOFW_LOG_VERBOSE(speechManagerTag, "No valid results to deliver.");
        return {m_reported, status, nullptr};
    }

    const auto copy = [](const JsonPtr &value) { return JsonPtr(lumofw_json_copy(value.get())); };
    const auto copyEntry = [&copy](const Entry &entry) { return copy(entry.json); };
    return {m_reported, status,
            jsonObject({{"results", m_entries.empty() ? nullptr : jsonArray(m_entries, copyEntry)},
                        {"error", m_errors.empty() ? nullptr : jsonArray(m_errors, copy)}})};
}

} // namespace lumofw
