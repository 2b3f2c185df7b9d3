// The text work on tool output: UTF-8 decoding, and the line rules over growing inputs.
#include "probe/probes.h"
#include "probe/utf8.h"

#include <benchmark/benchmark.h>

#include <string>

namespace zandrel {

namespace {

constexpr size_t textBytes = 1u << 20;

std::string repeatedTo(const std::string& unit, size_t size) {
    std::string text;
    while (text.size() + unit.size() <= size)
        text += unit;
    return text;
}

const std::string asciiText =
    repeatedTo("      \"IOPlatformUUID\" = \"5E0AF4A1-7C3B-5D2E-9F41\"\n", textBytes);
const std::string mixedText = repeatedTo("Serial 序列号 Ärger € 😀 ok\n", textBytes);
const std::string illFormedText =
    repeatedTo("ab\xFF\xC0\xAF\xE0\x80\xED\xA0\x80\xF4\x90\x80\x80\xE2\x82", textBytes);

// The baseline for the decoder: copying the same bytes into a new string.
void copyAscii(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(std::string(asciiText));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * asciiText.size()));
}
BENCHMARK(copyAscii);

void decodeText(benchmark::State& state, const std::string* text) {
    for (auto _ : state)
        benchmark::DoNotOptimize(wellFormedUtf8(std::string_view(*text)));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text->size()));
}
BENCHMARK_CAPTURE(decodeText, ascii, &asciiText);
BENCHMARK_CAPTURE(decodeText, mixed, &mixedText);
BENCHMARK_CAPTURE(decodeText, illFormed, &illFormedText);

// A registry listing and a hardware report grown by a factor, with the wanted line last so every
// line is read.
std::string listingGrownBy(int factor) {
    std::string filler;
    for (int i = 0; i < factor; ++i)
        filler += "+-o J316sAP  <class IOPlatformExpertDevice, id 0x100000227, registered>\n"
                  "      \"IOPolledInterface\" = \"AppleARMWatchdogTimerHibernateHandler\"\n"
                  "      \"serial-number\" = <46564647343200000000000000000000>\n"
                  "      \"model\" = <\"MacBookPro18,1\">\n";
    return filler + "      \"IOPlatformSerialNumber\" = \"FVFG42KLQ6L4\"\n";
}

std::string reportGrownBy(int factor) {
    std::string filler;
    for (int i = 0; i < factor; ++i)
        filler += "      Model Identifier: MacBookPro18,1\n"
                  "      Boot ROM Version: 7459.141.1 (iBridge: 19.16.10744.0.0,0)\n"
                  "      Hardware UUID: 5E0AF4A1-7C3B-5D2E-9F41-2B8C6D0E1A37\n";
    return filler + "      Serial Number (system): C02FALLBACK1\n";
}

void lineRules(benchmark::State& state) {
    int factor = static_cast<int>(state.range(0));
    std::string listing = listingGrownBy(factor);
    std::string report = reportGrownBy(factor);
    for (auto _ : state) {
        benchmark::DoNotOptimize(extractValue(listing, "IOPlatformSerialNumber"));
        benchmark::DoNotOptimize(serialFromHardwareReport(report));
    }
    state.SetComplexityN(factor);
    state.SetBytesProcessed(
        static_cast<int64_t>(state.iterations() * (listing.size() + report.size())));
}
BENCHMARK(lineRules)->Arg(1)->Arg(10)->Arg(100)->Complexity(benchmark::oN);

} // namespace

} // namespace zandrel
