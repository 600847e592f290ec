// A close asked by the system (a signal, the end of the session) after and
// during device operations: what was read and edited is written as the
// close button writes it.

#include "configimage/ConfigFile.h"
#include "configimage/PageCodecs.h"
#include "platform/SystemClose.h"
#include "tests/operations/DeviceFixture.h"
#include "tests/support/SignalDuringOperation.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

#include <csignal>
#include <cstring>

using namespace zmv;
using namespace zmv::configurator;
using namespace zmv::configurator::test;
using zmv::test::Fault;

namespace {

class SystemCloseTest : public DeviceFixture {
protected:
    // Area 1 of the controller: the window's own with a byte of its own.
    std::vector<std::uint8_t> ControllerArea()
    {
        auto area = mainArea(form->ZMVConfigImage);
        area[2000] ^= 0x5A;
        return area;
    }

    // Area 1 as "default.cnt" holds it, or nothing.
    std::vector<std::uint8_t> SavedArea() const
    {
        config::ZMVConfigImage saved{};
        if (config::LoadConfigFile(saved, Path(QStringLiteral("default.cnt"))) != config::cfOk)
            return {};
        return mainArea(saved);
    }
};

} // namespace

TEST_F(SystemCloseTest, ASignalAfterAReadAndAnEditWritesBothAsTheCloseButtonDoes)
{
    TForm1 &f = StartOnDevice();
    SystemCloseRequests requests(f);
    auto expected = ControllerArea();
    device.SetArea(1, expected);
    Press(Qt::Key_F6);
    ASSERT_EQ(ActionName()->text(), QStringLiteral("Данные считаны"));
    // An edit still in its control: the close stores the page shown.
    f.SelectPage(config::page::General);
    f.Panel1->EditModBusAddress->setText(QStringLiteral("35"));

    std::raise(SIGTERM);
    ASSERT_EVENTUALLY(!f.isVisible());
    expected[14] = 35;
    std::memset(expected.data() + config::kSysPassword, 0, config::kSysPasswordSize); // never in a file
    EXPECT_EQ(SavedArea(), expected);
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("ZMVConfig.cfg"))));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SystemCloseTest, ASignalDuringAReadClosesTheWindowOnceTheReadHasEnded)
{
    TForm1 &f = StartOnDevice();
    SystemCloseRequests requests(f);
    const auto controller = ControllerArea();
    device.SetArea(1, controller);
    device.Inject({.kind = Fault::Delay, .command = link::cmdReadArea1, .value = 20});
    {
        zmv::test::SignalDuringOperation during(f);
        Press(Qt::Key_F6);
        EXPECT_TRUE(during.Signalled());
        EXPECT_TRUE(during.ToldToWait());
    }
    EXPECT_EQ(mainArea(f.ZMVConfigImage), controller); // the read ran to its end
    ASSERT_EVENTUALLY(!f.isVisible());
    EXPECT_EQ(SavedArea(), controller);
}

TEST_F(SystemCloseTest, TheQuestionInFrontGetsItsNoAndTheWindowCloses)
{
    TForm1 &f = StartOnDevice();
    SystemCloseRequests requests(f);
    const auto before = mainArea(f.ZMVConfigImage);
    f.SelectPage(config::page::General);
    f.Panel1->EditModBusAddress->setText(QStringLiteral("35"));
    // A real box: nobody answers it but the close.
    SetMessageBoxHook({});
    QTimer whenAsked;
    QObject::connect(&whenAsked, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget()) {
            whenAsked.stop();
            std::raise(SIGTERM);
        }
    });
    whenAsked.start(5);
    f.FileNew1->trigger(); // "Установить стандартную конфигурацию": yes or no?

    ASSERT_EVENTUALLY(!f.isVisible());
    auto expected = before; // not the standard configuration
    expected[14] = 35;
    EXPECT_EQ(SavedArea(), expected);
}
