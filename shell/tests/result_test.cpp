// Errors as values: callers decide by an error's code, so codes of different areas must never be
// taken for each other, and passing an error on must keep its code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ipc/command.hpp"
#include "updater/update_error.hpp"
#include "util/result.hpp"

namespace tenvo {
namespace {

TEST(Error, CodesOfDifferentAreasAreNeverTakenForEachOther) {
    // Both are the first code of their area.
    const Error malformed{ipc::CommandErrc::kMalformed, "m"};
    const Error no_endpoint{updater::UpdateErrc::kNoEndpoint, "n"};
    ASSERT_EQ(static_cast<int>(ipc::CommandErrc::kMalformed), static_cast<int>(updater::UpdateErrc::kNoEndpoint));

    EXPECT_TRUE(malformed.is(ipc::CommandErrc::kMalformed));
    EXPECT_FALSE(malformed.is(updater::UpdateErrc::kNoEndpoint));
    EXPECT_FALSE(malformed.is(ipc::CommandErrc::kNotAllowed));
    EXPECT_EQ(malformed.code_in<ipc::CommandErrc>(), ipc::CommandErrc::kMalformed);
    EXPECT_EQ(no_endpoint.code_in<ipc::CommandErrc>(), std::nullopt);

    const Error passed_on = no_endpoint.context("updater");
    EXPECT_TRUE(passed_on.is(updater::UpdateErrc::kNoEndpoint));
    EXPECT_EQ(passed_on.message(), "updater: n");
}

Result<int> step(std::vector<int>& ran, int n, bool fails) {
    ran.push_back(n);
    if (fails) return Error{updater::UpdateErrc::kDisk, "step " + std::to_string(n)};
    return n;
}

Result<void> steps(std::vector<int>& ran, int failing) {
    TENVO_TRY(step(ran, 1, failing == 1));
    TENVO_TRY(step(ran, 2, failing == 2));
    TENVO_TRY(step(ran, 3, failing == 3));
    return {};
}

TEST(Result, TryReturnsTheFirstFailureAndRunsNothingAfterIt) {
    std::vector<int> ran;
    ASSERT_TRUE(steps(ran, 0).ok());
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));

    ran.clear();
    const auto failed = steps(ran, 2);
    ASSERT_FALSE(failed.ok());
    EXPECT_TRUE(failed.error().is(updater::UpdateErrc::kDisk));
    EXPECT_EQ(failed.error().message(), "step 2");
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace tenvo
