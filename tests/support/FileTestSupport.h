#pragma once

// Files for the tests of the file readers and writers.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <ftw.h>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace zmv::test {

inline void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// While alive, every write beyond `bytes` bytes into a file fails as on a
// full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        applied_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    bool Applied() const { return applied_; }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit old_{};
    bool applied_ = false;
    void (*previousHandler_)(int) = nullptr;
};

// A folder in `parent` whose name holds `name`'s bytes as they are (not
// necessarily UTF-8), made the current directory. QDir cannot name what is
// in it, so QTemporaryDir could not remove it: the folder removes itself,
// with everything in it, when it goes.
class RawDirectory {
public:
    RawDirectory(const QString &parent, const QByteArray &name) : path_(QFile::encodeName(parent) + '/' + name)
    {
        entered_ = ::mkdir(path_.constData(), 0700) == 0 && ::chdir(path_.constData()) == 0;
    }
    ~RawDirectory()
    {
        ::nftw(
            path_.constData(), [](const char *path, const struct stat *, int, FTW *) { return ::remove(path); }, 16,
            FTW_DEPTH | FTW_PHYS);
    }
    RawDirectory(const RawDirectory &) = delete;
    RawDirectory &operator=(const RawDirectory &) = delete;

    bool Entered() const { return entered_; }
    const QByteArray &Path() const { return path_; }

private:
    QByteArray path_;
    bool entered_ = false;
};

// Things that may stand where a program expects its file: each case makes
// one under `name` in the current directory.
struct NotAFile {
    const char *what;
    std::function<bool(const QByteArray &name)> make;
};

inline std::vector<NotAFile> NotAFileCases()
{
    return {
        {"a folder", [](const QByteArray &name) { return ::mkdir(name.constData(), 0700) == 0; }},
        {"a pipe", [](const QByteArray &name) { return ::mkfifo(name.constData(), 0600) == 0; }},
        {"a link to a folder",
         [](const QByteArray &name) {
             return ::mkdir("elsewhere", 0700) == 0 && ::symlink("elsewhere", name.constData()) == 0;
         }},
        {"a device", [](const QByteArray &name) { return ::symlink("/dev/null", name.constData()) == 0; }},
    };
}

// The kind of what stands under `name` (not following a link), 0 if nothing.
inline mode_t KindOf(const QByteArray &name)
{
    struct stat st{};
    return ::lstat(name.constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

} // namespace zmv::test
