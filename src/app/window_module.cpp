#include "app/window_module.h"

#include <dlfcn.h>
#include <elf.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace bh {

namespace {

// What keeps `file` from being a whole shared object, or nothing. The loader maps its
// segments as the headers place them, so a file cut short (a copy or an update that did not
// finish) would end the process at the first touch of a missing page instead of failing.
std::string CutShort(const std::string& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return {};  // the loader says why it cannot open it
    const auto size = uint64_t(in.tellg());
    Elf64_Ehdr header{};
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_phentsize != sizeof(Elf64_Phdr))
        return "not a 64-bit shared object";
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    in.seekg(std::streamoff(header.e_phoff));
    if (!in.read(reinterpret_cast<char*>(segments.data()),
                 std::streamsize(segments.size() * sizeof(Elf64_Phdr))))
        return "cut short in its headers";
    for (const Elf64_Phdr& segment : segments)
        if (segment.p_type == PT_LOAD &&
            (segment.p_offset > size || segment.p_filesz > size - segment.p_offset))
            return "cut short: " + std::to_string(size) + " bytes, its segments need more";
    return {};
}

}  // namespace

int RunWindowModule(int argc, const char* const* argv) {
    // Found from where the program itself lies, as the installation laid them out; never
    // from the working folder or the environment.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !program.is_absolute()) {
        std::fprintf(stderr,
                     "brukhold: cannot tell where the program lies, to load its window: %s\n",
                     error.message().c_str());
        return 1;
    }
    const std::string module =
        (program.parent_path() / BRUKHOLD_MODULE_DIR / "window.so").lexically_normal().string();
    if (const std::string fault = CutShort(module); !fault.empty()) {
        std::fprintf(stderr, "brukhold: cannot load the window's module: %s: %s\n", module.c_str(),
                     fault.c_str());
        return 1;
    }
    // Never unloaded: the window's threads and exit handlers run in it until the process ends.
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "brukhold: cannot load the window's module: %s\n", dlerror());
        return 1;
    }
    auto entry = reinterpret_cast<WindowEntry>(dlsym(handle, kWindowEntry));
    if (!entry) {
        std::fprintf(stderr, "brukhold: the window's module %s is not this game's: %s\n",
                     module.c_str(), dlerror());
        return 1;
    }
    return entry(argc, argv);
}

}  // namespace bh
