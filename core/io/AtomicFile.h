#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// Replaces the file at path with bytes so that a failure leaves the old file
// as it was: the bytes go to a temporary beside the target, are flushed to
// disk and renamed over it. A symbolic link is followed and its target
// replaced; an existing target keeps its permission bits; an existing target
// the user may not write, a folder or a device is refused. Where the folder
// is not writable but the file is, the file is rewritten in place. False with
// the system's reason on any failure, and no temporary is left behind.
// CannotCreate: nothing could be opened for writing at path (the target is
// refused, or neither a temporary nor the file itself could be opened);
// Failed: writing, flushing or renaming failed after that.
enum class AtomicWrite { Written, CannotCreate, Failed };
AtomicWrite WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& reason);
