/*
 * Wraps GMP integers in shared storage. Each operation writes into a fresh BigInt before returning
 * it and leaves its operands alone, which is what lets copies share one Storage.
 */
#include "platform/core/big_int.h"

#include <limits>

#include <fmt/core.h>
#include <gmp.h>

#include "platform/core/error.h"

namespace Core {

constexpr int kBase = 10;

struct BigInt::Storage {
    // Goes through text because GMP's integer setters take a long, which has only 32 bits on some
    // platforms.
    explicit Storage(std::int64_t value) { mpz_init_set_str(number, std::to_string(value).c_str(), kBase); }
    ~Storage() { mpz_clear(number); }
    // A copied mpz_t would share its memory, and both destructors would free it.
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    mpz_t number;
};

BigInt::BigInt(std::int64_t value) : storage_(std::make_shared<Storage>(value)) {}

BigInt BigInt::Parse(std::string_view text) {
    // Only one sign is removed, so the second one in "--5" fails the digit check.
    const std::string digits(text.substr(text.starts_with('-') || text.starts_with('+') ? 1 : 0));
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
        throw FormatError(fmt::format("'{}' is not an integer", text));
    }
    BigInt result;
    mpz_set_str(result.storage_->number, digits.c_str(), kBase);
    if (text.starts_with('-')) mpz_neg(result.storage_->number, result.storage_->number);
    return result;
}

std::string BigInt::ToText() const {
    std::string text(mpz_sizeinbase(storage_->number, kBase) + 2, '\0');  // With a sign and a terminator.
    // Built from the pointer, so the text ends at the terminator and the spare characters are
    // dropped.
    return mpz_get_str(text.data(), kBase, storage_->number);
}

double BigInt::ToDouble() const {
    using Limits = std::numeric_limits<double>;
    // Up to 1024 bits, truncation gives at most the largest double; 1025 bits mean at least
    // 2^1024.
    if (mpz_sizeinbase(storage_->number, 2) <= Limits::max_exponent) return mpz_get_d(storage_->number);
    return mpz_sgn(storage_->number) * Limits::infinity();
}

BigInt BigInt::Abs() const {
    BigInt result;
    mpz_abs(result.storage_->number, storage_->number);
    return result;
}

BigInt operator*(const BigInt& a, const BigInt& b) {
    BigInt result;
    mpz_mul(result.storage_->number, a.storage_->number, b.storage_->number);
    return result;
}

BigInt operator/(const BigInt& a, const BigInt& b) {
    // GMP itself would raise a fatal signal here, not an exception.
    if (mpz_sgn(b.storage_->number) == 0) throw DivideByZeroError("Cannot divide by zero");
    BigInt result;
    mpz_tdiv_q(result.storage_->number, a.storage_->number, b.storage_->number);
    return result;
}

std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
    return mpz_cmp(a.storage_->number, b.storage_->number) <=> 0;
}

}  // namespace Core
