#pragma once

#include <cstdint>
#include <span>

namespace Tarn::Maths::DigitsArithmetic {

/// Unsigned numbers as word buffers, least significant word first, in a base from 2 to 2^32: BigInteger's own base
/// 2^32, or a power of a radix, which BigInteger uses to read and write text with many digits to a word. Every word of
/// an operand must be below the base. Internal to the maths module.
using Word = std::uint32_t;

/// The base of a BigInteger's words.
inline constexpr std::uint64_t BinaryBase = std::uint64_t{1} << 32;

/// Writes leftSide × rightSide over all of `product`, which must hold exactly as many words as both operands together
/// and overlap neither. Schoolbook below a few dozen words, Karatsuba above.
void Multiply(std::span<const Word> leftSide, std::span<const Word> rightSide, std::span<Word> product,
              std::uint64_t base);

/// Adds `addend` into `sum`, carrying as far up as needed. Throws Core::OverflowError, with `sum` partly changed, when
/// the carry runs past its top word.
void AddInto(std::span<Word> sum, std::span<const Word> addend, std::uint64_t base);

/// The buffer without its zero top words; empty for zero.
std::span<const Word> Trimmed(std::span<const Word> words);

}  // namespace Tarn::Maths::DigitsArithmetic
