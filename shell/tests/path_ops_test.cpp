// The path module's arithmetic.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ipc/path_ops.hpp"

namespace tenvo::ipc::path {
namespace {

// Above the root, .. is dropped for absolute paths but kept for relative ones: /../.. gives /
// while a/../../b gives ../b. Empty input and anything that cancels out give ., and a trailing
// slash goes except on / itself.
TEST(PathOps, NormalizeResolvesDotsAndSlashes) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"/a/b/../c/./d", "/a/c/d"},
        {"/../..", "/"},
        {"a/../../b", "../b"},
        {"a//b///c/", "a/b/c"},
        {"", "."},
        {"./", "."},
        {"/", "/"},
        {"a/..", "."},
        {"../a/./b/..", "../a"},
        {"/a/b/", "/a/b"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(normalize(in), out) << in;
}

// join normalises the joined parts and skips empty ones, with no parts giving ".". resolve starts
// over at the last absolute part, so /b then c gives /b/c; otherwise it puts the given directory
// in front.
TEST(PathOps, JoinAndResolve) {
    EXPECT_EQ(join(std::vector<std::string>{"/a", "b", "../c"}), "/a/c");
    EXPECT_EQ(join(std::vector<std::string>{"", "a", ""}), "a");
    EXPECT_EQ(join(std::vector<std::string>{}), ".");
    EXPECT_EQ(resolve(std::vector<std::string>{"a", "/b", "c"}, "/home/u"), "/b/c");
    EXPECT_EQ(resolve(std::vector<std::string>{"a", "../b"}, "/home/u"), "/home/u/b");
    EXPECT_EQ(resolve(std::vector<std::string>{}, "/home/u"), "/home/u");
}

// A trailing slash is ignored, and extname takes the last dot unless that dot begins the name.
// dirname keeps a doubled slash inside the path, so //a//b gives //a.
TEST(PathOps, PartsOfAPath) {
    struct Case {
        std::string path;
        std::string dir;
        std::string base;
        std::string ext;
        bool absolute;
    };
    const std::vector<Case> cases{
        {"/home/u/resume.pdf", "/home/u", "resume.pdf", ".pdf", true},
        {"/home/u/dir/", "/home/u", "dir", "", true},
        {"archive.tar.gz", ".", "archive.tar.gz", ".gz", false},
        {".bashrc", ".", ".bashrc", "", false},
        {"/", "/", "", "", true},
        {"", ".", "", "", false},
        {"/a", "/", "a", "", true},
        {"a/b.", "a", "b.", ".", false},
        {"//a//b", "//a", "b", "", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dirname(c.path), c.dir) << c.path;
        EXPECT_EQ(basename(c.path), c.base) << c.path;
        EXPECT_EQ(extname(c.path), c.ext) << c.path;
        EXPECT_EQ(is_absolute(c.path), c.absolute) << c.path;
    }
    // The suffix is removed only when something is left, so .pdf stays whole.
    EXPECT_EQ(basename("/x/resume.pdf", ".pdf"), "resume");
    EXPECT_EQ(basename("/x/.pdf", ".pdf"), ".pdf");
}

}  // namespace
}  // namespace tenvo::ipc::path
