/* A classroom share on one machine: a FUSE 3 file system that passes every request through to a
 * folder after a fixed sleep, as an SMB or NFS server answers after a network round trip.
 *
 *   quizzard-latencyfs --latency-ms=5 SOURCE MOUNTPOINT [FUSE options]
 *
 * So that it costs what a network share costs:
 *  - every request sleeps first, and each is served by its own thread (up to 256 at once), so
 *    that several processes wait side by side as they do on a network (the kernel itself sends
 *    the first lookups of new names in one folder one at a time; once a name is known, its
 *    lookups overlap like the rest);
 *  - files are opened with direct I/O and nothing is cached: neither attributes nor names, so
 *    every read and every stat is a request;
 *  - POSIX record locks (fcntl F_SETLK/F_SETLKW/F_GETLK) reach the backing file as open file
 *    description locks, so two programs locking through the share exclude each other.
 *
 * The server runs as the user who mounts it and checks no permissions of its own (no
 * default_permissions, so that no permission check adds a stat of the root to every path).
 *
 * Requests are counted by kind. The counts are printed on unmount and can be read at any time
 * from the file ".latencyfs-stats" at the root of the mount (one "kind count" per line); that
 * file answers at once and is not counted. A LOOKUP of a name is served by getattr and counted
 * with it.
 */
#define FUSE_USE_VERSION 312
#define _GNU_SOURCE

#include <fuse.h>
#include <fuse_lowlevel.h>

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdatomic.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

enum Kind {
    GETATTR, ACCESS, READDIR, OPENDIR, MKDIR, RMDIR, UNLINK, RENAME, TRUNCATE, UTIMENS, CHMOD, CREATE, OPEN,
    READ, WRITE, FLUSH, RELEASE, FSYNC, LOCK, STATFS, KIND_COUNT
};
static const char* const kindNames[KIND_COUNT] = {
    "getattr", "access", "readdir", "opendir", "mkdir", "rmdir", "unlink", "rename", "truncate", "utimens",
    "chmod", "create", "open", "read", "write", "flush", "release", "fsync", "lock", "statfs"};

/* Requests served at once, each by its own thread. A writer waiting for a lock holds its thread
 * until the lock is free, so there must be more threads than writers and readers together. */
enum { MaxThreads = 256 };

static const char statsName[] = "/.latencyfs-stats";
static atomic_ullong counts[KIND_COUNT];
static int sourceFolder = -1;
static struct timespec latency;

struct Options {
    const char* source;
    int latencyMs;
};
static struct Options options = {NULL, 0};

static const struct fuse_opt optionSpecs[] = {{"--latency-ms=%d", offsetof(struct Options, latencyMs), 0},
                                              FUSE_OPT_END};

static int isStats(const char* path) { return strcmp(path, statsName) == 0; }

/* Every request pays the round trip before it is served. */
static void request(enum Kind kind) {
    atomic_fetch_add(&counts[kind], 1);
    if (latency.tv_sec || latency.tv_nsec) {
        struct timespec left = latency;
        while (nanosleep(&left, &left) != 0 && errno == EINTR) {}
    }
}

/* Paths of the mount, relative to the source folder. */
static const char* relative(const char* path) { return path[1] ? path + 1 : "."; }

static int statsText(char* text, size_t size) {
    size_t used = 0;
    for (int k = 0; k < KIND_COUNT && used < size; ++k)
        used += (size_t)snprintf(text + used, size - used, "%s %llu\n", kindNames[k], atomic_load(&counts[k]));
    return (int)(used < size ? used : size);
}

static int fsGetattr(const char* path, struct stat* st, struct fuse_file_info* fi) {
    if (isStats(path)) {
        char text[1024];
        memset(st, 0, sizeof *st);
        st->st_mode = S_IFREG | 0444;
        st->st_nlink = 1;
        st->st_size = statsText(text, sizeof text);
        return 0;
    }
    request(GETATTR);
    const int done = fi ? fstat((int)fi->fh, st) : fstatat(sourceFolder, relative(path), st, AT_SYMLINK_NOFOLLOW);
    return done == 0 ? 0 : -errno;
}

static int fsAccess(const char* path, int mask) {
    if (isStats(path)) return 0;
    request(ACCESS);
    return faccessat(sourceFolder, relative(path), mask, 0) == 0 ? 0 : -errno;
}

static int fsOpendir(const char* path, struct fuse_file_info* fi) {
    request(OPENDIR);
    const int fd = openat(sourceFolder, relative(path), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return -errno;
    DIR* dir = fdopendir(fd);
    if (!dir) {
        const int error = errno;
        close(fd);
        return -error;
    }
    fi->fh = (uint64_t)(uintptr_t)dir;
    return 0;
}

/* A whole listing per request; names only, so that each stat of an entry is a request of its own. */
static int fsReaddir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t offset, struct fuse_file_info* fi,
                     enum fuse_readdir_flags flags) {
    (void)path, (void)offset, (void)flags;
    request(READDIR);
    DIR* dir = (DIR*)(uintptr_t)fi->fh;
    rewinddir(dir);
    for (struct dirent* entry; (entry = readdir(dir)) != NULL;)
        if (fill(buffer, entry->d_name, NULL, 0, 0)) break;
    return 0;
}

