#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Tarn::Maths {

/// The word store behind BigInteger, internal to the maths module: a number in two's complement, least significant word
/// first. The top bit of the array's last word is the sign. Positions outside the array throw Core::IndexError.
class DigitsArray {
public:
    using Word = std::uint32_t;

    static constexpr Word AllBits = 0xFFFFFFFF;
    static constexpr Word HiBitSet = 0x80000000;
    static constexpr int DataSizeOf = 4;     ///< Bytes per word.
    static constexpr int DataSizeBits = 32;  ///< Bits per word.

    /// See Allocate.
    explicit DigitsArray(int size, int used = 0);

    /// The normalised, non-negative number that the words spell.
    explicit DigitsArray(std::span<const Word> copyFrom);

    /// A copy with one more word, a zero one, on top, so that it always reads as non-negative.
    static DigitsArray NonNegativeCopy(const DigitsArray& copyFrom);

    /// Installs `size` + 1 zero words. The extra one holds the sign.
    void Allocate(int size, int used = 0);

    /// The stored word below the used count, and the sign extension from there up.
    Word operator[](int index) const;
    void Set(int index, Word word);

    /// The length of the array.
    int Count() const { return static_cast<int>(m_data.size()); }

    /// How many low words carry the value.
    int DataUsed() const { return m_dataUsed; }
    void SetDataUsed(int used);

    /// Normalises the used count, so that equal numbers use the same words. A negative number keeps exactly one
    /// all-ones word above its significant ones.
    void ResetDataUsed();

    bool IsZero() const { return m_dataUsed == 0 || (m_dataUsed == 1 && m_data[0] == 0); }
    bool IsNegative() const { return (m_data.back() & HiBitSet) != 0; }

    void CopyFrom(std::span<const Word> source, int sourceOffset, int offset, int length);
    void CopyTo(std::span<Word> array, int offset, int length) const;

    /// Logical shifts in place, which return the new significant length (at least 1). A count of 0 or below shifts
    /// nothing. ShiftLeft throws Core::OverflowError, with the buffer untouched, when a set bit would be lost.
    static int ShiftLeft(std::span<Word> buffer, int shiftCount);
    static int ShiftRight(std::span<Word> buffer, int shiftCount);

    /// The same on the whole array. The used count is left alone.
    int ShiftLeft(int shiftCount);
    int ShiftRight(int shiftCount);

    /// Shifts left, growing the array just enough to lose nothing, and returns the array's new length.
    int ShiftLeftWithoutOverflow(int shiftCount);

private:
    std::vector<Word> m_data;
    int m_dataUsed = 0;
};

}  // namespace Tarn::Maths
