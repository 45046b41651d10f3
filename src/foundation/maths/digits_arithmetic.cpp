#include "foundation/maths/digits_arithmetic.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/error.h"

namespace Tarn::Maths::DigitsArithmetic {
namespace {

constexpr int kWordBits = 32;
constexpr std::uint64_t kWordMask = BinaryBase - 1;

/// Binary numbers in 64-bit words, which take a quarter of the products that 32-bit ones do. A column is summed in
/// three words, since two products can already carry out of two.
struct Binary {
    using Limb = std::uint64_t;

    struct Column {
        unsigned __int128 low = 0;
        Limb high = 0;
    };

    static void Accumulate(Column& column, Limb a, Limb b) {
        const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
        column.high += __builtin_add_overflow(column.low, product, &column.low) ? 1 : 0;
    }

    /// Takes the lowest word off `column` and returns it.
    static Limb Split(Column& column) {
        const auto low = static_cast<Limb>(column.low);
        column.low = column.low >> kLimbBits | static_cast<unsigned __int128>(column.high) << kLimbBits;
        column.high = 0;
        return low;
    }

    /// a + b + carry, with the carry (0 or 1) updated.
    static Limb AddWords(Limb a, Limb b, Limb& carry) {
        const unsigned __int128 sum = static_cast<unsigned __int128>(a) + b + carry;
        carry = static_cast<Limb>(sum >> kLimbBits);
        return static_cast<Limb>(sum);
    }

    /// a - b - borrow, with the borrow (0 or 1) updated.
    static Limb SubtractWords(Limb a, Limb b, Limb& borrow) {
        const unsigned __int128 difference = static_cast<unsigned __int128>(a) - b - borrow;
        borrow = static_cast<Limb>(difference >> kLimbBits) & 1;
        return static_cast<Limb>(difference);
    }

    static constexpr int kLimbBits = 64;
    /// Below this many words (of 64 bits) schoolbook is quicker, as measured.
    static constexpr std::size_t kKaratsubaCutoff = 40;
};

/// Any base below 2^32, in 32-bit words. A column splits by long division in three 64-bit steps.
struct Radix {
    using Limb = Word;
    using Column = unsigned __int128;

    static void Accumulate(Column& column, Limb a, Limb b) { column += std::uint64_t{a} * b; }

    Limb Split(Column& column) const {
        const auto high = static_cast<std::uint64_t>(column >> 2 * kWordBits);
        const auto low = static_cast<std::uint64_t>(column);
        std::uint64_t rest = high % value;
        const std::uint64_t highQuotient = high / value;
        const std::uint64_t middle = rest << kWordBits | low >> kWordBits;
        rest = middle % value;
        const std::uint64_t bottom = rest << kWordBits | (low & kWordMask);
        column = Column{highQuotient} << 2 * kWordBits | (middle / value) << kWordBits | bottom / value;
        return static_cast<Limb>(bottom % value);
    }

    Limb AddWords(Limb a, Limb b, Limb& carry) const {
        std::uint64_t sum = std::uint64_t{a} + b + carry;
        carry = sum >= value ? 1 : 0;
        return static_cast<Limb>(sum - carry * value);
    }

    Limb SubtractWords(Limb a, Limb b, Limb& borrow) const {
        const std::uint64_t taken = std::uint64_t{b} + borrow;
        borrow = a < taken ? 1 : 0;
        return static_cast<Limb>(a + borrow * value - taken);
    }