static int fsReleasedir(const char* path, struct fuse_file_info* fi) {
    (void)path;
    closedir((DIR*)(uintptr_t)fi->fh);
    return 0;
}

static int fsMkdir(const char* path, mode_t mode) {
    request(MKDIR);
    return mkdirat(sourceFolder, relative(path), mode) == 0 ? 0 : -errno;
}

static int fsRmdir(const char* path) {
    request(RMDIR);
    return unlinkat(sourceFolder, relative(path), AT_REMOVEDIR) == 0 ? 0 : -errno;
}

static int fsUnlink(const char* path) {
    request(UNLINK);
    return unlinkat(sourceFolder, relative(path), 0) == 0 ? 0 : -errno;
}

static int fsRename(const char* from, const char* to, unsigned int flags) {
    request(RENAME);
    if (flags) return -EINVAL;
    return renameat(sourceFolder, relative(from), sourceFolder, relative(to)) == 0 ? 0 : -errno;
}

static int fsTruncate(const char* path, off_t size, struct fuse_file_info* fi) {
    request(TRUNCATE);
    if (fi) return ftruncate((int)fi->fh, size) == 0 ? 0 : -errno;
    const int fd = openat(sourceFolder, relative(path), O_WRONLY);
    if (fd < 0) return -errno;
    const int done = ftruncate(fd, size) == 0 ? 0 : -errno;
    close(fd);
    return done;
}

