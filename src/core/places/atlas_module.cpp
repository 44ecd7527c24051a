#include "places/atlas_module.h"

#include <dlfcn.h>
#include <errno.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cstdlib>
#include <string_view>

namespace zodiara::places {
namespace {

// Where the module lies from the folder of the program or shared object that loads it, in the
// build folder and installed alike: programs in bin/, the Python package in the build's
// python/zodiara/ and in an installation's lib/python3/dist-packages/zodiara/.
constexpr std::array kModuleFolders{"../lib/zodiara", "../../lib/zodiara", "../../../zodiara"};

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// The folder of the program, or of the shared object (the Python module) this code is in.
std::string LoaderFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&FolderOf), &info) && info.dli_fname &&
        info.dli_fname != program_invocation_name && std::string_view(info.dli_fname).find('/') != std::string_view::npos) {
        if (char* real = realpath(info.dli_fname, nullptr)) {
            std::string folder = FolderOf(real);
            std::free(real);
            return folder;
        }
    }
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) return ".";
    return FolderOf(std::string(buffer, static_cast<std::size_t>(length)));
}

Result<const AtlasModuleFunctions*> Load() {
    const std::string folder = LoaderFolder();
    std::string tried;
    void* handle = nullptr;
    for (const char* relative : kModuleFolders) {
        const std::string path = folder + "/" + relative + "/" + kAtlasModuleFile;
        if (access(path.c_str(), F_OK) != 0) {
            if (tried.empty()) tried = path;
            continue;
        }
        tried = path;
        // Never closed: its functions stay in use until the end.
        handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* reason = dlerror();
            return Error{"the offline atlas could not be loaded: " + std::string(reason ? reason : path)};
        }
        break;
    }
    const auto failure = [&](const std::string& reason) {
        return Error{"the offline atlas could not be loaded: " + tried + ": " + reason};
    };
    if (!handle) return failure("no such file (is Zodiara installed completely?)");
    using Entry = const AtlasModuleFunctions* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(handle, kAtlasModuleEntry));
    if (!entry) return failure("it has no entry point");
    const AtlasModuleFunctions* functions = entry();
    if (!functions || functions->version != kAtlasModuleVersion || !functions->readCities ||
        !functions->foldForSearch)
        return failure("it belongs to another version of Zodiara");
    return functions;
}

}  // namespace

const Result<const AtlasModuleFunctions*>& AtlasModule() {
    static const Result<const AtlasModuleFunctions*> module = Load();
    return module;
}

}  // namespace zodiara::places
