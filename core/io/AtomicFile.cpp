// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/AtomicFile.h"

#include <fcntl.h>
#include <linux/falloc.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "core/io/FileLock.h"

namespace fs = std::filesystem;

namespace {

std::atomic<ReplacementProbe> g_probe{nullptr};

void Probe(ReplacementMoment moment, const fs::path& target) {
    if (const ReplacementProbe probe = g_probe.load()) probe(moment, target);
}

// The largest file rewritten in place: its old bytes are held in memory to be
// put back. Every file this program writes is far smaller.
constexpr off_t kMaxInPlaceBytes = 64 << 20;

std::string Reason(int err) { return std::strerror(err); }

fs::path FolderOf(const fs::path& p) { return p.has_parent_path() ? p.parent_path() : fs::path("."); }

// In a folder with the sticky bit (as /tmp) only the owner of a file, the
// owner of the folder or a privileged user may rename over the file.
bool StickyFolderRefusesRename(const fs::path& target, const struct stat& file) {
    struct stat folder;
    if (::stat(FolderOf(target).c_str(), &folder) != 0 || (folder.st_mode & S_ISVTX) == 0) return false;
    const uid_t me = ::geteuid();
    return me != 0 && file.st_uid != me && folder.st_uid != me;
}

void SyncFolder(const fs::path& target) {
    const UniqueDescriptor fd(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());  // durability only: the rename has already taken effect
}

bool ReadAllAt(int fd, std::string& bytes, off_t size, std::string& reason) {
    bytes.assign(static_cast<std::size_t>(size), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + filled, bytes.size() - filled, static_cast<off_t>(filled));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            reason = n < 0 ? Reason(errno) : "the file grew shorter while it was read";
            return false;
        }
        filled += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes bytes over the whole file and makes it that long, on disk.
bool Overwrite(int fd, std::string_view bytes, const fs::path& target, std::string& reason) {
    if (!WriteAllTo(fd, bytes, reason, 0)) return false;
    Probe(ReplacementMoment::InPlaceWritten, target);
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || ::fsync(fd) != 0) {
        reason = Reason(errno);
        return false;
    }
    return true;
}

// Why a file is rewritten in place, for the messages of that path.
constexpr const char* kNoNewFile = "its folder takes no new file, so it is rewritten in place";
constexpr const char* kOwnerKept =
    "it keeps its owner and group, which a new file could not be given, so it is rewritten in place";
constexpr const char* kOnlyOwnerReplaces =
    "its folder lets only the file's owner replace it (a sticky folder), so it is rewritten in place";

}  // namespace

WriterIdentity WriterIdentity::OfThisProcess() {
    WriterIdentity writer;
    writer.user = ::geteuid();
    writer.mayGiveFilesAway = writer.user == 0;
    writer.groups.push_back(::getegid());
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> supplementary(static_cast<std::size_t>(count));
        const int got = ::getgroups(count, supplementary.data());
        if (got > 0) writer.groups.insert(writer.groups.end(), supplementary.begin(), supplementary.begin() + got);
    }
    return writer;
}

