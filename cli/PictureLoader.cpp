// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PictureLoader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "core/io/QuotedText.h"

namespace {

// The module's path: the program's own folder (from /proc/self/exe, so a
// link to the program or another working folder does not matter) and the
// module's folder relative to it.
std::string ModulePath() {
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string folder = length > 0 ? std::string(self, static_cast<std::size_t>(length)) : std::string();
    folder.erase(folder.find_last_of('/') + 1);
    return folder + IONOSCAPE_PICTURE_MODULE_DIR "/ionoscape-pictures.so";
}

// Loaded once; a failure is kept too, so every picture reports the same.
struct Module {
    WritePictureFunction write = nullptr;
    std::string problem;

    Module() {
        const std::string path = ModulePath();
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle != nullptr) write = reinterpret_cast<WritePictureFunction>(dlsym(handle, kWritePictureSymbol));
        if (write == nullptr) {
            const char* why = dlerror();
            problem = "the picture module " + QuotedPath(path) + " cannot be loaded" +
                      (why != nullptr ? std::string(": ") + why : std::string());
        }
    }
};

}  // namespace

bool WritePicture(const PictureRequest& request, std::string& png, std::string& problem) {
    static const Module module;
    if (module.write == nullptr) {
        problem = module.problem;
        return false;
    }
    return module.write(&request, &png, &problem);
}
