/*
 * Gives each test a fresh folder under the system temporary directory, kept in dir_ for all
 * helpers. Tests can read and write whole files in binary, list entries in sorted order, and ask
 * PermissionsBind whether a read-only folder blocks writes. TearDown restores owner rights on
 * every entry before deleting the tree, so locked-down files still get removed.
 */
#pragma once
// A test fixture with a fresh folder of its own, removed afterwards, and small file helpers.

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zodiara::testing {

namespace fs = std::filesystem;

class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zodiara-test-XXXXXX").string();
        // mkdtemp replaces the XXXXXX with a unique suffix inside the buffer, so pattern holds the
        // real folder name afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // The error-code overloads keep cleanup from throwing.
        for (const auto& entry : fs::recursive_directory_iterator(dir_, ignored)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(dir_, ignored);
    }

    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Put(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // Sorted because directory order is unspecified.
        for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Whether permission bits stop this process (they do not for root).
    bool PermissionsBind() const {
        const auto probe = dir_ / "probe";
        fs::create_directory(probe);
        // Read and search only: creating a file inside should fail unless the process ignores
        // permission bits.
        fs::permissions(probe, fs::perms::owner_read | fs::perms::owner_exec);
        const auto file = probe / "x";
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT, 0600);
        if (fd >= 0) ::close(fd);
        fs::permissions(probe, fs::perms::owner_all);
        fs::remove_all(probe);
        return fd < 0;
    }

    fs::path dir_;
};

}  // namespace zodiara::testing
