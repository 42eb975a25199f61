// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

// Switches the process to a locale whose decimal separator is a comma, as a
// German or French desktop runs, and back to "C" when the scope ends. Where
// no such locale is installed one is compiled with localedef into a folder
// shared by the test runs and found through LOCPATH.
class CommaLocale {
public:
    CommaLocale() { m_active = TryInstalled() || TryCompiled(); }
    ~CommaLocale() { std::setlocale(LC_ALL, "C"); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool active() const { return m_active; }

private:
    static bool Use(const char* name) {
        return std::setlocale(LC_ALL, name) != nullptr && std::localeconv()->decimal_point[0] == ',';
    }

    static bool TryInstalled() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "fr_FR"})
            if (Use(name)) return true;
        std::setlocale(LC_ALL, "C");
        return false;
    }

    static bool TryCompiled() {
        namespace fs = std::filesystem;
        const fs::path shared = fs::temp_directory_path() / ("ionoscape-locales-" + std::to_string(::getuid()));
        const char* const name = "de_DE.UTF-8";
        std::error_code ec;
        if (!fs::exists(shared / name / "LC_NUMERIC", ec)) {
            // Built aside and renamed into place, so parallel test runs never see half a locale.
            std::string staging = (fs::temp_directory_path() / "ionoscape-locale-XXXXXX").string();
            if (::mkdtemp(staging.data()) == nullptr) return false;
            const std::string command = "localedef -c -i de_DE -f UTF-8 '" + staging + "/" + name + "' >/dev/null 2>&1";
            [[maybe_unused]] const int rc = std::system(command.c_str());
            if (!fs::exists(fs::path(staging) / name / "LC_NUMERIC", ec) || (fs::rename(staging, shared, ec), ec))
                fs::remove_all(staging, ec);
        }
        ::setenv("LOCPATH", shared.c_str(), 1);
        if (Use(name)) return true;
        std::setlocale(LC_ALL, "C");
        return false;
    }

    bool m_active = false;
};
