// A preload library for tests: the system as it is on file systems that cannot make unnamed
// temporary files (vfat, exFAT, many network and FUSE folders), where open() refuses O_TMPFILE.
// With QUILLORY_KILL_AT_RENAME set, the process is killed at its first rename(), the moment a
// save has written its new files under their temporary names and puts none of them in place yet.
// With QUILLORY_NO_RENAME_NOREPLACE set, renameat2() refuses RENAME_NOREPLACE (EINVAL), as file
// systems without it do; with QUILLORY_NO_HARD_LINKS set as well, link() is refused (EPERM), as
// on vfat and exFAT.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdlib>

namespace {

using OpenFunction = int (*)(const char*, int, ...);
using OpenAtFunction = int (*)(int, const char*, int, ...);
using RenameFunction = int (*)(const char*, const char*);
using RenameAtFunction = int (*)(int, const char*, int, const char*, unsigned);
using LinkFunction = int (*)(const char*, const char*);

bool asksForUnnamedFile(int flags) {
    return (flags & O_TMPFILE) == O_TMPFILE;
}

mode_t modeOf(int flags, va_list arguments) {
    return (flags & O_CREAT) != 0 || asksForUnnamedFile(flags) ? va_arg(arguments, mode_t) : 0;
}

}  // namespace

#define QUILLORY_OPEN(name)                                                               \
    extern "C" int name(const char* path, int flags, ...) {                               \
        va_list arguments;                                                                \
        va_start(arguments, flags);                                                       \
        const mode_t mode = modeOf(flags, arguments);                                     \
        va_end(arguments);                                                                \
        if (asksForUnnamedFile(flags)) {                                                  \
            errno = EOPNOTSUPP;                                                           \
            return -1;                                                                    \
        }                                                                                 \
        static const auto real = reinterpret_cast<OpenFunction>(dlsym(RTLD_NEXT, #name)); \
        return real(path, flags, mode);                                                   \
    }

#define QUILLORY_OPENAT(name)                                                               \
    extern "C" int name(int folder, const char* path, int flags, ...) {                     \
        va_list arguments;                                                                  \
        va_start(arguments, flags);                                                         \
        const mode_t mode = modeOf(flags, arguments);                                       \
        va_end(arguments);                                                                  \
        if (asksForUnnamedFile(flags)) {                                                    \
            errno = EOPNOTSUPP;                                                             \
            return -1;                                                                      \
        }                                                                                   \
        static const auto real = reinterpret_cast<OpenAtFunction>(dlsym(RTLD_NEXT, #name)); \
        return real(folder, path, flags, mode);                                             \
    }

QUILLORY_OPEN(open)
QUILLORY_OPEN(open64)
QUILLORY_OPENAT(openat)
QUILLORY_OPENAT(openat64)

extern "C" int rename(const char* from, const char* to) {
    if (std::getenv("QUILLORY_KILL_AT_RENAME") != nullptr) {
        ::kill(::getpid(), SIGKILL);
    }
    static const auto real = reinterpret_cast<RenameFunction>(dlsym(RTLD_NEXT, "rename"));
    return real(from, to);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                         unsigned flags) {
    if (std::getenv("QUILLORY_NO_RENAME_NOREPLACE") != nullptr && flags != 0) {
        errno = EINVAL;
        return -1;
    }
    static const auto real = reinterpret_cast<RenameAtFunction>(dlsym(RTLD_NEXT, "renameat2"));
    return real(fromFolder, from, toFolder, to, flags);
}

extern "C" int link(const char* from, const char* to) {
    if (std::getenv("QUILLORY_NO_HARD_LINKS") != nullptr) {
        errno = EPERM;
        return -1;
    }
    static const auto real = reinterpret_cast<LinkFunction>(dlsym(RTLD_NEXT, "link"));
    return real(from, to);
}
