#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace zmv {

namespace {

// A directory nobody but this user can put anything into: a directory itself
// (not a symbolic link, which its owner could turn elsewhere), owned by the
// effective user, with no access for group and others.
bool isPrivateDirectory(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

// Where the lock goes: the user's runtime directory, or else a directory of
// the user's own in the temporary directory, made for it. Empty when neither
// is private: a lock in a place others can write to would let them keep the
// program from starting.
QString privateDirectory()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && isPrivateDirectory(runtime))
        return runtime;
    const QString own = QDir::tempPath() + QStringLiteral("/zmv-") + QString::number(::geteuid());
    ::mkdir(QFile::encodeName(own).constData(), 0700); // or it is there already
    return isPrivateDirectory(own) ? own : QString();
}

// A lock file that another user made counts for nothing, wherever it lies.
bool madeByThisUser(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && st.st_uid == ::geteuid();
}

} // namespace

SingleInstance::SingleInstance(const QString &applicationTitle)
{
    const QByteArray key =
        QCryptographicHash::hash(applicationTitle.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    const QString name = QStringLiteral("zmv-") + QString::fromLatin1(key);
    const QString dir = privateDirectory();
    if (dir.isEmpty())
        return;
    lockPath_ = dir + QLatin1Char('/') + name + QStringLiteral(".lock");
    // The request to come forward goes through a socket beside the lock, so
    // it reaches the copy that holds this lock and no copy of another
    // session. A bare name would put the socket in the shared temporary
    // directory; it serves only where the full path is too long for a local
    // socket's address.
    const QString socketPath = dir + QLatin1Char('/') + name + QStringLiteral(".socket");
    constexpr int kSocketPathLimit = 100; // sockaddr_un holds 108 bytes
    serverName_ = QFile::encodeName(socketPath).size() < kSocketPathLimit ? socketPath : name;
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::TryAcquire()
{
    // Without a private place no lock can be trusted: the copy runs.
    if (lock_ || lockPath_.isEmpty())
        return true;
    auto lock = std::make_unique<QLockFile>(lockPath_);
    // The lock lasts as long as the copy runs; a dead owner makes it stale.
    lock->setStaleLockTime(0);
    bool locked = lock->tryLock(0);
    if (!locked && !madeByThisUser(lockPath_)) {
        QFile::remove(lockPath_);
        locked = lock->tryLock(0);
    }
    if (!locked) {
        if (!madeByThisUser(lockPath_))
            return true; // another user's lock that would not go: still not a copy of this user
        QLocalSocket socket;
        socket.connectToServer(serverName_);
        if (socket.waitForConnected(200)) {
            socket.write("show");
            socket.waitForBytesWritten(200);
        }
        return false;
    }
    lock_ = std::move(lock);
    QLocalServer::removeServer(serverName_); // a socket left by a crashed copy
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
        while (QLocalSocket *peer = server_->nextPendingConnection()) {
            QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            if (OnSecondCopy)
                OnSecondCopy();
        }
    });
    server_->listen(serverName_);
    return true;
}

} // namespace zmv
