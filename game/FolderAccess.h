#pragma once
// How a folder's permissions stand against the running program, said the same way by the game's
// start-up check and by the asset generator (header-only, so the generator reads it too).
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace FolderAccess {

inline std::string UserName(uid_t uid) {
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[1024];
    if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found)
        return found->pw_name;
    return "user " + std::to_string(uid);
}

// "mode 0555, owner alice; assetgen runs as bob", who being the program's name.
inline std::string Permissions(const struct stat& st, const std::string& who) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", unsigned(st.st_mode & 07777));
    return std::string("mode ") + mode + ", owner " + UserName(st.st_uid) + "; " + who +
           " runs as " + UserName(::geteuid());
}

}  // namespace FolderAccess