bool WriterIdentity::InGroup(gid_t group) const {
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

ReplacementWay ChooseReplacementWay(uid_t fileOwner, gid_t fileGroup, const WriterIdentity& writer) {
    if (writer.mayGiveFilesAway) return ReplacementWay::Rename;
    return fileOwner == writer.user && writer.InGroup(fileGroup) ? ReplacementWay::Rename : ReplacementWay::InPlace;
}

StagedReplacement::~StagedReplacement() {
    // m_temporary removes whatever its name holds now: the new bytes of a
    // replacement never committed or undone, or the old file after a commit.
    if (m_step == Step::Committed && m_mode == Mode::Temporary) {
        m_temporary.Remove();
        SyncFolder(m_target);
    }
}

AtomicWrite StagedReplacement::Prepare(const fs::path& path, std::string_view bytes, std::string& reason) {
    OutputTarget target;
    if (!ResolveOutputTarget(path.string(), target, reason)) return AtomicWrite::CannotCreate;
    return Prepare(target, bytes, reason);
}

AtomicWrite StagedReplacement::Prepare(const OutputTarget& target, std::string_view bytes, std::string& reason) {
    if (target.kind != OutputTarget::Kind::File) {
        reason = target.kind == OutputTarget::Kind::Descriptor ? "not a regular file (one of the program's own streams)"
                                                               : "not a regular file";
        return AtomicWrite::CannotCreate;
    }
    m_target = target.path;
    m_bytes = std::string(bytes);
    m_existed = target.exists;
    if (m_existed && ::stat(m_target.c_str(), &m_targetStat) != 0) {
        reason = Reason(errno);
        return AtomicWrite::CannotCreate;
    }
    if (m_existed && StickyFolderRefusesRename(m_target, m_targetStat))
        return PrepareInPlace(kOnlyOwnerReplaces, reason);
    // A file that could not be read back for an undo is replaced all the
    // same, and then belongs to whoever saves it, as a fresh one would.
    if (m_existed &&
        ChooseReplacementWay(m_targetStat.st_uid, m_targetStat.st_gid, WriterIdentity::OfThisProcess()) ==
            ReplacementWay::InPlace &&
        ::faccessat(AT_FDCWD, m_target.c_str(), R_OK | W_OK, AT_EACCESS) == 0)
        return PrepareInPlace(kOwnerKept, reason);
    return PrepareTemporary(reason);
}

AtomicWrite StagedReplacement::PrepareTemporary(std::string& reason) {
    UniqueDescriptor fd(m_temporary.Create(FolderOf(m_target), reason));
    if (fd.get() < 0) {
        const int err = errno;
        if (m_existed && (err == EACCES || err == EPERM)) return PrepareInPlace(kNoNewFile, reason);
        return AtomicWrite::CannotCreate;
    }
    m_mode = Mode::Temporary;
    bool ok = true;
    if (m_existed) {
        // The owner where the writer may give files away, the group apart
        // from it (a member of the group may give a file of its own that
        // group); then the permission bits, which a change of owner clears.
        const WriterIdentity writer = WriterIdentity::OfThisProcess();
        const uid_t owner = writer.mayGiveFilesAway ? m_targetStat.st_uid : static_cast<uid_t>(-1);
        if (::fchown(fd.get(), owner, m_targetStat.st_gid) != 0) {
            // Not permitted: the new file belongs to whoever saves it, as a fresh one would.
        }
        if (::fchmod(fd.get(), m_targetStat.st_mode & 07777) != 0) {
            reason = Reason(errno);
            ok = false;
        }
    }
    ok = ok && WriteAllTo(fd.get(), m_bytes, reason);
    if (ok && ::fsync(fd.get()) != 0) {
        reason = Reason(errno);
        ok = false;
    }
    if (fd.Close() != 0 && ok) {
        reason = Reason(errno);
        ok = false;
    }
    if (!ok) {
        m_temporary.Remove();
        return AtomicWrite::Failed;
    }
    m_step = Step::Staged;
    return AtomicWrite::Written;
}

AtomicWrite StagedReplacement::PrepareInPlace(const char* why, std::string& reason) {
    m_inPlaceWhy = why;
    m_temporary.Remove();
    m_mode = Mode::InPlace;
    struct stat st;
    if (!OpenLockedInPlace(st, reason)) return AtomicWrite::CannotCreate;
    if (st.st_size > kMaxInPlaceBytes) {
        reason = std::string("the file is too large to be rewritten in place safely (") + m_inPlaceWhy + ")";
        return AtomicWrite::CannotCreate;
    }
    if (!ReadAllAt(m_inPlace.get(), m_oldBytes, st.st_size, reason)) return AtomicWrite::Failed;
    // Room for the new length, taken now without changing the file's size:
    // a full disk refuses here, before a byte of the file has changed. A file
    // system that cannot reserve still gets the old bytes back on a failure.
    if (!m_bytes.empty() &&
        ::fallocate(m_inPlace.get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(m_bytes.size())) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS) {
        reason =
            Reason(errno) + " (" + m_inPlaceWhy + ", and there is no room for the new contents); it was left as it was";
        return AtomicWrite::Failed;
    }
    m_step = Step::Staged;
    return AtomicWrite::Written;
}

bool StagedReplacement::OpenLockedInPlace(struct stat& st, std::string& reason) {
    // Another rewrite may rename a new file over the name while this one
    // waits for the lock: the name is opened again until the file locked is
    // the one it names.
    constexpr int kAttempts = 10;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        m_inPlace = UniqueDescriptor(::open(m_target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY));
        if (m_inPlace.get() < 0) {
            const int err = errno;
            reason = Reason(err);
            if (err == EACCES) {
                reason += " (" + std::string(m_inPlaceWhy) +
                          ", and its old contents must be read to be put back if that fails)";
            }
            return false;
        }
        // Held until the replacement ends, so the old bytes read now are
        // still the file's when they are put back.
        if (!LockFile(m_inPlace.get(), LockKind::Exclusive, reason)) return false;
        struct stat named;
        if (::fstat(m_inPlace.get(), &st) != 0) {
            reason = Reason(errno);
            return false;
        }
        if (::stat(m_target.c_str(), &named) == 0 && named.st_dev == st.st_dev && named.st_ino == st.st_ino)
            return true;
    }
    reason = "the file was replaced again and again while it was opened";
    return false;
}

