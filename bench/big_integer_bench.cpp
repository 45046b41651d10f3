/*
 * Times BigInteger's conversion to and from decimal text and its multiplication, on operands built
 * from fixed seeds before the timed loops, so that every run works on the same digits.
 */
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "foundation/maths/big_integer.h"

namespace {

using Tarn::Maths::BigInteger;

/// `count` random decimal digits, the first not zero.
std::string Digits(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::string digits(count, '0');
    for (char& digit : digits) digit = static_cast<char>('0' + random() % 10);
    // Draws the first digit again from 1 to 9, so that the number really has `count` digits.
    // `count` must be at least 1, since an empty string has no first digit to replace.
    digits[0] = static_cast<char>('1' + random() % 9);
    return digits;
}

void ToString(benchmark::State& state) {
    const BigInteger number(Digits(100'000, 1));
    for ([[maybe_unused]] const auto round : state) benchmark::DoNotOptimize(number.ToString());
}

void Parse(benchmark::State& state) {
    const std::string digits = Digits(100'000, 1);
    for ([[maybe_unused]] const auto round : state) benchmark::DoNotOptimize(BigInteger(digits));
}

void Multiply(benchmark::State& state) {
    const BigInteger a(Digits(10'000, 2));
    // A seed other than that of `a` keeps the product from being a square.
    const BigInteger b(Digits(10'000, 3));
    for ([[maybe_unused]] const auto round : state) benchmark::DoNotOptimize(a * b);
}

}  // namespace

// 100,000 decimal digits written and read back, and the product of two numbers of 10,000 digits.
BENCHMARK(ToString)->Name("BigInteger/ToString")->Unit(benchmark::kMillisecond);
BENCHMARK(Parse)->Name("BigInteger/Parse")->Unit(benchmark::kMillisecond);
BENCHMARK(Multiply)->Name("BigInteger/Multiply")->Unit(benchmark::kMicrosecond);
