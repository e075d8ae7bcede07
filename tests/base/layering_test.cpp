// The folders of src/ are layers: base → properties → thermal → construction → state → duties
// → run. Every quoted include starts with the folder of its layer, and a file includes only its
// own layer and the layers below it, with no exception: the run
// state has a layer of its own below the duties, so a kernel (properties, thermal,
// construction) that reached the run state or a layer above would fail here, naming the file
// and the include.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kLayers = {"base", "properties", "thermal", "construction", "state", "duties", "run"};

int LayerOf(const std::string& folder) {
    for (std::size_t i = 0; i < kLayers.size(); ++i) {
        if (kLayers[i] == folder) return static_cast<int>(i);
    }
    return -1;
}

TEST(Layering, EveryIncludePointsDownwardOrIntoItsOwnLayer) {
    const fs::path src = fs::path(DRAVOMANT_SOURCE_DIR) / "src";
    const std::regex include(R"(^\s*#\s*include\s+"([a-z_]+)/([^"]+)\")");
    // Every quoted include names its layer's folder first; one that does not (a bare file name,
    // a path up and out of a folder) would escape the test of its direction.
    const std::regex quoted(R"(^\s*#\s*include\s+")");
    std::vector<std::string> violations;
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), src);
        if (relative.begin() == relative.end() || std::next(relative.begin()) == relative.end()) continue;
        const int own = LayerOf(relative.begin()->string());
        if (own < 0) continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) {
                if (std::regex_search(line, quoted)) {
                    violations.push_back(relative.string() + " includes without a layer: " + line);
                }
                continue;
            }
            if (LayerOf(m[1].str()) < 0) {
                violations.push_back(relative.string() + " includes from no layer: " + line);
                continue;
            }
            ++checked;
            const int target = LayerOf(m[1].str());
            const std::string header = m[1].str() + "/" + m[2].str();
            if (target > own) violations.push_back(relative.string() + " includes " + header);
        }
    }
    EXPECT_GT(checked, 100) << "the source tree was not found under " << src;
    for (const auto& v : violations) ADD_FAILURE() << v;
}

TEST(Layering, EveryFolderOfTheSourceTreeIsALayer) {
    // A folder outside the list would go unchecked by the test above.
    const fs::path src = fs::path(DRAVOMANT_SOURCE_DIR) / "src";
    for (const auto& entry : fs::directory_iterator(src)) {
        if (!entry.is_directory()) continue;
        EXPECT_GE(LayerOf(entry.path().filename().string()), 0) << entry.path();
    }
}

}  // namespace
