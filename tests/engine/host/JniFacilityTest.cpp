/*
 * Checks that the null host answers calls with neutral values and that the director always has a
 * host to ask, even after being given none.
 */
#include "engine/host/JniFacility.h"
#include "tests/engine/EngineTest.h"

namespace engine_test {
namespace {

using namespace engine;

TEST(NullJniFacility, EveryCallGivesTheNeutralResult) {
    NullJniFacility f;
    // The argument types follow the order of the signature used below: int, float, boolean,
    // string.
    const std::vector<JniArg> args{1, 2.5f, true, std::string("x")};
    EXPECT_FALSE(
        f.hasStaticMethod("com/sdk/brenvault/BrenvaultBridge", "showInterstitialAds", "()V"));
    EXPECT_FALSE(f.callStaticBoolean("a/B", "m", "()Z", {}));
    EXPECT_EQ(f.callStaticInt("a/B", "m", "(IFZLjava/lang/String;)I", args), 0);
    EXPECT_EQ(f.callStaticString("a/B", "m", "()Ljava/lang/String;", {}), "");
    f.callStaticVoid("", "", "", args);
}

class HostTest : public EngineTest {};

TEST_F(HostTest, TheDirectorStartsWithTheNullHostAndFallsBackToIt) {
    EXPECT_FALSE(d().host().callStaticBoolean("a/B", "m", "()Z", {}));
    // Overrides a single call with a different answer, so a true result proves that the new host
    // is the one being asked.
    struct Yes : NullJniFacility {
        bool callStaticBoolean(const std::string&, const std::string&, const std::string&,
                               const std::vector<JniArg>&) override {
            return true;
        }
    };
    d().setHost(std::make_unique<Yes>());
    EXPECT_TRUE(d().host().callStaticBoolean("a/B", "m", "()Z", {}));
    // Passing null puts a neutral host back, so host() can still be called afterwards.
    d().setHost(nullptr);
    EXPECT_FALSE(d().host().callStaticBoolean("a/B", "m", "()Z", {}));
}

}  // namespace
}  // namespace engine_test