bool StagedReplacement::Commit(std::string& reason) {
    if (m_step != Step::Staged) {
        reason = "nothing is staged";
        return false;
    }
    const HandledSignalsHeld held;
    Probe(ReplacementMoment::Committing, m_target);
    const bool committed = m_mode == Mode::InPlace ? CommitInPlace(reason) : CommitTemporary(reason);
    if (committed) m_step = Step::Committed;
    return committed;
}

bool StagedReplacement::CommitTemporary(std::string& reason) {
    // Both names in the temporary's folder, through its descriptor: the
    // temporary's whole path may be longer than the system takes.
    const int folder = m_temporary.folder();
    const char* const temporary = m_temporary.name().c_str();
    const std::string name = m_target.filename().string();
    if (!m_existed) {
        if (::renameat(folder, temporary, folder, name.c_str()) != 0) {
            reason = Reason(errno);
            return false;
        }
        m_temporary.Release();
        return true;
    }
    if (::renameat2(folder, temporary, folder, name.c_str(), RENAME_EXCHANGE) == 0) {
        m_exchanged = true;
        return true;
    }
    const int err = errno;
    if (err == EPERM || err == EACCES) {
        // The folder lets files be made but not this one be renamed over (a
        // sticky folder): the file itself is rewritten instead.
        if (PrepareInPlace(kOnlyOwnerReplaces, reason) != AtomicWrite::Written) return false;
        return CommitInPlace(reason);
    }
    // A file system that cannot exchange names: a plain rename, which cannot
    // be undone.
    if (err != EINVAL && err != ENOSYS && err != EOPNOTSUPP) {
        reason = Reason(err);
        return false;
    }
    if (::renameat(folder, temporary, folder, name.c_str()) != 0) {
        reason = Reason(errno);
        return false;
    }
    m_temporary.Release();
    return true;
}

bool StagedReplacement::CommitInPlace(std::string& reason) {
    if (Overwrite(m_inPlace.get(), m_bytes, m_target, reason)) return true;
    std::string restoreReason;
    if (PutOldBytesBack(restoreReason)) {
        reason += std::string(" (") + m_inPlaceWhy + "); its old contents were put back";
    } else {
        reason += std::string(" (") + m_inPlaceWhy + "); its old contents could not be put back: " + restoreReason;
    }
    return false;
}

bool StagedReplacement::PutOldBytesBack(std::string& reason) {
    return Overwrite(m_inPlace.get(), m_oldBytes, m_target, reason);
}

bool StagedReplacement::Undo(std::string& reason) {
    if (m_step != Step::Committed) {
        reason = "nothing was replaced";
        return false;
    }
    const HandledSignalsHeld held;
    bool undone = false;
    if (m_mode == Mode::InPlace) {
        undone = PutOldBytesBack(reason);
    } else if (!m_existed) {
        undone = ::unlink(m_target.c_str()) == 0;
        if (!undone) reason = Reason(errno);
    } else if (m_exchanged) {
        const int folder = m_temporary.folder();
        undone =
            ::renameat2(folder, m_temporary.name().c_str(), folder, m_target.filename().c_str(), RENAME_EXCHANGE) == 0;
        if (!undone) reason = Reason(errno);
    } else {
        reason = "the file system replaced the old file for good";
    }
    if (undone) m_step = Step::Undone;
    return undone;
}

void SetReplacementProbe(ReplacementProbe probe) { g_probe.store(probe); }

AtomicWrite WriteFileAtomically(const fs::path& path, std::string_view bytes, std::string& reason) {
    StagedReplacement replacement;
    const AtomicWrite staged = replacement.Prepare(path, bytes, reason);
    if (staged != AtomicWrite::Written) return staged;
    return replacement.Commit(reason) ? AtomicWrite::Written : AtomicWrite::Failed;
}
