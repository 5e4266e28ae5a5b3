/*
 * Loads a real shared module from bytes in memory and calls its exported functions to show that
 * loads of the same bytes are independent. Bytes that are empty, garbage or cut short must instead
 * give a false result and a readable error.
 */
#include "platform/module_loader.h"

#include <gtest/gtest.h>

#include "platform/atomic_file.h"

namespace {

std::vector<uint8_t> ModuleBytes() {
    const auto text = platform::ReadWholeFile(DORVAN_TEST_MODULE);
    // A non-fatal check, since ASSERT macros cannot return from a function with a result; the
    // caller then gets an empty vector.
    EXPECT_TRUE(text) << DORVAN_TEST_MODULE;
    return text ? std::vector<uint8_t>(text->begin(), text->end()) : std::vector<uint8_t>{};
}

TEST(ModuleLoader, EachLoadFromTheSameBytesHasFreshStatics) {
    const auto bytes = ModuleBytes();
    std::string error;
    const auto first = platform::LoadModule(bytes, "scripts", &error);
    ASSERT_TRUE(first) << error;
    auto firstNext = first->Find<int()>("dorvan_test_module_next");
    ASSERT_TRUE(firstNext);
    EXPECT_EQ(firstNext(), 1);
    EXPECT_EQ(firstNext(), 2);

    const auto second = platform::LoadModule(bytes, "scripts", &error);
    ASSERT_TRUE(second) << error;
    auto secondNext = second->Find<int()>("dorvan_test_module_next");
    // Different addresses prove a second mapping rather than another handle to the first.
    ASSERT_NE(secondNext, firstNext);
    EXPECT_EQ(secondNext(), 1);
    EXPECT_EQ(second->Find<int()>("dorvan_test_module_inline")(), 1);
    // The first load stays usable and keeps its own state.
    EXPECT_EQ(firstNext(), 3);
    // Each copy's count follows its own calls of next: one in the second load, three in the first.
    EXPECT_EQ(first->Find<int()>("dorvan_test_module_inline")(), 3);
    EXPECT_EQ(first->Symbol("no_such_symbol"), nullptr);
}

TEST(ModuleLoader, BytesThatAreNoModuleGiveTheLoadersWords) {
    for (const std::vector<uint8_t>& bad : {std::vector<uint8_t>{}, std::vector<uint8_t>(4096, 0x7f)}) {
        std::string error;
        EXPECT_FALSE(platform::LoadModule(bad, "broken", &error));
        EXPECT_NE(error.find("cannot load broken"), std::string::npos) << error;
    }
    // Cut short, it would still pass the dynamic loader, and die on first use.
    auto truncated = ModuleBytes();
    truncated.resize(1500);  // past the program headers, short of the last segment
    std::string error;
    EXPECT_FALSE(platform::LoadModule(truncated, "half", &error));
    EXPECT_EQ(error, "cannot load half: a segment runs past the end of the bytes");
}

}  // namespace
