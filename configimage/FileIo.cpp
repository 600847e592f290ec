/*
 * Reads configuration files through a raw POSIX descriptor and writes them through QSaveFile.
 * ReadOnlyFile opens in its constructor and keeps the descriptor in fd_, where -1 means not open;
 * read, close and the destructor all test that one field.
 */
#include "configimage/FileIo.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zmv::config {

ReadOnlyFile::ReadOnlyFile(const QString &fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    // A NUL inside the encoded name would cut the path short for the C call, so such names are
    // refused.
    if (path.isEmpty() || path.contains('\0'))
        return;
    // Non-blocking so that a pipe or device among the names cannot stall the
    // open; such files are refused right after it.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return;
    struct stat st {};
    // fstat checks the descriptor that is already open, so the type test applies to exactly the
    // file that was opened.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

ReadOnlyFile::~ReadOnlyFile() { close(); }

int ReadOnlyFile::read(void *buffer, int count)
{
    if (fd_ < 0)
        return -1;
    int done = 0;
    // Short reads and EINTR are retried until count bytes arrive or the file ends: asking for 100
    // with 60 left returns 60.
    while (done < count) {
        const ssize_t n = ::read(fd_, static_cast<char *>(buffer) + done, static_cast<size_t>(count - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        done += static_cast<int>(n);
    }
    return done;
}

bool ReadOnlyFile::close()
{
    if (fd_ < 0)
        return true;
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
}

bool WriteFileReplacing(const QString &fileName, const QByteArray &contents)
{
    if (fileName.isEmpty())
        return false;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(contents) != contents.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

} // namespace zmv::config
