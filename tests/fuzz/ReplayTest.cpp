// Replays the fuzzers' seeds and every input they ever crashed on through the same checks, in
// the ordinary build; and holds the real descriptors to parsing to a value.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "FuzzChecks.h"
#include "engine/TextureAtlas.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The inputs of one kind: the seeds and the regressions, README files left out.
std::vector<fs::path> Inputs(const std::string& kind) {
    std::vector<fs::path> out;
    for (const char* set : {"corpus", "regressions"}) {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(fs::path(QF_FUZZ_DIR) / set / kind, ec))
            if (e.is_regular_file() && e.path().filename() != "README.md") out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

TEST(FuzzReplay, EveryGeneratedDescriptorParsesToRegions) {
    int seen = 0;
    for (const auto& e : fs::directory_iterator(fs::path(QF_BUILD_DIR) / "assets")) {
        const std::string name = e.path().filename().string();
        if (!name.ends_with("AtlasXml.xml")) continue;
        ++seen;
        const std::string text = ReadFile(e.path());
        auto regions = engine::TextureAtlas::ParseDescriptor(text);
        ASSERT_TRUE(regions) << name;
        EXPECT_FALSE(regions->empty()) << name;
        EXPECT_EQ(fuzz::CheckAtlasDescriptor(text), "") << name;
    }
    EXPECT_GT(seen, 10);
}

TEST(FuzzReplay, AtlasSeedsAndRegressionsKeepTheParsersPromises) {
    const auto inputs = Inputs("atlas");
    ASSERT_FALSE(inputs.empty());
    for (const fs::path& p : inputs)
        EXPECT_EQ(fuzz::CheckAtlasDescriptor(ReadFile(p)), "") << p.filename();
}

TEST(FuzzReplay, SavedFileSeedsAndRegressionsKeepTheStoresPromises) {
    const auto inputs = Inputs("save");
    ASSERT_FALSE(inputs.empty());
    const std::string folder =
        (fs::temp_directory_path() / ("qf-fuzz-replay-" + std::to_string(::getpid()))).string();
    for (const fs::path& p : inputs)
        EXPECT_EQ(fuzz::CheckSavedFile(ReadFile(p), folder), "") << p.filename();
    fs::remove_all(folder);
}
