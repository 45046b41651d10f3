/*
 * Checks error codes, the guards that throw them and the hooks that hear of errors nobody caught.
 * A failed guard surfaces as a Core::Exception whose text joins code, info and description with
 * tabs, and FailsWith matches that text for the internal error. The hooks are shared by the whole
 * process, so a test that adds one in this process removes it again before its locals go away.
 */
#include "foundation/common/error.h"

#include <thread>

#include <gmock/gmock.h>

#include "foundation/common/exception_reciver.h"
#include "foundation/util/t_extension.h"
#include "platform/core/convert.h"
#include "platform/core/task.h"

namespace Tarn::Common {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// The description is the name of the cause's type, a colon and its message, as in
// "Core::Exception: why".
auto FailsWith(const std::string& desc) {
    return ThrowsMessage<Core::Exception>(StrEq("500\t内部错误\t" + desc));
}

TEST(ErrorCodeTest, IsJudgedByItsCodeAlone) {
    EXPECT_EQ(ErrorCode::Success.ToString(), "0\t成功\t");
    // Only the code decides: zero is success whatever the kind or text, and 2000 equals LogicError
    // despite another kind and info.
    EXPECT_TRUE(ErrorCode(0, ErrorCodeEnum::Tip, ""));
    EXPECT_FALSE(ErrorCode::InternalError);
    EXPECT_EQ(ErrorCode::ToInt(&ErrorCode::NullPointer), 10000);
    EXPECT_EQ(ErrorCode::ToInt(nullptr), -1);
    EXPECT_FALSE(ErrorCode::ToBool(nullptr));
    EXPECT_TRUE(ErrorCode::LogicError.Equals(ErrorCode(2000, ErrorCodeEnum::Exit, "other")));
    EXPECT_FALSE(ErrorCode::LogicError.Equals(2000));
}

TEST(ErrorCodeTest, SurvivesSerialisation) {
    const ErrorCode copy = Util::TExtension::DeepCopy(ErrorCode(7, ErrorCodeEnum::Retry, "info", "desc"));
    EXPECT_EQ(Core::Convert::ToText(copy), "7\tinfo\tdesc");
    // The kind is not part of the printed text, so it needs its own check.
    EXPECT_EQ(copy.Enum(), ErrorCodeEnum::Retry);
}

TEST(ErrorTest, FailedCheckThrowsAnInternalErrorThatNamesTheCause) {
    EXPECT_NO_THROW(Error::Check(true));
    EXPECT_THAT([] { Error::Check(false, "why"); }, FailsWith("Core::Exception: why"));
    EXPECT_THAT([] { Error::Check<Core::IndexError>(false); }, FailsWith("Core::IndexError: "));
}

TEST(ErrorTest, EmptinessGuardsAreEachOthersOpposite) {
    // Each value meets both guards: the fitting one must stay silent and the other must throw. For
    // "a", CheckNotNullOrEmpty passes and CheckNullOrEmpty fails, with the same error type as the
    // reverse case.
    const auto expect = [](bool empty, const auto& value) {
        const auto passing = [&] { empty ? Error::CheckNullOrEmpty(value) : Error::CheckNotNullOrEmpty(value); };
        const auto failing = [&] {
            empty ? Error::CheckNotNullOrEmpty(value, "x") : Error::CheckNullOrEmpty(value, "x");
        };
        EXPECT_NO_THROW(passing());
        EXPECT_THAT(failing, FailsWith("Core::ArgumentNullError: Parameter name: x"));
    };
    expect(true, nullptr);
    expect(true, "");
    expect(true, std::optional<std::string>());
    // The guard looks through the pointer: a shared empty vector counts as empty, while a shared
    // int holding 0 does not.
    expect(true, std::make_shared<std::vector<int>>());
    expect(true, std::array<int, 0>());
    expect(true, Core::Value());
    expect(true, Core::Ref<Core::Object>());
    expect(false, "a");
    expect(false, std::vector{0});
    expect(false, std::make_shared<int>());
    expect(false, 0);
}

TEST(ErrorTest, RecordWithACauseThrowsItsDescriptionAlone) {
    const auto cause = std::make_exception_ptr(Core::IoError("disk"));
    // LogicError has no description, so the message is empty, without code or info. The cause must
    // be the very same exception object.
    EXPECT_THAT([&] { Error::OnError(ErrorCode::LogicError, cause); },
                testing::Throws<Core::Exception>(testing::AllOf(testing::Property(&Core::Exception::Message, ""),
                                                                testing::Property(&Core::Exception::Inner, cause))));
}

TEST(ErrorTest, RunWrapsOnlyTheErrorsOfItsTypeAndTellsTheHooks) {
    std::vector<std::string> seen;
    const auto note = [&](const std::exception& error) { seen.emplace_back(error.what()); };
    const auto hook = Error::OnErrorCallback.Add(note);
    const auto action = [] { throw Core::ArgumentNullError("gone"); };
    // ArgumentNullError is no IoError, so it passes through unwrapped and unreported; seen gets
    // nothing from this call.
    EXPECT_THROW(Error::Run<Core::IoError>(action, note), Core::ArgumentNullError);
    EXPECT_THAT([&] { Error::Run<Core::ArgumentError>(action, note); }, FailsWith("Core::ArgumentNullError: gone"));
    // The handler given to Run hears the original error first, then the shared hook hears the
    // wrapped one.
    EXPECT_THAT(seen, ElementsAre("gone", testing::StartsWith("500")));
    Error::OnErrorCallback.Remove(hook);
}

TEST(ExceptionReciverTest, HearsWhatEscapesWorkAndForgottenTasks) {
    std::vector<std::string> heard;
    const auto hook = ExceptionReciver::OnUnhandledException().Add(
        [&](const Core::Value&, const std::exception_ptr& error) { heard.push_back(Core::ErrorText(error)); });
    // A thrown int is no exception object, so it is heard with an empty text.
    Core::Dispatcher::Post([] { throw 42; });
    Core::Dispatcher::Pump(0);
    Core::RunOnPool([] { throw Core::IoError("forgotten"); });
    // The pool task's error has no one waiting for it and must have been reported by the time
    // Shutdown returns.
    Core::Dispatcher::Shutdown();
    EXPECT_THAT(heard, ElementsAre("", "forgotten"));
    ExceptionReciver::OnUnhandledException().Remove(hook);
}

// The crash runs in a child process, so neither the hook nor the termination reaches the other
// tests. The hook writes to stderr because EXPECT_DEATH matches its pattern there.
TEST(ExceptionReciverDeathTest, HearsTheErrorThatEndsTheProcess) {
    const auto crash = [] {
        ExceptionReciver::OnUnhandledException().Add([](const Core::Value&, const std::exception_ptr& error) {
            std::fputs(("heard " + Core::ErrorText(error)).c_str(), stderr);
        });
        std::thread([] { throw Core::IoError("fatal"); }).join();
    };
    EXPECT_DEATH(crash(), "heard fatal");
}

}  // namespace
}  // namespace Tarn::Common
