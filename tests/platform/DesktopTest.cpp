/*
 * Tests the desktop layer: single-instance locking with its lock file and local server, hooks that
 * answer message boxes and file dialogs instead of a user, the report of any waiting window opened
 * inside a UiOperation::Scope, mailto links, the clipboard and selectable message box text. A
 * SingleInstance is refused while another copy with the same title holds the lock in the same
 * runtime directory, and the refused copy asks the holder to come forward through OnSecondCopy.
 * Where the lock file lies depends on XDG_RUNTIME_DIR and TMPDIR, which several tests set for
 * their own duration.
 */
#include "platform/Dialogs.h"
#include "platform/SingleInstance.h"
#include "platform/Thread.h"
#include "tests/support/FileTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <QTest>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QGuiApplication>
#include <QClipboard>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <map>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <vector>
#include <unistd.h>

using namespace zmv;

TEST(SingleInstance, SecondCopyIsRefusedAndTheFirstIsAskedToComeForward)
{
    // Both copies use the same title, so they compete for one lock.
    SingleInstance first(QStringLiteral("ZMV single-instance test"));
    int calls = 0;
    first.OnSecondCopy = [&] { ++calls; };
    ASSERT_TRUE(first.TryAcquire());
    SingleInstance second(QStringLiteral("ZMV single-instance test"));
    EXPECT_FALSE(second.TryAcquire());
    // The request reaches the first copy through the event loop, so events are pumped for up to 50
    // rounds of 10 ms until it arrives.
    for (int i = 0; i < 50 && calls == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(calls, 1);
    // A different title makes an independent lock that the held one does not block.
    SingleInstance other(QStringLiteral("another title"));
    EXPECT_TRUE(other.TryAcquire());
}

TEST(SingleInstance, LockOfACrashedCopyDoesNotBlockTheStart)
{
    const QString title = QStringLiteral("ZMV stale-lock test");
    SingleInstance probe(title);
    // A lock whose owner is gone: find a process id that is not running.
    pid_t dead = 4000000;
    // Walks down until kill with signal 0 fails with ESRCH, meaning no process has that id;
    // success or EPERM means one exists.
    while (kill(dead, 0) == 0 || errno != ESRCH)
        --dead;
    QFile lock(probe.LockPath());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Process id, application name and host name on separate lines, as QLockFile writes them; with
    // this host's name the lock can be judged stale by its dead process id.
    lock.write(QByteArray::number(dead) + "\nConfigurator\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    EXPECT_TRUE(probe.TryAcquire());
}

TEST(Dialogs, HookAnswersInsteadOfAUser)
{
    QString seenText, seenCaption;
    unsigned seenFlags = 0;
    // The hook gets text, caption and flags unchanged, and its return value becomes MessageBox's
    // result.
    SetMessageBoxHook([&](const QString &text, const QString &caption, unsigned flags) {
        seenText = text;
        seenCaption = caption;
        seenFlags = flags;
        return int(IDNO);
    });
    EXPECT_EQ(MessageBox(nullptr, QStringLiteral("Сохранить?"), QStringLiteral("ZMV"), MB_YESNO | MB_ICONQUESTION),
              IDNO);
    EXPECT_EQ(seenText, QStringLiteral("Сохранить?"));
    EXPECT_EQ(seenCaption, QStringLiteral("ZMV"));
    // The combined flags arrive as one value, 0x24.
    EXPECT_EQ(seenFlags, 0x24u);
    // Removes the hook, whose lambda refers to locals of this test.
    SetMessageBoxHook(nullptr);
}

TEST(Dialogs, AWindowWaitingForTheUserInsideAnOperationBreaksTheThreadingContract)
{
    std::vector<std::string> reasons;
    // Collects each reported violation instead of stopping the program; the previous handler is
    // kept to be put back at the end.
    const auto previous = UiOperation::SetViolationHandler([&](const std::string &r) { reasons.push_back(r); });
    // The hooks answer at once, so none of the cases waits for a user.
    SetMessageBoxHook([](const QString &, const QString &, unsigned) { return int(IDOK); });
    SetFileDialogHook([](bool, const FileDialogOptions &) { return QString(); });
    const struct {
        const char *what;
        std::function<void()> open;
    } cases[] = {
        {"a message box", [] { MessageBox(nullptr, QStringLiteral("?"), QStringLiteral("ZMV"), MB_OK); }},
        {"an open dialog", [] { GetOpenFileName(nullptr, {}); }},
        {"a save dialog", [] { GetSaveFileName(nullptr, {}); }},
        {"a modal dialog",
         [] {
             QDialog dialog;
             // Rejects the dialog as soon as its own event loop runs, so ShowModal returns by
             // itself.
             QTimer::singleShot(0, &dialog, &QDialog::reject);
             ShowModal(dialog);
         }},
    };
    for (const auto &c : cases) {
        reasons.clear();
        c.open();
        // Outside an operation, opening a window reports nothing.
        EXPECT_TRUE(reasons.empty()) << c.what << " outside an operation";
        {
            UiOperation::Scope operation;
            c.open();
        }
        // Inside a Scope each kind of window reports exactly one violation, naming itself in the
        // reason.
        EXPECT_EQ(reasons.size(), 1u) << c.what;
        if (!reasons.empty()) {
            EXPECT_EQ(reasons[0], std::string(c.what) + " opened while an operation runs: nobody could answer it");
        }
    }
    SetMessageBoxHook(nullptr);
    SetFileDialogHook(nullptr);
    UiOperation::SetViolationHandler(previous);
}

TEST(DialogsDeathTest, WithoutAHandlerTheBrokenContractEndsADebugProgram)
{
#ifdef QT_NO_DEBUG
    GTEST_SKIP() << "a release build checks nothing";
#endif
    // The threadsafe style runs the death statement in a newly started copy of the test program
    // instead of a plain fork of this one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // With no handler installed, the violation must end the process with a message holding the
    // reason.
    EXPECT_DEATH(
        {
            UiOperation::SetViolationHandler(nullptr);
            SetMessageBoxHook([](const QString &, const QString &, unsigned) { return int(IDOK); });
            UiOperation::Scope operation;
            MessageBox(nullptr, QStringLiteral("?"), QStringLiteral("ZMV"), MB_OK);
        },
        "a message box opened while an operation runs");
}

namespace {
// Stands in for the mail program: QDesktopServices calls its open slot by name with the URL it was
// asked to open.
class MailCatcher : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl &url) { last = url; }

public:
    QUrl last;
};
} // namespace

