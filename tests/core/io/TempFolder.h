// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <algorithm>
#include <stdexcept>
#include <vector>

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the chosen name over the six X's in this buffer, so it has to be a
        // mutable string, and it holds the real path once the call succeeds.
        std::string pattern = (std::filesystem::temp_directory_path() / "ionoscape-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
        m_path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        // A test may have taken write permission from the folder, which would stop remove_all from
        // emptying it. Only the folder itself is opened up here, so a test that closes a subfolder
        // must reopen it. The error_code forms keep the destructor from throwing.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    // A copy would remove the same folder a second time, while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

    // Names of everything in the folder, sorted, for "nothing else was left" checks.
    std::string Listing() const {
        std::string names;
        std::vector<std::string> all;
        for (const auto& entry : std::filesystem::directory_iterator(m_path)) all.push_back(entry.path().filename());
        // Directory order is unspecified, so sorting is what makes exact comparison possible.
        // Every name is followed by a space: "a.isc " for one file, "" for an empty folder.
        std::sort(all.begin(), all.end());
        for (const auto& n : all) names += n + " ";
        return names;
    }

private:
    std::filesystem::path m_path;
};

inline void WriteText(const std::filesystem::path& p, const std::string& text) {
    // The unnamed stream is closed at the end of the statement, so the bytes are in the file when
    // the function returns.
    std::ofstream(p, std::ios::binary) << text;
}

inline std::string ReadText(const std::filesystem::path& p) {
    // A file that cannot be opened reads as "", the same as an empty one.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
