#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>

namespace zmv {

SingleInstance::SingleInstance(const QString &applicationTitle)
{
    const QByteArray key = QCryptographicHash::hash(applicationTitle.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    const QString name = QStringLiteral("zmv-") + QString::fromLatin1(key);
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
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
    if (lock_)
        return true;
    auto lock = std::make_unique<QLockFile>(lockPath_);
    // The lock lasts as long as the copy runs; a dead owner makes it stale.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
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
