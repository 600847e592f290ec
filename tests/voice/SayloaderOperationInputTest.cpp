// Clicks and keys that arrive while a device operation runs are dropped:
// none of them runs an action once the actions are back.

#include "link/LinkFrame.h"
#include "platform/Dialogs.h"
#include "platform/Thread.h"
#include "tests/emulator/ControllerEmulator.h"
#include "tests/support/FileTestSupport.h"
#include "tests/support/WindowSystemInput.h"
#include "tests/voice/WavBuilder.h"
#include "voice/MainForm.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace zmv;
using namespace zmv::test;
using zmv::voice::TForm1;

namespace {

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    // Paint events seen while the filter is installed. The filter returns false, so each paint
    // still reaches the widget.
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Sets up a window of its own: exposed, on the emulator, with event 0 filled before each test.
// `boxes` counts message boxes and `answer` is returned to each.
class SayloaderInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousDir_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir_.path()));
        SetMessageBoxHook([this](const QString &, const QString &, unsigned) {
            ++boxes;
            return answer;
        });
        SetFileDialogHook([this](bool, const FileDialogOptions &) { return chosenFile; });
        form = std::make_unique<TForm1>();
        form->FormCreate();
        form->ComPort1.Port = device.PortName();
        form->show();
        // Input queued through the window system needs a window that can receive it, so the test
        // waits until it is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));

        const Bytes wav = standardWav(speech(4000, 3));
        chosenFile = dir_.filePath(QStringLiteral("a.wav"));
        WriteBytes(chosenFile, QByteArray(reinterpret_cast<const char *>(wav.data()), qsizetype(wav.size())));
        // Imports into event 0, the list's current entry, so each case starts with a 4000-sample
        // slot that must survive.
        form->BitBtn1Click();
        ASSERT_EQ(form->Bank.Slot(0).Count, 4000u);
    }

    void TearDown() override
    {
        form.reset();
        SetMessageBoxHook(nullptr);
        SetFileDialogHook(nullptr);
        QDir::setCurrent(previousDir_);
    }

    QTemporaryDir dir_;
    QString previousDir_;
    ControllerEmulator device;
    std::unique_ptr<TForm1> form;
    QString chosenFile;
    int boxes = 0;
    int answer = IDOK;
};

} // namespace

TEST_F(SayloaderInputTest, InputDuringAnOperationRunsNothingAfterIt)
{
    const struct {
        const char *what;
        void (TForm1::*operation)();
        std::function<void(TForm1 &)> input;
        const char *outcome;
    } cases[] = {
        {.what = "clicks on \"Очистить память\" and \"Считать\" during programming",
         .operation = &TForm1::ProgrammExecute,
         .input =
             [](TForm1 &f) {
                 QueueClick(f.SpeedButton7);
                 QueueClick(f.SpeedButton8);
             },
         .outcome = "Программирование завершено успешно"},
        {.what = "clicks on \"Считать\" and \"Удалить\" during a compare",
         .operation = &TForm1::CompareConfExecute,
         .input =
             [](TForm1 &f) {
                 QueueClick(f.SpeedButton8);
                 QueueClick(f.BitBtn2);
             },
         .outcome = "Данные в памяти контроллера аналогичны текущим"},
    };
    for (const auto &c : cases) {
        // Every case runs on the same window. The emulator's log is cleared so that its request
        // counts are per case.
        device.ClearLog();
        // Zero first: valueChanged fires only on a change, and the bar may still stand at the
        // previous operation's end value.
        form->ProgressBar2->setValue(0);
        bool queued = false;
        const auto connection = QObject::connect(form->ProgressBar2, &QProgressBar::valueChanged, form.get(), [&] {
            // Queues the input once, on the first progress step seen while the operation runs, so
            // that it arrives during the operation's wait.
            if (!queued && UiOperation::Running()) {
                queued = true;
                c.input(*form);
            }
        });
        PaintCounter progressPaints;
        form->ProgressBar2->installEventFilter(&progressPaints);
        (form.get()->*c.operation)();
        // Disconnected before the loop runs, so later progress changes queue nothing more.
        QObject::disconnect(connection);
        // After the operation returns, 50 ms of the event loop deliver whatever input was still
        // queued.
        RunEventLoopFor(50); // whatever was held back would run now
        form->ProgressBar2->removeEventFilter(&progressPaints);

        EXPECT_TRUE(queued) << c.what;
        // Paints during the operation show that events are still handled there while the input is
        // dropped.
        EXPECT_GT(progressPaints.paints, 0) << c.what << ": the progress is shown meanwhile";
        EXPECT_EQ(form->ActionName->text(), QString::fromUtf8(c.outcome)) << c.what;
        // A single identification request in this case's log means no second operation started
        // after the first.
        EXPECT_EQ(device.RequestsWithCommand(link::cmdIdent, form->ComPort1.Timeouts), 1)
            << c.what << ": no second operation";
        EXPECT_EQ(form->Bank.Slot(0).Count, 4000u) << c.what << ": the voice set is kept";
        EXPECT_EQ(form->ComboBoxEvents->currentIndex(), 0) << c.what;
        // No message box at all: the clear-memory click never asked its question.
        EXPECT_EQ(boxes, 0) << c.what;
    }

    // The same input outside an operation does what it says, once its
    // question is answered.
    answer = IDYES;
    // The click is queued as before. 20 ms of the loop deliver it, its question is answered yes,
    // and slot 0 empties.
    QueueClick(form->SpeedButton7);
    RunEventLoopFor(20);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(form->Bank.Slot(0).Count, 0u);
}
