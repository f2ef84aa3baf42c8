// Writing a seed file so that nothing found at its place can send the bytes elsewhere: a symbolic
// link is never followed at the file, a pipe or a device there is never written to, and the folders
// for playing are the user's own.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace app::domain {

// Writes the bytes as the whole file at the path, creating it (mode 0666 less the umask) or
// replacing what a regular file there held. Fails, changing nothing, when the path names a symbolic
// link or anything but a regular file. False when any step failed.
bool WriteFileNoFollow(const std::filesystem::path& path, std::string_view bytes);

// Writes the bytes as the file of that name directly inside the folder, as WriteFileNoFollow does.
// A missing folder is made first, with its missing parents, each open to the user alone (0700).
// Fails, writing nothing, when the name is no plain file name, when the folder is a symbolic link or
// no folder, or when it or a file already there belongs to another user.
bool WriteIntoPrivateFolder(const std::filesystem::path& folder, const std::string& name,
                            std::string_view bytes);

}  // namespace app::domain
