#include "platform/core/HashIndex.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <unordered_map>

namespace platform {
namespace {

/// A table of texts on the index, as its users build one: the entries in an array, their places in the index.
struct Table {
    std::vector<std::string> keys;
    HashIndex<> index;

    std::optional<std::size_t> find(std::uint64_t hash, const std::string& key) const {
        return index.find(hash, [&](std::size_t place) { return keys[place] == key; });
    }
    void add(std::uint64_t hash, std::string key) {
        keys.push_back(std::move(key));
        index.insert(hash, keys.size() - 1);
    }
};

TEST(HashIndexTest, FindsEachPlaceByItsKeyThroughGrowthAndSharedHashes) {
    Table table;
    EXPECT_EQ(table.find(7, "none"), std::nullopt);
    // Many keys, a few of which share a hash, and hashes that share their highest bits.
    std::mt19937_64 random(3);
    std::unordered_map<std::string, std::uint64_t> hashes;
    for (int i = 0; i < 5000; ++i) {
        const std::uint64_t hash = i % 7 == 0 ? 42 : (i % 11 == 0 ? random() >> 40 : random());
        hashes.emplace("key" + std::to_string(i), hash);
        table.add(hash, "key" + std::to_string(i));
    }
    EXPECT_EQ(table.index.size(), 5000U);
    for (std::size_t place = 0; place < table.keys.size(); ++place) {
        ASSERT_EQ(table.find(hashes.at(table.keys[place]), table.keys[place]), place) << table.keys[place];
    }
    EXPECT_EQ(table.find(42, "key1"), std::nullopt);
    EXPECT_EQ(table.find(hashes.at("key1"), "key2"), std::nullopt);

    table.index.clear();
    EXPECT_EQ(table.index.size(), 0U);
    EXPECT_EQ(table.find(hashes.at("key1"), "key1"), std::nullopt);
    table.keys.clear();
    table.add(hashes.at("key1"), "key1");
    EXPECT_EQ(table.find(hashes.at("key1"), "key1"), 0U);
}

}  // namespace
}  // namespace platform
