// Keys and clicks on the page tree and the pages that arrive while an
// operation runs are dropped: no page switches and no value changes after it.

#include "WindowFixture.h"

#include "platform/Thread.h"
#include "tests/support/WindowSystemInput.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QStyleHints>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <chrono>
#include <functional>
#include <ostream>
#include <thread>

using namespace zmv;
using namespace zmv::configurator;
using namespace zmv::configurator::test;
using zmv::test::QueueClick;
using zmv::test::QueueKey;
using zmv::test::RunEventLoopFor;

namespace {

// A worker that hands one call to the user-interface thread, then works on
// for a while or ends at once.
class Worker : public TThread {
public:
    Worker(std::function<void()> handOver, int msAfter)
        : TThread(true), handOver_(std::move(handOver)), msAfter_(msAfter)
    {}
    ~Worker() override { WaitFor(); }

protected:
    void Execute() override
    {
        Synchronize(handOver_);
        std::this_thread::sleep_for(std::chrono::milliseconds(msAfter_));
    }

private:
    std::function<void()> handOver_;
    int msAfter_;
};

struct PageState {
    int page;
    bool acknowledged;
    QString balanceRequest;
    bool operator==(const PageState &) const = default;
};

void PrintTo(const PageState &s, std::ostream *out)
{
    *out << "page " << s.page << ", acknowledgement " << s.acknowledged << ", balance request \""
         << s.balanceRequest.toStdString() << '"';
}

PageState stateOf(TForm1 &f)
{
    return {f.TreePage(), f.Panel1->CheckBoxACK->isChecked(), f.Panel1->MaskEditBalansReqCMD->text()};
}

} // namespace

TEST_F(WindowFixture, TreeAndPageInputDuringAnOperationIsDropped)
{
    TForm1 &f = Start();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // Every click a click of its own, never the second of a double click.
    QStyleHints *hints = QGuiApplication::styleHints();
    const int doubleClickInterval = hints->mouseDoubleClickInterval();
    hints->setMouseDoubleClickInterval(0);

    const struct {
        const char *what;
        std::function<void(TForm1 &)> input;
    } cases[] = {
        {.what = "an arrow key in the tree",
         .input =
             [](TForm1 &f) {
                 f.TreeView1->setFocus();
                 QueueKey(&f, Qt::Key_Down);
             }},
        {.what = "a click on another node",
         .input =
             [](TForm1 &f) { QueueClick(f.TreeView1->viewport(), f.TreeView1->visualItemRect(f.Node(0)).center()); }},
        {.what = "a click on a check box of the page", .input = [](TForm1 &f) { QueueClick(f.Panel1->CheckBoxACK); }},
        {.what = "a digit typed into an edit of the page",
         .input =
             [](TForm1 &f) {
                 f.Panel1->MaskEditBalansReqCMD->setFocus();
                 f.Panel1->MaskEditBalansReqCMD->end(false);
                 QueueKey(&f, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
             }},
    };
    for (const auto &c : cases) {
        const struct {
            const char *when;
            int msAfterInput; // the worker's work after it handed the input over
            bool afterTheWait;
        } moments[] = {
            {.when = "handed over while the worker works on", .msAfterInput = 30},
            {.when = "handed over as the worker's last call", .msAfterInput = 0},
            {.when = "queued after the last wait of the operation", .afterTheWait = true},
        };
        for (const auto &m : moments) {
            f.SelectPage(1);
            RunEventLoopFor(10);
            const PageState before = stateOf(f);
            {
                UiOperation::Scope operation;
                Worker worker([&] { m.afterTheWait ? void() : c.input(f); }, m.msAfterInput);
                worker.Resume();
                worker.WaitFor();
                if (m.afterTheWait)
                    c.input(f);
            }
            RunEventLoopFor(50); // whatever was held back would arrive now
            EXPECT_EQ(stateOf(f), before) << c.what << ", " << m.when;

            // The same input outside an operation does what it says.
            c.input(f);
            RunEventLoopFor(50);
            EXPECT_NE(stateOf(f), before) << c.what << ", outside an operation";
        }
    }
    hints->setMouseDoubleClickInterval(doubleClickInterval);
}