static int fsUtimens(const char* path, const struct timespec times[2], struct fuse_file_info* fi) {
    request(UTIMENS);
    if (fi) return futimens((int)fi->fh, times) == 0 ? 0 : -errno;
    return utimensat(sourceFolder, relative(path), times, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : -errno;
}

static int fsChmod(const char* path, mode_t mode, struct fuse_file_info* fi) {
    request(CHMOD);
    if (fi) return fchmod((int)fi->fh, mode) == 0 ? 0 : -errno;
    return fchmodat(sourceFolder, relative(path), mode, 0) == 0 ? 0 : -errno;
}

/* Direct I/O and no page cache: every read of the program reaches the server. */
static void uncached(struct fuse_file_info* fi) {
    fi->direct_io = 1;
    fi->keep_cache = 0;
}

static int fsCreate(const char* path, mode_t mode, struct fuse_file_info* fi) {
    request(CREATE);
    const int fd = openat(sourceFolder, relative(path), fi->flags, mode);
    if (fd < 0) return -errno;
    fi->fh = (uint64_t)fd;
    uncached(fi);
    return 0;
}

static int fsOpen(const char* path, struct fuse_file_info* fi) {
    if (isStats(path)) {
        fi->direct_io = 1;
        fi->fh = (uint64_t)-1;
        return (fi->flags & O_ACCMODE) == O_RDONLY ? 0 : -EACCES;
    }
    request(OPEN);
    const int fd = openat(sourceFolder, relative(path), fi->flags & ~O_NOFOLLOW);
    if (fd < 0) return -errno;
    fi->fh = (uint64_t)fd;
    uncached(fi);
    return 0;
}

static int fsRead(const char* path, char* buffer, size_t size, off_t offset, struct fuse_file_info* fi) {
    if (isStats(path)) {
        char text[1024];
        const int length = statsText(text, sizeof text);
        if (offset >= length) return 0;
        const size_t part = (size_t)(length - offset) < size ? (size_t)(length - offset) : size;
        memcpy(buffer, text + offset, part);
        return (int)part;
    }
    request(READ);
    const ssize_t done = pread((int)fi->fh, buffer, size, offset);
    return done < 0 ? -errno : (int)done;
}

static int fsWrite(const char* path, const char* buffer, size_t size, off_t offset, struct fuse_file_info* fi) {
    (void)path;
    request(WRITE);
    const ssize_t done = pwrite((int)fi->fh, buffer, size, offset);
    return done < 0 ? -errno : (int)done;
}

/* libfuse follows every flush with an unlock of the closing owner's locks, in the same thread:
 * that unlock is part of the close request, not a request of its own. */
static __thread int unlockOfFlush;

static int fsFlush(const char* path, struct fuse_file_info* fi) {
    (void)fi;
    if (isStats(path)) return 0;
    request(FLUSH);
    unlockOfFlush = 1;
    return 0;
}

static int fsRelease(const char* path, struct fuse_file_info* fi) {
    if (isStats(path)) return 0;
    request(RELEASE);
    close((int)fi->fh);
    return 0;
}

static int fsFsync(const char* path, int dataOnly, struct fuse_file_info* fi) {
    (void)path;
    request(FSYNC);
    return (dataOnly ? fdatasync((int)fi->fh) : fsync((int)fi->fh)) == 0 ? 0 : -errno;
}

/* The backing file holds the lock for this open file, as the server would for the client. */
static int fsLock(const char* path, struct fuse_file_info* fi, int command, struct flock* lock) {
    if (isStats(path)) return 0;
    if (unlockOfFlush) unlockOfFlush = 0;
    else request(LOCK);
    const int ofdCommand = command == F_SETLKW ? F_OFD_SETLKW : command == F_SETLK ? F_OFD_SETLK : F_OFD_GETLK;
    lock->l_pid = 0;
    if (fcntl((int)fi->fh, ofdCommand, lock) != 0) return -errno;
    return 0;
}

static int fsStatfs(const char* path, struct statvfs* st) {
    (void)path;
    request(STATFS);
    return fstatvfs(sourceFolder, st) == 0 ? 0 : -errno;
}

static void* fsInit(struct fuse_conn_info* connection, struct fuse_config* config) {
    (void)connection;
    config->use_ino = 1;
    config->direct_io = 1;
    config->kernel_cache = 0;
    config->entry_timeout = 0;
    config->negative_timeout = 0;
    config->attr_timeout = 0;
    config->ac_attr_timeout_set = 1;
    config->ac_attr_timeout = 0;
    return NULL;
}

static void fsDestroy(void* data) {
    (void)data;
    fprintf(stderr, "quizzard-latencyfs: requests at %d ms:", options.latencyMs);
    for (int k = 0; k < KIND_COUNT; ++k)
        if (atomic_load(&counts[k])) fprintf(stderr, " %s %llu", kindNames[k], atomic_load(&counts[k]));
    fprintf(stderr, "\n");
}

static const struct fuse_operations operations = {
    .getattr = fsGetattr,   .access = fsAccess,     .opendir = fsOpendir, .readdir = fsReaddir,
    .releasedir = fsReleasedir, .mkdir = fsMkdir,   .rmdir = fsRmdir,     .unlink = fsUnlink,
    .rename = fsRename,     .truncate = fsTruncate, .utimens = fsUtimens, .chmod = fsChmod,
    .create = fsCreate,     .open = fsOpen,         .read = fsRead,       .write = fsWrite,
    .flush = fsFlush,       .release = fsRelease,   .fsync = fsFsync,     .lock = fsLock,
    .statfs = fsStatfs,     .init = fsInit,         .destroy = fsDestroy,
};

/* The first non-option argument is the source folder; FUSE takes the rest. */
static int takeSource(void* data, const char* argument, int key, struct fuse_args* outargs) {
    (void)data, (void)outargs;
    if (key == FUSE_OPT_KEY_NONOPT && !options.source) {
        options.source = argument;
        return 0;
    }
    return 1;
}

/* fuse_main would read max_threads from the options, but FUSE 3.14 passes it an unset value and
 * falls back to its default; the loop is run here with its own configuration instead. */
static int serve(struct fuse_args* args, const struct fuse_cmdline_opts* cmdline) {
    struct fuse* fuse = fuse_new(args, &operations, sizeof operations, NULL);
    if (!fuse) return 1;
    int status = 1;
    if (fuse_mount(fuse, cmdline->mountpoint) == 0) {
        struct fuse_session* session = fuse_get_session(fuse);
        if (fuse_daemonize(cmdline->foreground) == 0 && fuse_set_signal_handlers(session) == 0) {
            struct fuse_loop_config* loop = fuse_loop_cfg_create();
            fuse_loop_cfg_set_max_threads(loop, MaxThreads);
            fuse_loop_cfg_set_idle_threads(loop, MaxThreads);
            fuse_loop_cfg_set_clone_fd(loop, (unsigned int)cmdline->clone_fd);
            status = fuse_loop_mt(fuse, loop) == 0 ? 0 : 1;
            fuse_loop_cfg_destroy(loop);
            fuse_remove_signal_handlers(session);
        }
        fuse_unmount(fuse);
    }
    fuse_destroy(fuse);
    return status;
}

int main(int argc, char* argv[]) {
    struct fuse_args args = FUSE_ARGS_INIT(argc, argv);
    if (fuse_opt_parse(&args, &options, optionSpecs, takeSource) != 0) return 2;
    fuse_opt_add_arg(&args, "-oallow_other,fsname=quizzard-latencyfs");
    struct fuse_cmdline_opts cmdline;
    if (fuse_parse_cmdline(&args, &cmdline) != 0) return 2;
    if (!options.source || !cmdline.mountpoint || options.latencyMs < 0) {
        fprintf(stderr, "usage: %s --latency-ms=N SOURCE MOUNTPOINT [FUSE options]\n", argv[0]);
        return 2;
    }
    sourceFolder = open(options.source, O_RDONLY | O_DIRECTORY);
    if (sourceFolder < 0) {
        perror(options.source);
        return 1;
    }
    latency.tv_sec = options.latencyMs / 1000;
    latency.tv_nsec = (long)(options.latencyMs % 1000) * 1000000L;
    const int status = serve(&args, &cmdline);
    free(cmdline.mountpoint);
    fuse_opt_free_args(&args);
    close(sourceFolder);
    return status;
}
