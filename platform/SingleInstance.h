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
//
// The lock lies only where nobody else can put a file: the runtime directory
// when it is the user's own and closed to others, else a directory
// "zmv-<uid>" in the temporary directory made for it on the same terms. A
// lock file another user made never counts. Where no such place can be had
// the program starts without the check, rather than let another user keep it
// from starting.
class SingleInstance {
public:
    explicit SingleInstance(const QString &applicationTitle);
    ~SingleInstance();

    // True when this is the only copy; it then holds the lock until destroyed.
    bool TryAcquire();

    // Run in the first copy when a second copy was started.
    std::function<void()> OnSecondCopy;

    // Empty when there is no private place for the lock.
    QString LockPath() const { return lockPath_; }
    QString ServerName() const { return serverName_; }

private:
    QString serverName_;
    QString lockPath_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
};

} // namespace zmv
