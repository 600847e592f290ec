#include "platform/Dialogs.h"
#include "platform/SingleInstance.h"
#include "platform/Thread.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDesktopServices>
#include <QFile>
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
#include <string>
#include <vector>
#include <unistd.h>

using namespace zmv;

TEST(SingleInstance, SecondCopyIsRefusedAndTheFirstIsAskedToComeForward)
{
    SingleInstance first(QStringLiteral("ZMV single-instance test"));
    int calls = 0;
    first.OnSecondCopy = [&] { ++calls; };
    ASSERT_TRUE(first.TryAcquire());
    SingleInstance second(QStringLiteral("ZMV single-instance test"));
    EXPECT_FALSE(second.TryAcquire());
    for (int i = 0; i < 50 && calls == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(calls, 1);
    SingleInstance other(QStringLiteral("another title"));
    EXPECT_TRUE(other.TryAcquire());
}

TEST(SingleInstance, LockOfACrashedCopyDoesNotBlockTheStart)
{
    const QString title = QStringLiteral("ZMV stale-lock test");
    SingleInstance probe(title);
    // A lock whose owner is gone: find a process id that is not running.
    pid_t dead = 4000000;
    while (kill(dead, 0) == 0 || errno != ESRCH)
        --dead;
    QFile lock(probe.LockPath());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
    lock.write(QByteArray::number(dead) + "\nConfigurator\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    EXPECT_TRUE(probe.TryAcquire());
}

TEST(Dialogs, HookAnswersInsteadOfAUser)
{
    QString seenText, seenCaption;
    unsigned seenFlags = 0;
    SetMessageBoxHook([&](const QString &text, const QString &caption, unsigned flags) {
        seenText = text;
        seenCaption = caption;
        seenFlags = flags;
        return int(IDNO);
    });
    EXPECT_EQ(MessageBox(nullptr, QStringLiteral("Сохранить?"), QStringLiteral("ZMV"), MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(seenText, QStringLiteral("Сохранить?"));
    EXPECT_EQ(seenCaption, QStringLiteral("ZMV"));
    EXPECT_EQ(seenFlags, 0x24u);
    SetMessageBoxHook(nullptr);
}

TEST(Dialogs, AWindowWaitingForTheUserInsideAnOperationBreaksTheThreadingContract)
{
    std::vector<std::string> reasons;
    const auto previous = UiOperation::SetViolationHandler([&](const std::string &r) { reasons.push_back(r); });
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
             QTimer::singleShot(0, &dialog, &QDialog::reject);
             ShowModal(dialog);
         }},
    };
    for (const auto &c : cases) {
        reasons.clear();
        c.open();
        EXPECT_TRUE(reasons.empty()) << c.what << " outside an operation";
        {
            UiOperation::Scope operation;
            c.open();
        }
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
    GTEST_FLAG_SET(death_test_style, "threadsafe");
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
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    EXPECT_EQ(catcher.last.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(catcher.last.path(), QStringLiteral("support@example.org"));
    EXPECT_EQ(QUrlQuery(catcher.last).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("ZMV640 VT+K207.01.02 & co"));

    // Controller strings and line breaks travel encoded, and come back whole.
    const QString subject = QStringLiteral("ZMV640-VT+K207-IDi:0000000000 0000000000\r\n 0000000000 0000000123#1&x=2 %41");
    const QString body = QStringLiteral("Добрый день,\nконтроллер 100% & co");
    const QUrl url = MailLinkUrl(QStringLiteral("support@example.org"), subject, body);
    EXPECT_TRUE(url.isValid());
    EXPECT_EQ(url.path(), QStringLiteral("support@example.org"));
    const QByteArray encoded = url.toEncoded();
    for (const char *raw : {"\r", "\n", " ", "#", "+", "&x", "%41"})
        EXPECT_FALSE(encoded.mid(encoded.indexOf('?')).contains(raw)) << raw << " in " << encoded.constData();
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), subject);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), body);
    EXPECT_FALSE(MailLinkUrl(QStringLiteral("a@b"), QStringLiteral("s")).toEncoded().contains("body"));

    SetClipboardText(QStringLiteral("IMEI: 351234567890123"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("IMEI: 351234567890123"));
}

#include "DesktopTest.moc"

// Copies of two sessions (two runtime directories) never reach each other:
// the request to come forward goes to the copy that holds the same lock.
TEST(SingleInstance, CopiesOfAnotherSessionAreNotAskedToComeForward)
{
    const QByteArray previous = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir sessionA, sessionB;
    ASSERT_TRUE(sessionA.isValid() && sessionB.isValid());
    QFile::setPermissions(sessionA.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(sessionB.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString title = QStringLiteral("ZMV session test");

    qputenv("XDG_RUNTIME_DIR", sessionA.path().toUtf8());
    SingleInstance inA(title);
    int callsInA = 0;
    inA.OnSecondCopy = [&] { ++callsInA; };
    ASSERT_TRUE(inA.TryAcquire());
    EXPECT_TRUE(inA.ServerName().startsWith(sessionA.path())) << inA.ServerName().toStdString();

    qputenv("XDG_RUNTIME_DIR", sessionB.path().toUtf8());
    SingleInstance inB(title);
    int callsInB = 0;
    inB.OnSecondCopy = [&] { ++callsInB; };
    ASSERT_TRUE(inB.TryAcquire());
    SingleInstance secondInB(title);
    EXPECT_FALSE(secondInB.TryAcquire());
    for (int i = 0; i < 50 && callsInB == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(callsInB, 1);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(callsInA, 0);
    qputenv("XDG_RUNTIME_DIR", previous);
}
