// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/settings/Region.h"
#include "core/settings/StageSettings.h"

// The saved-configuration file (.isc): line 1 the electron count followed by
// one space, then one line "x y" per electron with six decimals. Reading and
// writing do not depend on the process locale.

struct IscPositions {
    int count = 0;
    float x[MAX_ELECTRONS] = {};
    float y[MAX_ELECTRONS] = {};
};

// Reading is bounded: at most this much of a file is looked at (a file of
// 128 electrons is about 2.5 KiB), and no line may be longer than this.
inline constexpr std::size_t kIscMaxFileBytes = 64 * 1024;
inline constexpr std::size_t kIscMaxLineLength = 1024;

// CannotCreate: nothing could be opened for writing at the path; WriteFailed:
// the data cannot be saved, or writing failed after the file was opened.
// NotRegularFile: a named pipe, a device or a socket, refused at once.
enum class IscStatus { Ok, CannotOpen, NotRegularFile, Malformed, CannotCreate, WriteFailed };

struct IscResult {
    IscStatus status = IscStatus::Ok;
    int line = 0;         // 1-based line of a Malformed file, 0 otherwise
    std::string message;  // one line naming the file and the problem, for the user
    bool ok() const { return status == IscStatus::Ok; }
};

// The text of a file holding n positions.
std::string FormatIsc(const float* x, const float* y, int n);

// Parses a whole file's text; on any fault out is untouched. fileName only
// names the file in the message.
IscResult ParseIsc(std::string_view text, IscPositions& out, const std::string& fileName = "");

// Reads and parses a regular file; CannotOpen when it cannot be opened or
// read, NotRegularFile for anything else, which is refused without waiting.
IscResult ReadIscFile(const std::filesystem::path& path, IscPositions& out);

// Reads and parses what a stream the program was handed holds (standard
// input), up to its end, within the same bound. shownName names the stream in
// messages as it stands ("standard input").
IscResult ReadIscStream(int fd, const std::string& shownName, IscPositions& out);

// Why n positions cannot be saved ("cannot save 0 electrons (1 to 128 can be
// saved)", "cannot save: electron 2 lies outside the region (202, 3)"), or
// empty when they can: positions outside the region are refused, so every
// file written opens again.
std::string IscSaveProblem(const float* x, const float* y, int n);

// The same readers for a file that may carry a settings block after its
// positions (core/io/StageBlock.h): stage receives what the block holds, and
// stays empty for a file without one, which reads exactly as above. Text
// between the positions and the line "# settings" is ignored; inside the
// block a malformed line is refused like a malformed position. On any fault
// out and stage are untouched.
IscResult ParseIsc(std::string_view text, IscPositions& out, StageSettings& stage, const std::string& fileName = "");
IscResult ReadIscFile(const std::filesystem::path& path, IscPositions& out, StageSettings& stage);
IscResult ReadIscStream(int fd, const std::string& shownName, IscPositions& out, StageSettings& stage);

// The text of a file holding n positions and, after them, the block of the
// stage (nothing more for an empty stage).
std::string FormatIscWithStage(const float* x, const float* y, int n, const StageSettings& stage);

// Writes atomically: a temporary file beside the target, flushed, renamed over
// it, so a failed write never destroys the file it would have replaced. A
// symbolic link is followed; an existing target keeps its permission bits.
// Positions outside the region are refused, so every file written opens again.
IscResult WriteIscFile(const std::filesystem::path& path, const float* x, const float* y, int n);
// The same with the stage's block after the positions; a stage that would not
// read back the same (StageSaveProblem) is refused, and nothing is written.
IscResult WriteIscFile(const std::filesystem::path& path, const float* x, const float* y, int n,
                       const StageSettings& stage);
