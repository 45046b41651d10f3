#include <gmock/gmock.h>

#include "foundation/util/switch_case_extension.h"
#include "foundation/util/t_extension.h"
#include "foundation/util/validate_extension.h"

namespace Tarn::Util {
namespace {

using namespace SwitchCaseExtension;
using testing::ElementsAre;
using ValidateExtension::Validate;

bool IsOdd(int number) {
    return number % 2 != 0;
}

TEST(SwitchCaseTest, FirstBreakingMatchClosesTheChain) {
    std::string ran;
    auto sc = Switch<char>(2, [&](char label) { ran += label; });
    sc = Case(Case(Case(sc, 1, 'a'), 2, 'b'), 2, 'c');
    sc = Case(
        sc, [&](int) { return (ran += '?', true); }, 'd');
    Default(sc, 'e');
    EXPECT_EQ(ran, "b");
}

TEST(SwitchCaseTest, MatchesThatDoNotBreakAllRunAndSoDoesTheDefault) {
    std::string ran;
    const auto length = [](const std::string& text) { return static_cast<int>(text.size()); };
    const auto sc = Switch<std::string>(std::string("abc"), length, [&](const std::string& label) { ran += label; });
    Default(Case(Case(Case(sc, 3, "a", false), 4, "b"), IsOdd, "c", false), "d");
    EXPECT_EQ(ran, "acd");
}

TEST(ValidateTest, CollectsOneMessageForEachFailedTest) {
    const auto overTen = [](int number) { return number > 10; };
    auto result = Validate(Validate(5, overTen, "A"), IsOdd, "B");
    EXPECT_EQ(&Validate(result, overTen, "A"), &result);
    EXPECT_THAT(result.ErrorsArray(), ElementsAre("A", "A"));
}

TEST(DoTest, AppliesTheActionsInOrderUpToAnAbsentOne) {
    const auto addOne = [](int& number) { ++number; };
    EXPECT_EQ(TExtension::Do(1, {addOne, [](int& number) { number *= 10; }}), 20);
    int number = 0;
    EXPECT_THROW(TExtension::Do(number, {addOne, nullptr, addOne}), Core::NullReferenceError);
    EXPECT_EQ(number, 1);
}

}  // namespace
}  // namespace Tarn::Util
