// A close of the voice programmer asked by the system (a signal, the end of
// the session): the voice set read and edited is written as the close
// button writes it, after a transfer under way has ended.

#include "platform/SystemClose.h"
#include "tests/support/Eventually.h"
#include "tests/support/SignalDuringOperation.h"
#include "tests/voice/SayloaderFixture.h"
#include "voice/VoiceFile.h"

#include <QFile>
#include <QtGui/private/qguiapplication_p.h>

#include <csignal>

using namespace zmv;
using namespace zmv::test;

namespace {

class SayloaderCloseTest : public SayloaderTest {
protected:
    // The voice memory image "default.vce" holds, or nothing.
    std::vector<std::uint8_t> SavedImage() const
    {
        std::vector<std::uint8_t> image(kVoiceImageSize);
        if (LoadVoiceFile(FilePath(path("default.vce")), VoiceImageSpan(image.data(), kVoiceImageSize)) != vfOk)
            return {};
        return image;
    }
};

} // namespace

TEST_F(SayloaderCloseTest, ASignalAfterAReadAndAnEditWritesTheSetAsTheCloseButtonDoes)
{
    start();
    importInto(0, wavFile("zero.wav", 6001, 1));
    form->ProgrammExecute();
    boxAnswer = IDYES; // "Очистить память"
    form->FileNew1Execute();
    form->ReadConfExecute();
    ASSERT_EQ(action(), QStringLiteral("Данные считаны"));
    ASSERT_EQ(form->Bank.Slot(0).Count, 6001u);
    importInto(5, wavFile("five.wav", 3000, 2));
    const auto expected = packedImage();
    const size_t shown = boxes.size();

    SystemCloseRequests requests(*form);
    std::raise(SIGTERM);
    ASSERT_EVENTUALLY(!form->isVisible());
    EXPECT_EQ(SavedImage(), expected);
    EXPECT_TRUE(QFile::exists(path("sld.cfg")));
    EXPECT_EQ(boxes.size(), shown);
}

TEST_F(SayloaderCloseTest, ASignalDuringATransferClosesTheWindowOnceItHasEnded)
{
    start();
    importInto(0, wavFile("zero.wav", 4000, 3));
    const auto expected = packedImage();
    SystemCloseRequests requests(*form);
    {
        SignalDuringOperation during(*form);
        form->ProgrammExecute();
        EXPECT_TRUE(during.Signalled());
        EXPECT_TRUE(during.ToldToWait());
    }
    EXPECT_EQ(device.Area(2), expected); // programmed to the end
    ASSERT_EVENTUALLY(!form->isVisible());
    EXPECT_EQ(SavedImage(), expected);
}

TEST_F(SayloaderCloseTest, TheSessionsEndWritesTheEditedSet)
{
    start();
    importInto(3, wavFile("three.wav", 2500, 4));
    const auto expected = packedImage();
    SystemCloseRequests requests(*form);
    QGuiApplicationPrivate::instance()->commitData();
    EXPECT_FALSE(form->isVisible()); // saved before the session goes on
    EXPECT_EQ(SavedImage(), expected);
}
