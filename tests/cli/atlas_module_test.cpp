// The offline atlas is a module of its own, loaded from lib/zodiara beside the program's bin
// folder when a place is first looked up: a chart by coordinates never needs it (nor
// libgeonames and GLib), a look-up without it is refused with the reason, and an installed
// tree (bin/ and lib/zodiara/ side by side) finds it wherever it lies.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out;  // standard output and standard error
};

Outcome Start(const std::string& command) {
    Outcome r;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
    const int raw = ::pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

const std::string kChart =
    " --name Ada --date 1990-05-15 --time 14:30 --zone +01:00 --lat 51.5 --lon -0.12"
    " --city London --state England --country UK";
const std::string kPlace = " --name Ada --date 1990-05-15 --time 14:30 --place 'London, England, UK'";

class AtlasModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        tree = fs::temp_directory_path() / ("zodiara-atlas-module-" + std::to_string(::getpid()));
        fs::create_directories(tree / "bin");
        fs::copy_file(ZODIARA_CLI_PATH, tree / "bin" / "zodiara-cli");
    }
    void TearDown() override { fs::remove_all(tree); }
    std::string program() const { return (tree / "bin" / "zodiara-cli").string(); }

    fs::path tree;  // a tree as installed: bin/zodiara-cli, and lib/zodiara/ when a test puts it there
};

TEST_F(AtlasModuleTest, AChartByCoordinatesNeedsNeitherTheModuleNorItsLibraries) {
    const Outcome built = Start(std::string(ZODIARA_CLI_PATH) + kChart);
    const Outcome copied = Start(program() + kChart);
    ASSERT_EQ(copied.status, 0) << copied.out;
    EXPECT_EQ(copied.out, built.out);

    const Outcome libraries = Start("LD_TRACE_LOADED_OBJECTS=1 " + program());
    ASSERT_NE(libraries.out.find("libc.so"), std::string::npos) << libraries.out;
    for (const char* name : {"libgeonames", "libglib", "libgio"})
        EXPECT_EQ(libraries.out.find(name), std::string::npos) << name << " is loaded at start:\n" << libraries.out;
}

TEST_F(AtlasModuleTest, ALookUpWithoutTheModuleIsRefusedWithTheReason) {
    const Outcome r = Start(program() + kPlace);
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_NE(r.out.find("--place: the offline atlas could not be loaded: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("lib/zodiara/libzodiara-atlas.so: no such file"), std::string::npos) << r.out;
}

TEST_F(AtlasModuleTest, TheModuleBesideTheBinFolderIsFound) {
    fs::create_directories(tree / "lib" / "zodiara");
    fs::copy_file(ZODIARA_ATLAS_MODULE_PATH, tree / "lib" / "zodiara" / "libzodiara-atlas.so");
    const Outcome r = Start("LANGUAGE=en " + program() + kPlace + " --format json");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\"London\""), std::string::npos) << r.out;
}

}  // namespace
