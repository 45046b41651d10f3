/*
 * Compares JToken::Parse with nlohmann::json on the same generated text. MixedDocument draws
 * player records from one seeded generator until the array reaches kDocumentBytes, and
 * ReadDocument hands the result to either parser. The text is made before the clock starts, and
 * its size turns the time into bytes per second.
 */
#include <cstdint>
#include <random>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "data/json/j_token.h"

namespace {

constexpr std::size_t kDocumentBytes = 1 << 20;

/// A record with every kind of value: integers of both widths, fractions, escapes, non-ASCII text and nesting.
std::string PlayerRecord(int id, std::mt19937& random) {
    const auto below = [&](unsigned limit) { return random() % limit; };
    // Steps of 0.001 from -1000 to 999.999: a draw of 1,234,567 gives 234.567.
    const auto coordinate = [&] { return static_cast<double>(below(2'000'000)) / 1000 - 1000; };

    std::string json = fmt::format(R"({{"id":{},"name":"Runner {}","online":{},"guild":null,)", id, id, id % 3 == 0);
    json += fmt::format(R"("lastSeen":{},)", 1'700'000'000'000 + random());
    // The raw string keeps the backslashes, so the parser has to decode the escapes itself,
    // including a surrogate pair that makes one character.
    json += R"("motto":"Last one \"standing\" wins\n最后一块 caf\u00e9 \ud83d\ude00","position":{)";
    for (const char* axis : {"x", "y", "z"}) json += fmt::format(R"("{}":{:.3f},)", axis, coordinate());
    json += R"("drag":2.5e-3},"tags":["hex-jump","memory","weekly challenge"],"ranks":[)";
    // Each rank leaves a comma behind, which the closing 1 follows; with no games the list is [1].
    for (auto games = below(12); games > 0; --games) json += fmt::format("{}, ", below(100));
    return json + "1]}";
}

std::string MixedDocument() {
    std::mt19937 random(1);
    std::string json = "[" + PlayerRecord(0, random);
    for (int id = 1; json.size() < kDocumentBytes; ++id) json += ",\n  " + PlayerRecord(id, random);
    return json + "]";
}

/// Times building the tree and freeing it.
template <class Parse>
void ReadDocument(benchmark::State& state, Parse parse) {
    const std::string json = MixedDocument();
    while (state.KeepRunning()) {
        auto tree = parse(json);
        benchmark::DoNotOptimize(tree);
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(json));
}

void Read(benchmark::State& state) {
    ReadDocument(state, Tarn::Data::Json::JToken::Parse);
}

void ReadBaseline(benchmark::State& state) {
    ReadDocument(state, [](const std::string& json) { return nlohmann::json::parse(json); });
}

}  // namespace

BENCHMARK(Read)->Name("Json/Read")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadBaseline)->Name("Json/ReadBaseline")->Unit(benchmark::kMillisecond);