TEST(Dialogs, MailLinkAndClipboard)
{
    MailCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
    EXPECT_TRUE(OpenMailLink(QStringLiteral("support@example.org"), QStringLiteral("ZMV640 VT+K207.01.02 & co")));
    // Unregistered at once, so no later mailto request lands here.
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    EXPECT_EQ(catcher.last.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(catcher.last.path(), QStringLiteral("support@example.org"));
    EXPECT_EQ(QUrlQuery(catcher.last).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("ZMV640 VT+K207.01.02 & co"));

    // Controller strings and line breaks travel encoded, and come back whole.
    const QString subject = QStringLiteral(
        "ZMV640-VT+K207-IDi:0000000000 0000000000\r\n 0000000000 0000000123#1&x=2 %41");
    const QString body = QStringLiteral("Добрый день,\nконтроллер 100% & co");
    // Subject and body hold line breaks, a hash, plus signs, an ampersand followed by what looks
    // like another query item, and a ready-made percent escape.
    const QUrl url = MailLinkUrl(QStringLiteral("support@example.org"), subject, body);
    EXPECT_TRUE(url.isValid());
    EXPECT_EQ(url.path(), QStringLiteral("support@example.org"));
    const QByteArray encoded = url.toEncoded();
    // None of those may appear raw in the query, so it holds exactly the subject and body items
    // and they decode back to the text given.
    for (const char *raw : {"\r", "\n", " ", "#", "+", "&x", "%41"})
        EXPECT_FALSE(encoded.mid(encoded.indexOf('?')).contains(raw)) << raw << " in " << encoded.constData();
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), subject);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), body);
    // Without a body argument no body item is added.
    EXPECT_FALSE(MailLinkUrl(QStringLiteral("a@b"), QStringLiteral("s")).toEncoded().contains("body"));

    SetClipboardText(QStringLiteral("IMEI: 351234567890123"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("IMEI: 351234567890123"));
}

