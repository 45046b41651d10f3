/*
 * Stores a number as 32-bit two's complement words, and copies, measures and shifts them. Storage
 * is set up through Allocate, whose extra zero word on top makes fresh contents read as
 * non-negative. The used count is kept apart from the array length: Set, CopyFrom and the shifts
 * change words without touching it, so ResetDataUsed or SetDataUsed has to follow where the count
 * matters.
 */
#include "foundation/maths/digits_array.h"

#include <algorithm>
#include <bit>

#include "platform/core/error.h"

namespace Tarn::Maths {
namespace {

using Word = DigitsArray::Word;
constexpr int kWordBits = DigitsArray::DataSizeBits;

/// The length without the top words that equal `filler`, but at least 1.
int SignificantLength(std::span<const Word> words, Word filler = 0) {
    auto length = static_cast<int>(words.size());
    while (length > 1 && words[length - 1] == filler) --length;
    return length;
}

/// The words at `index` + 1 and `index` as one number, with zeros beyond both ends.
std::uint64_t WordPair(std::span<const Word> words, std::ptrdiff_t index) {
    auto at = [words](std::ptrdiff_t i) -> std::uint64_t { return i >= 0 && i < std::ssize(words) ? words[i] : 0; };
    return at(index + 1) << kWordBits | at(index);
}

void CheckSlice(std::size_t size, int offset, int length) {
    // The end is summed in 64 bits, since offset + length could overflow an int.
    if (offset < 0 || length < 0 || std::int64_t{offset} + length > static_cast<std::int64_t>(size)) {
        throw Core::IndexError("The words lie outside the array.");
    }
}

}  // namespace

DigitsArray::DigitsArray(int size, int used) {
    Allocate(size, used);
}

DigitsArray::DigitsArray(std::span<const Word> copyFrom) : DigitsArray(static_cast<int>(copyFrom.size())) {
    // Count() - 1 is the source length, so the extra word stays zero and a set top bit in the
    // source does not turn into a sign.
    CopyFrom(copyFrom, 0, 0, Count() - 1);
    ResetDataUsed();
}

DigitsArray DigitsArray::NonNegativeCopy(const DigitsArray& copyFrom) {
    DigitsArray copy(copyFrom.Count(), copyFrom.DataUsed());
    copy.CopyFrom(copyFrom.m_data, 0, 0, copyFrom.Count());
    return copy;
}

void DigitsArray::Allocate(int size, int used) {
    if (size < 0) throw Core::ArgumentRangeError("size");
    m_data.assign(static_cast<std::size_t>(size) + 1, 0);
    SetDataUsed(used);
}

// From the used count up, even past the array's end, the result comes from the sign alone and no
// stored word is returned.
Word DigitsArray::operator[](int index) const {
    if (index < m_dataUsed) return m_data[Core::CheckIndex(index, m_data.size())];
    return IsNegative() ? AllBits : 0;
}

void DigitsArray::Set(int index, Word word) {
    m_data[Core::CheckIndex(index, m_data.size())] = word;
}

void DigitsArray::SetDataUsed(int used) {
    CheckSlice(m_data.size(), 0, used);
    m_dataUsed = used;
}

void DigitsArray::ResetDataUsed() {
    // The words 5, AllBits, AllBits have significant length 1 and use 2. For 5, HiBitSet the
    // length is already 2, so the count is capped at the array's end.
    m_dataUsed = IsNegative() ? std::min(SignificantLength(m_data, AllBits) + 1, Count()) : SignificantLength(m_data);
}

void DigitsArray::CopyFrom(std::span<const Word> source, int sourceOffset, int offset, int length) {
    CheckSlice(source.size(), sourceOffset, length);
    CheckSlice(m_data.size(), offset, length);
    std::copy_n(source.begin() + sourceOffset, length, m_data.begin() + offset);
}

void DigitsArray::CopyTo(std::span<Word> array, int offset, int length) const {
    CheckSlice(m_data.size(), 0, length);
    CheckSlice(array.size(), offset, length);
    std::copy_n(m_data.begin(), length, array.begin() + offset);
}

int DigitsArray::ShiftLeft(std::span<Word> buffer, int shiftCount) {
    const int length = SignificantLength(buffer);
    // An empty buffer must be ruled out before buffer[length - 1] is read, because its length is
    // 0.
    if (shiftCount <= 0 || buffer.empty() || buffer[length - 1] == 0) return length;

    // For the words 1, 0 this gives 32 + 31 = 63 free bits.
    const std::int64_t freeBits = (std::ssize(buffer) - length) * kWordBits + std::countl_zero(buffer[length - 1]);
    if (shiftCount > freeBits) throw Core::OverflowError("Arithmetic operation resulted in an overflow.");

    const int words = shiftCount / kWordBits;
    const int bits = shiftCount % kWordBits;
    // Goes from the top down, because each word is built from old words at or below it. With
    // `bits` at 0 the pair moves by 32, which yields its upper word unchanged.
    for (std::ptrdiff_t i = std::ssize(buffer) - 1; i >= 0; --i) {
        buffer[i] = static_cast<Word>(WordPair(buffer, i - words - 1) >> (kWordBits - bits));
    }
    return SignificantLength(buffer);
}

int DigitsArray::ShiftRight(std::span<Word> buffer, int shiftCount) {
    if (shiftCount <= 0) return SignificantLength(buffer);

    const int words = shiftCount / kWordBits;
    const int bits = shiftCount % kWordBits;
    // Goes upwards, because each word is built from old words at or above it.
    for (std::ptrdiff_t i = 0; i < std::ssize(buffer); ++i) {
        buffer[i] = static_cast<Word>(WordPair(buffer, i + words) >> bits);
    }
    return SignificantLength(buffer);
}

int DigitsArray::ShiftLeft(int shiftCount) {
    return ShiftLeft(m_data, shiftCount);
}

int DigitsArray::ShiftRight(int shiftCount) {
    return ShiftRight(m_data, shiftCount);
}

int DigitsArray::ShiftLeftWithoutOverflow(int shiftCount) {
    const int count = Count();
    // The added words hold more bits than the shift needs, so ShiftLeft cannot throw here. The
    // surplus is then cut, but never below the old length, which keeps the used count inside the
    // array.
    m_data.resize(m_data.size() + std::max(shiftCount, 0) / kWordBits + 1);
    m_data.resize(std::max(count, ShiftLeft(shiftCount)));
    return Count();
}

}  // namespace Tarn::Maths
