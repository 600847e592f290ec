#pragma once

#include <QLockFile>
#include <QLocalServer>
#include <QString>

#include <functional>
#include <memory>

namespace zmv {

// One running copy per application title and user: a lock file in the
// user's runtime directory (a lock left by a crashed copy is taken over) and
// a local socket through which a second copy asks the first to come forward.
class SingleInstance {
public:
    explicit SingleInstance(const QString &applicationTitle);
    ~SingleInstance();

    // True when this is the only copy; it then holds the lock until destroyed.
    bool TryAcquire();

    // Run in the first copy when a second copy was started.
    std::function<void()> OnSecondCopy;

    QString LockPath() const { return lockPath_; }
    QString ServerName() const { return serverName_; }

private:
    QString serverName_;
    QString lockPath_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
};

} // namespace zmv
