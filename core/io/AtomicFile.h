// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/io/Descriptor.h"
#include "core/io/OutputTarget.h"
#include "core/io/TemporaryFiles.h"

// CannotCreate: nothing could be opened for writing at path (the target is
// refused, or neither a temporary nor the file itself could be opened);
// Failed: writing, flushing or replacing failed after that.
enum class AtomicWrite { Written, CannotCreate, Failed };

// One regular file replaced all at once, in steps, so that several files can
// be replaced together and all of them put back if one fails.
//
// Prepare writes the new bytes in full to a temporary beside the target and
// flushes them to disk; the target is untouched. Commit puts them in place by
// exchanging the two names, so the old file is still there under the
// temporary's name, and Undo exchanges them back. When the replacement ends,
// whatever the temporary's name then holds is removed.
//
// Where the folder takes no new file but the file may be written (a folder
// without write permission, or a sticky folder such as /tmp where only the
// file's owner may rename over it), the file is rewritten in place: Prepare
// keeps its old bytes and reserves room for the new length, so a full disk
// refuses before anything changes; Commit writes the new bytes, and a failure
// there, or an Undo, writes the old ones back. The file is locked for all of
// that (FileLock.h), from the read of its old bytes until the replacement
// ends, so readers never see it half rewritten and rewrites by two programs
// never interleave: the last one wins.
//
// A symbolic link is followed and its target replaced; an existing target
// keeps its permission bits, its owner and its group. The new file is given
// the old one's group (and, for a writer that may give files away, its
// owner); where that cannot be done, as for a member of a shared group saving
// another member's file, the file is rewritten in place instead, as in a
// sticky folder, unless the writer may not read it back. A target that is not
// a regular file, or that the user may not write, is refused.
// Who writes, as far as keeping a file's owner and group goes.
struct WriterIdentity {
    uid_t user = 0;
    bool mayGiveFilesAway = false;  // may make a file another user's (root)
    std::vector<gid_t> groups;      // the effective group and the supplementary ones

    static WriterIdentity OfThisProcess();
    bool InGroup(gid_t group) const;
};

// How an existing file is replaced: by a new file renamed over it, given the
// old one's owner and group, or by rewriting the file itself, which keeps
// both. Rename only where the new file can be given both.
enum class ReplacementWay { Rename, InPlace };
ReplacementWay ChooseReplacementWay(uid_t fileOwner, gid_t fileGroup, const WriterIdentity& writer);

class StagedReplacement {
public:
    StagedReplacement() = default;
    ~StagedReplacement();
    StagedReplacement(const StagedReplacement&) = delete;
    StagedReplacement& operator=(const StagedReplacement&) = delete;

    // Written: the new bytes are staged. False outcomes leave the target as it
    // was, with the reason for the user.
    AtomicWrite Prepare(const std::filesystem::path& path, std::string_view bytes, std::string& reason);
    AtomicWrite Prepare(const OutputTarget& target, std::string_view bytes, std::string& reason);
    // After Prepare. False: the target is as it was before (or, when even that
    // failed, the reason says so). The handled signals (TemporaryFiles.h) are
    // held off meanwhile, so an in-place rewrite is never left half done.
    bool Commit(std::string& reason);
    // After Commit: puts the old file back. False when the system cannot.
    bool Undo(std::string& reason);

    const std::filesystem::path& target() const { return m_target; }

private:
    enum class Mode { None, Temporary, InPlace };
    enum class Step { Idle, Staged, Committed, Undone };

    AtomicWrite PrepareTemporary(std::string& reason);
    AtomicWrite PrepareInPlace(const char* why, std::string& reason);
    bool CommitTemporary(std::string& reason);
    bool CommitInPlace(std::string& reason);
    bool PutOldBytesBack(std::string& reason);
    bool OpenLockedInPlace(struct stat& st, std::string& reason);

    Mode m_mode = Mode::None;
    Step m_step = Step::Idle;
    std::filesystem::path m_target;
    bool m_existed = false;
    struct stat m_targetStat {};
    std::string m_bytes;
    ListedTemporary m_temporary;
    bool m_exchanged = false;       // the temporary's name holds the old file
    UniqueDescriptor m_inPlace;     // InPlace: the target, open for reading and writing
    std::string m_oldBytes;         // InPlace: what the target held
    const char* m_inPlaceWhy = "";  // InPlace: why, for messages
};

// A seam for tests of what happens between the steps of a replacement: when
// set, the probe is called at these moments with the target's path, so a
// test can inject a delay or a signal there. The program never sets one.
enum class ReplacementMoment {
    Committing,      // Commit has begun: the handled signals are held off
    InPlaceWritten,  // an in-place rewrite has written the new bytes, before the file is cut to their length
};
using ReplacementProbe = void (*)(ReplacementMoment moment, const std::filesystem::path& target);
void SetReplacementProbe(ReplacementProbe probe);

// Prepare and Commit in one: a failure leaves the file at path as it was, and
// no temporary is left behind.
AtomicWrite WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& reason);