    std::uint64_t value;
    /// Higher than in binary, since each carry costs a comparison here.
    static constexpr std::size_t kKaratsubaCutoff = 80;
};

template <class Limb>
std::span<const Limb> TrimmedLimbs(std::span<const Limb> limbs) {
    while (!limbs.empty() && limbs.back() == 0) limbs = limbs.first(limbs.size() - 1);
    return limbs;
}

template <class Base>
using Limbs = std::span<typename Base::Limb>;
template <class Base>
using ConstLimbs = std::span<const typename Base::Limb>;

/// Adds `addend` into `sum` and returns the carry out of its top word.
template <class Base>
typename Base::Limb Add(const Base& base, Limbs<Base> sum, ConstLimbs<Base> addend) {
    typename Base::Limb carry = 0;
    std::size_t i = 0;
    for (; i < addend.size(); ++i) sum[i] = base.AddWords(sum[i], addend[i], carry);
    for (; carry != 0 && i < sum.size(); ++i) sum[i] = base.AddWords(sum[i], 0, carry);
    return carry;
}

/// Takes `subtrahend`, which is not above it, out of `difference`.
template <class Base>
void Subtract(const Base& base, Limbs<Base> difference, ConstLimbs<Base> subtrahend) {
    typename Base::Limb borrow = 0;
    std::size_t i = 0;
    for (; i < subtrahend.size(); ++i) difference[i] = base.SubtractWords(difference[i], subtrahend[i], borrow);
    for (; borrow != 0 && i < difference.size(); ++i) difference[i] = base.SubtractWords(difference[i], 0, borrow);
}

/// Column by column, so that a radix base divides once per word of the product rather than once per product.
template <class Base>
void Schoolbook(const Base& base, ConstLimbs<Base> a, ConstLimbs<Base> b, Limbs<Base> product) {
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    typename Base::Column column{};
    for (std::size_t k = 0; k + 1 < n + m; ++k) {
        const std::size_t last = std::min(k, n - 1);
        for (std::size_t i = k < m ? 0 : k - m + 1; i <= last; ++i) base.Accumulate(column, a[i], b[k - i]);
        product[k] = base.Split(column);
    }
    product[n + m - 1] = base.Split(column);
}

template <class Base>
void MultiplyIn(const Base& base, ConstLimbs<Base> a, ConstLimbs<Base> b, Limbs<Base> product);

/// a = a1·B^h + a0 and b = b1·B^h + b0 take three half-size products: a0·b0, a1·b1, and (a0 + a1)(b0 + b1), from
/// which the first two are taken to leave the middle term. Here b is longer than h.
template <class Base>
void Karatsuba(const Base& base, ConstLimbs<Base> a, ConstLimbs<Base> b, Limbs<Base> product) {
    using Limb = typename Base::Limb;
    const std::size_t h = a.size() / 2;
    const auto a0 = a.first(h), a1 = a.subspan(h), b0 = b.first(h), b1 = b.subspan(h);
    const auto low = product.first(2 * h), high = product.subspan(2 * h);
    MultiplyIn(base, a0, b0, low);
    MultiplyIn(base, a1, b1, high);

    const auto longerB = b0.size() >= b1.size() ? b0 : b1, shorterB = b0.size() >= b1.size() ? b1 : b0;
    std::vector<Limb> sumA(a1.size() + 1), sumB(longerB.size() + 1);
    std::ranges::copy(a1, sumA.begin());
    Add(base, Limbs<Base>(sumA), a0);
    std::ranges::copy(longerB, sumB.begin());
    Add(base, Limbs<Base>(sumB), shorterB);

    std::vector<Limb> middle(sumA.size() + sumB.size());
    MultiplyIn(base, ConstLimbs<Base>(sumA), ConstLimbs<Base>(sumB), Limbs<Base>(middle));
    Subtract(base, Limbs<Base>(middle), ConstLimbs<Base>(low));
    Subtract(base, Limbs<Base>(middle), ConstLimbs<Base>(high));
    Add(base, product.subspan(h), TrimmedLimbs<Limb>(middle));
}

template <class Base>
void MultiplyIn(const Base& base, ConstLimbs<Base> a, ConstLimbs<Base> b, Limbs<Base> product) {
    using Limb = typename Base::Limb;
    std::ranges::fill(product, 0);
    a = TrimmedLimbs<Limb>(a);
    b = TrimmedLimbs<Limb>(b);
    if (a.size() < b.size()) std::swap(a, b);
    if (b.empty()) return;

    if (b.size() < Base::kKaratsubaCutoff) {
        Schoolbook(base, a, b, product.first(a.size() + b.size()));
    } else if (2 * b.size() <= a.size()) {
        // Lopsided: a in pieces as long as b, each a balanced product.
        std::vector<Limb> piece(2 * b.size());
        for (std::size_t at = 0; at < a.size(); at += b.size()) {
            const auto part = a.subspan(at, std::min(b.size(), a.size() - at));
            const auto partProduct = std::span(piece).first(part.size() + b.size());
            MultiplyIn(base, part, b, partProduct);
            Add(base, product.subspan(at), std::span<const Limb>(partProduct));
        }
    } else {
        Karatsuba(base, a, b, product.first(a.size() + b.size()));
    }
}

/// 32-bit words in pairs, and back.
std::vector<std::uint64_t> Pairs(std::span<const Word> words) {
    std::vector<std::uint64_t> pairs((words.size() + 1) / 2);
    for (std::size_t i = 0; i < words.size(); ++i) pairs[i / 2] |= std::uint64_t{words[i]} << (i % 2 * kWordBits);
    return pairs;
}

}  // namespace

void Multiply(std::span<const Word> leftSide, std::span<const Word> rightSide, std::span<Word> product,
              std::uint64_t base) {
    if (product.size() != leftSide.size() + rightSide.size()) throw Core::ArgumentRangeError("product");
    if (base == BinaryBase) {
        const std::vector<std::uint64_t> a = Pairs(leftSide), b = Pairs(rightSide);
        std::vector<std::uint64_t> pairs(a.size() + b.size());
        MultiplyIn(Binary(), ConstLimbs<Binary>(a), ConstLimbs<Binary>(b), Limbs<Binary>(pairs));
        for (std::size_t i = 0; i < product.size(); ++i) {
            product[i] = static_cast<Word>(pairs[i / 2] >> (i % 2 * kWordBits));
        }
    } else {
        MultiplyIn(Radix{base}, leftSide, rightSide, product);
    }
}

void AddInto(std::span<Word> sum, std::span<const Word> addend, std::uint64_t base) {
    addend = Trimmed(addend);
    if (addend.size() > sum.size()) throw Core::OverflowError("Arithmetic operation resulted in an overflow.");
    if (Add(Radix{base}, sum, addend) != 0) throw Core::OverflowError("Arithmetic operation resulted in an overflow.");
}

std::span<const Word> Trimmed(std::span<const Word> words) {
    return TrimmedLimbs<Word>(words);
}

}  // namespace Tarn::Maths::DigitsArithmetic
