// The emulator's log tells the link's retry of a frame (its reply never came
// whole, or came after the host may have given up) from a frame the host
// sent twice.

#include "link/LinkFrame.h"
#include "tests/link/LinkFixture.h"

#include <optional>

using namespace zmv;
using namespace zmv::link;
using namespace zmv::test;
using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

namespace {

Bytes commandFrame(std::uint8_t command, Bytes payload)
{
    Bytes frame(payload.size() + kFrameOverhead);
    BuildCommandFrame(frame.data(), command, payload.data(), static_cast<int>(payload.size()));
    return frame;
}

} // namespace

TEST(RetryLog, ARepeatIsARetryOnlyAfterAMissingOrLateReply)
{
    // The configuration program's port: a 6-byte status reply may take
    // 6 * 3 + 100 = 118 ms; from a quarter of that on it is late.
    const TComTimeouts host{500, 3, 100, 4, 200};
    const Bytes restart = commandFrame(cmdRestart, {0});
    const auto wrote = ReceivedFrame::Clock::time_point{} + 1h;
    const struct {
        const char *what;
        std::optional<std::chrono::milliseconds> replyAfter; // none: no whole reply
        Bytes again;
        bool retry;
    } cases[] = {
        {.what = "no reply", .replyAfter = {}, .again = restart, .retry = true},
        {.what = "a late reply", .replyAfter = 30ms, .again = restart, .retry = true},
        {.what = "a timely reply", .replyAfter = 29ms, .again = restart, .retry = false},
        {.what = "a prompt reply", .replyAfter = 1ms, .again = restart, .retry = false},
        {.what = "another frame after no reply",
         .replyAfter = {},
         .again = commandFrame(cmdApplyConfig, {0}),
         .retry = false},
    };
    for (const auto &c : cases) {
        ReceivedFrame first{.bytes = restart, .hostWroteAfter = wrote, .replied = {}, .replySize = kStatusReplySize};
        if (c.replyAfter)
            first.replied = wrote + *c.replyAfter;
        const ReceivedFrame again{.bytes = c.again, .hostWroteAfter = wrote + 200ms, .replied = {}, .replySize = 6};
        EXPECT_EQ(ControllerEmulator::IsRetry(first, again, host), c.retry) << c.what;
    }
}

TEST_F(LinkTest, AReplyLaterThanTheTimeOutIsRetriedAndTheLogSaysSo)
{
    // The restart's reply may take 118 ms; this one comes after 300 ms,
    // while the link waits for its second or third attempt.
    device.Inject({.kind = Fault::Delay, .times = 1, .value = 300});
    std::uint8_t zero = 0;
    single(rmRestart, &zero, 1);
    EXPECT_GE(device.Frames().size(), 2u);
    EXPECT_EQ(device.Requests(port.Timeouts), std::vector<Bytes>{commandFrame(cmdRestart, {0})});
}

TEST_F(LinkTest, AFrameSentTwiceAfterTimelyRepliesIsTwoRequests)
{
    // A host that sends the restart twice on purpose. Its read time-out is
    // long, so that no reply on a busy machine comes late enough to excuse
    // the second frame as a retry.
    port.Timeouts = {0, 0, 4000, 0, 0};
    port.Open();
    const Bytes restart = commandFrame(cmdRestart, {0});
    for (int i = 0; i < 2; ++i) {
        port.Write(restart.data(), static_cast<int>(restart.size()));
        Bytes reply(kStatusReplySize);
        ASSERT_EQ(port.Read(reply.data(), kStatusReplySize), kStatusReplySize);
    }
    port.Close();
    EXPECT_EQ(device.Requests(port.Timeouts), (std::vector<Bytes>{restart, restart}));
}