// A box whose text the user must take elsewhere lets it be selected, with
// the mouse and the keyboard, whatever the style; other boxes keep the
// style's own behaviour.
TEST(Dialogs, ABoxWithSelectableTextLetsItsTextBeSelected)
{
    const struct {
        const char *what;
        unsigned flags;
        bool selectable;
    } cases[] = {
        {.what = "selectable", .flags = MB_OK | MB_ICONWARNING | MB_SELECTABLETEXT, .selectable = true},
        {.what = "a plain warning", .flags = MB_OK | MB_ICONWARNING, .selectable = false},
    };
    const QString text = QStringLiteral("Адрес: support@example.org\nТема: <b>ZMV640</b>");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Qt::TextInteractionFlags flags, styleFlags;
        Qt::TextFormat format = Qt::AutoText;
        bool found = false;
        // Runs once the box's own modal loop is spinning, when the box exists to be inspected.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // The style's default interaction flags for message box text, the reference for a box
            // not marked selectable.
            styleFlags = Qt::TextInteractionFlags(box->style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags,
                                                                          nullptr, box));
            for (QLabel *label : box->findChildren<QLabel *>()) {
                // Only the label showing the given text counts; the box has other labels.
                if (label->text() == text) {
                    found = true;
                    flags = label->textInteractionFlags();
                    format = label->textFormat();
                }
            }
            // Escape closes an OK-only box, and MessageBox returns IDOK for it.
            QTest::keyClick(box, Qt::Key_Escape);
        });
        EXPECT_EQ(MessageBox(nullptr, text, QStringLiteral("ZMV"), c.flags), IDOK);
        ASSERT_TRUE(found);
        // Plain text in both cases, so the <b> tag is shown as written and not taken for markup.
        EXPECT_EQ(format, Qt::PlainText);
        if (c.selectable) {
            EXPECT_TRUE(flags.testFlag(Qt::TextSelectableByMouse));
            EXPECT_TRUE(flags.testFlag(Qt::TextSelectableByKeyboard));
        } else {
            EXPECT_EQ(flags, styleFlags);
        }
    }
}

#include "DesktopTest.moc"

