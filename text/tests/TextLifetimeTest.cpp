#include "text/BuiltinStrings.h"
#include "text/StringModule.h"
#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace vessant;

namespace {

// Ids with no slot of the text table: their texts come straight from the module or from
// the built-in table, so a reader holds a reference into one of those.
constexpr int kMenuFile = 20000;
constexpr int kMenuExit = 20002;

class TextLifetime : public ::testing::Test {
protected:
    void TearDown() override { SetResourceModule(std::nullopt); }
};

} // namespace

TEST_F(TextLifetime, ATextHeldAcrossTwoLanguageChangesStaysReadable) {
    ASSERT_EQ(SlotOfResource(kMenuFile), -1);
    SetResourceModule(StringModule::Parse("20000\tKovetz\n20002\tYetzia\n"));
    const std::wstring& heldFromModule = ResourceString(kMenuFile);
    const std::wstring& heldThroughTable = TextOfResource(kMenuExit);
    ASSERT_EQ(heldFromModule, L"Kovetz");

    SetResourceModule(StringModule::Parse("20000\tFichier\n"));
    EXPECT_EQ(ResourceString(kMenuFile), L"Fichier");
    SetResourceModule(std::nullopt);
    EXPECT_EQ(ResourceString(kMenuFile), BuiltinString(kMenuFile));

    // What the window kept from before still reads as it did then.
    EXPECT_EQ(heldFromModule, L"Kovetz");
    EXPECT_EQ(heldThroughTable, L"Yetzia");
}

TEST_F(TextLifetime, SwitchingBackAndForthKeepsOneCopyOfEachModule) {
    const std::string first = "20000\tAlef\n";
    const std::string second = "20000\tBet\n";
    SetResourceModule(StringModule::Parse(first));
    SetResourceModule(StringModule::Parse(second));
    const std::size_t kept = KeptModuleCount();
    for (int round = 0; round < 10; ++round) {
        SetResourceModule(StringModule::Parse(first));
        EXPECT_EQ(ResourceString(kMenuFile), L"Alef");
        SetResourceModule(std::nullopt);
        SetResourceModule(StringModule::Parse(second));
        EXPECT_EQ(ResourceString(kMenuFile), L"Bet");
    }
    EXPECT_EQ(KeptModuleCount(), kept);
}

// The reminder thread reads texts while the window does. Each thread reads every built-in
// text in its own order, so both make and publish the lasting strings at the same time.
TEST(TextThreads, TwoReadersOfTheBuiltinTextsSeeTheSameStrings) {
    std::vector<int> ids;
    for (int id = 1; id < 65536; ++id) {
        if (BuiltinString(id) && SlotOfResource(id) < 0)
            ids.push_back(id);
    }
    ASSERT_GT(ids.size(), 100u);
    std::vector<const std::wstring*> seen[2];
    auto reader = [&](int which) {
        std::vector<const std::wstring*>& out = seen[which];
        out.resize(ids.size());
        for (std::size_t k = 0; k < ids.size(); ++k) {
            const std::size_t i = which == 0 ? k : ids.size() - 1 - k;
            out[i] = &ResourceString(ids[i]);
        }
    };
    std::thread other(reader, 1);
    reader(0);
    other.join();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(ids[i]);
        EXPECT_EQ(seen[0][i], seen[1][i]);
        EXPECT_EQ(*seen[0][i], BuiltinString(ids[i]));
    }
}