// Copies of two sessions (two runtime directories) never reach each other:
// the request to come forward goes to the copy that holds the same lock.
TEST(SingleInstance, CopiesOfAnotherSessionAreNotAskedToComeForward)
{
    const QByteArray previous = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir sessionA, sessionB;
    ASSERT_TRUE(sessionA.isValid() && sessionB.isValid());
    // Each session directory is made private to its owner, as a runtime directory is.
    QFile::setPermissions(sessionA.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(sessionB.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString title = QStringLiteral("ZMV session test");

    qputenv("XDG_RUNTIME_DIR", sessionA.path().toUtf8());
    SingleInstance inA(title);
    int callsInA = 0;
    inA.OnSecondCopy = [&] { ++callsInA; };
    ASSERT_TRUE(inA.TryAcquire());
    // The server the copies talk through lies in the runtime directory, so copies of different
    // sessions use different servers.
    EXPECT_TRUE(inA.ServerName().startsWith(sessionA.path())) << inA.ServerName().toStdString();

    qputenv("XDG_RUNTIME_DIR", sessionB.path().toUtf8());
    SingleInstance inB(title);
    int callsInB = 0;
    inB.OnSecondCopy = [&] { ++callsInB; };
    ASSERT_TRUE(inB.TryAcquire());
    SingleInstance secondInB(title);
    // Refused in session B, so only the holder in session B may be asked.
    EXPECT_FALSE(secondInB.TryAcquire());
    for (int i = 0; i < 50 && callsInB == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(callsInB, 1);
    // More event processing gives a misrouted request time to reach the copy in session A.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(callsInA, 0);
    qputenv("XDG_RUNTIME_DIR", previous);
}

namespace {

// Sets environment variables for as long as it lives.
class EnvironmentFor {
public:
    // Keeps only the value found before the first Set of a name, so repeated Sets still restore
    // the original; an unset variable is remembered as nullopt.
    void Set(const char *name, const QByteArray &value)
    {
        if (!saved_.count(name))
            saved_[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
        qputenv(name, value);
    }
    // Restores each changed variable to its earlier value, or unsets it if it was not set.
    ~EnvironmentFor()
    {
        for (const auto &[name, value] : saved_) {
            if (value)
                qputenv(name.c_str(), *value);
            else
                qunsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<QByteArray>> saved_;
};

// lstat does not follow a symbolic link, so a link is reported as a link; on failure the mode is
// 0, which no file type test accepts.
struct stat statOf(const QString &path)
{
    struct stat st{};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        st.st_mode = 0;
    return st;
}

// A directory owned by the effective user, with no permission bits for group or others.
bool isPrivateDirectory(const QString &path)
{
    const struct stat st = statOf(path);
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// A user id that is not this process's.
uid_t anotherUser()
{
    // 12345, or 12346 when 12345 is this process's own id.
    return ::geteuid() == 12345 ? 12346 : 12345;
}

QString userName()
{
    const passwd *user = ::getpwuid(::geteuid());
    // Falls back to the numeric id when the user has no password entry.
    return user ? QString::fromLocal8Bit(user->pw_name) : QString::number(::geteuid());
}

} // namespace

// The lock lies only where nobody else can put a file. With the runtime
// directory unusable it goes to a directory of the user's own in the
// temporary directory, which must be a private directory of this user; when
// it cannot be one the program starts without the check, never kept from
// starting by a file someone else planted.
TEST(SingleInstance, TheLockLiesOnlyWhereNobodyElseCanWrite)
{
    // The user's own directory in the temporary directory: "zmv-" followed by the effective user
    // id.
    const QString own = QStringLiteral("zmv-%1").arg(::geteuid());
    const struct {
        const char *what;
        bool privateRuntime;
        std::function<bool(const QString &temporary)> make; // in the shared temporary directory
        bool asRoot = false;
        QString lockDirectory; // under the temporary directory; empty: no lock at all
    } cases[] = {
        {.what = "a private runtime directory",
         .privateRuntime = true,
         .make = [](const QString &) { return true; },
         .lockDirectory = QStringLiteral("session")},
        {.what = "a runtime directory open to others, and no usual stand-in for it",
         .privateRuntime = false,
         .make = [](const QString &) { return true; },
         .lockDirectory = own},
        {.what = "an own directory open to others",
         .privateRuntime = false,
         .make =
             [&](const QString &t) {
                 // Made writable by everyone, so it is not private and no lock may be placed
                 // there.
                 return QDir(t).mkdir(own) && ::chmod(QFile::encodeName(t + '/' + own).constData(), 0777) == 0;
             },
         .lockDirectory = QString()},
        {.what = "an own directory that is a link to a private one",
         .privateRuntime = false,
         .make =
             [&](const QString &t) {
                 // A symbolic link under the own directory's name, pointing at a private
                 // directory; lstat sees the link, so it does not count.
                 return QDir(t).mkdir(QStringLiteral("elsewhere")) &&
                        ::chmod(QFile::encodeName(t + QStringLiteral("/elsewhere")).constData(), 0700) == 0 &&
                        QFile::link(t + QStringLiteral("/elsewhere"), t + '/' + own);
             },
         .lockDirectory = QString()},
        {.what = "an own directory of another user",
         .privateRuntime = false,
         .make =
             [&](const QString &t) {
                 // Private in its mode but owned by another user; the chown needs root.
                 const QByteArray path = QFile::encodeName(t + '/' + own);
                 return ::mkdir(path.constData(), 0700) == 0 &&
                        ::chown(path.constData(), anotherUser(), anotherUser()) == 0;
             },
         .asRoot = true,
         .lockDirectory = QString()},
    };
    bool skipped = false;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Rows that need root are skipped without stopping the others, and the test is marked
        // skipped at the end.
        if (c.asRoot && ::geteuid() != 0) {
            skipped = true;
            continue;
        }
        // A temporary directory shared as /tmp is, with a session directory
        // in it.
        QTemporaryDir shared;
        ASSERT_TRUE(shared.isValid());
        const QString t = shared.path();
        // 01777 makes it writable by everyone with the sticky bit, as /tmp is.
        ASSERT_EQ(::chmod(QFile::encodeName(t).constData(), 01777), 0);
        ASSERT_TRUE(QDir(t).mkdir(QStringLiteral("session")));
        // The session directory is private (0700) or readable by others (0755), as the row says.
        ASSERT_EQ(
            ::chmod(QFile::encodeName(t + QStringLiteral("/session")).constData(), c.privateRuntime ? 0700 : 0755), 0);
        // The usual stand-in for a runtime directory, "runtime-<user>" in the
        // temporary directory, made unusable.
        zmv::test::WriteBytes(t + QStringLiteral("/runtime-") + userName(), "not a directory");
        // Builds the row's own directory, if any, before the environment points at the tree.
        ASSERT_TRUE(c.make(t));
        EnvironmentFor environment;
        // The temporary and runtime directories point into this tree until environment is
        // destroyed at the end of the iteration.
        environment.Set("TMPDIR", QFile::encodeName(t));
        environment.Set("XDG_RUNTIME_DIR", QFile::encodeName(t + QStringLiteral("/session")));

        SingleInstance instance(QStringLiteral("ZMV lock place test"));
        EXPECT_TRUE(instance.TryAcquire());
        if (c.lockDirectory.isEmpty()) {
            // When no place qualifies, acquiring still succeeds but there is no lock path.
            EXPECT_TRUE(instance.LockPath().isEmpty()) << instance.LockPath().toStdString();
        } else {
            EXPECT_EQ(QFileInfo(instance.LockPath()).path(), t + '/' + c.lockDirectory);
            EXPECT_TRUE(isPrivateDirectory(QFileInfo(instance.LockPath()).path()));
            EXPECT_TRUE(QFileInfo::exists(instance.LockPath()));
            // The lock made must take effect: a second copy is refused.
            SingleInstance second(QStringLiteral("ZMV lock place test"));
            EXPECT_FALSE(second.TryAcquire());
        }
    }
    if (skipped)
        GTEST_SKIP() << "the rows with another user's files need root";
}

// A lock file that another user made counts for nothing, even one naming a
// live copy of this program: it is taken over. The same file of this user
// keeps a second copy out.
TEST(SingleInstance, ALockOfAnotherUserNeverCounts)
{
    const struct {
        const char *what;
        bool anotherUsers;
        bool acquired;
    } cases[] = {
        {.what = "this user's lock of a live copy", .anotherUsers = false, .acquired = false},
        {.what = "another user's lock of a live copy", .anotherUsers = true, .acquired = true},
    };
    bool skipped = false;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.anotherUsers && ::geteuid() != 0) {
            skipped = true;
            continue;
        }
        QTemporaryDir session, scratch;
        ASSERT_TRUE(session.isValid() && scratch.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(session.path()).constData(), 0700), 0);
        EnvironmentFor environment;
        environment.Set("XDG_RUNTIME_DIR", QFile::encodeName(session.path()));
        SingleInstance instance(QStringLiteral("ZMV foreign lock test"));
        // The lock path lies in the private session directory set just above.
        ASSERT_TRUE(instance.LockPath().startsWith(session.path()));

        // What a running copy writes into its lock: this very process.
        QByteArray live;
        {
            // A QLockFile held by this process writes this process's id, so the copy below names a
            // live process.
            QLockFile model(scratch.filePath(QStringLiteral("model.lock")));
            ASSERT_TRUE(model.tryLock(0));
            // Read while the lock is still held; the QLockFile removes its file when it is
            // destroyed at the end of the block.
            live = zmv::test::ReadBytes(scratch.filePath(QStringLiteral("model.lock")));
        }
        ASSERT_FALSE(live.isEmpty());
        // The same contents put at the instance's lock path, as a running copy would have left
        // them.
        zmv::test::WriteBytes(instance.LockPath(), live);
        // Handing the file to another user needs root.
        if (c.anotherUsers)
            ASSERT_EQ(::chown(QFile::encodeName(instance.LockPath()).constData(), anotherUser(), anotherUser()), 0);

        // This user's lock of a live copy keeps the instance out; another user's is ignored and
        // taken over.
        EXPECT_EQ(instance.TryAcquire(), c.acquired);
        if (c.acquired) {
            // After the takeover the lock file belongs to this user.
            EXPECT_EQ(statOf(instance.LockPath()).st_uid, ::geteuid());
            SingleInstance second(QStringLiteral("ZMV foreign lock test"));
            EXPECT_FALSE(second.TryAcquire());
        }
    }
    if (skipped)
        GTEST_SKIP() << "the row with another user's lock needs root";
}
