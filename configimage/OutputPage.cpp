/*
 * Stores and loads one output record's names and flag bits, and lists every other part of the
 * image that drives that output. BuildOutputSources walks the scheduler rows, three single action
 * bytes, and the perimeter, input and profile reaction bytes, in that order. It adds one
 * tab-separated line per hit, naming the node from OutputSourceTexts and the reaction by name.
 * LoadOutputPage builds this list only when given source texts.
 */
#include "configimage/OutputPage.h"

#include "configimage/InputPage.h"
#include "configimage/PerimeterPage.h"
#include "configimage/ProfilePage.h"
#include "configimage/SchedulerPage.h"

namespace zmv::config {

using namespace output;

namespace {

// These index into NodeTexts; the perimeter, input and profile ones are the first of a run and are
// offset by the item's index.
constexpr int kNodeScheduler = 10;
constexpr int kNodeFirstPerimeter = 12;
constexpr int kNodeFirstInput = 17;
constexpr int kNodeFirstProfile = 43;
constexpr char16_t kTab = u'\t';

QString nodeText(const OutputSourceTexts &texts, int node)
{
    return texts.NodeTexts.value(node);
}

// Item r of the reaction names; a value without a name is shown as a number.
QString reactionName(const OutputSourceTexts &texts, unsigned r)
{
    // Both the name list and kReactionItems bound the lookup; reaction 200 with fewer names shows
    // "200".
    if (r < static_cast<unsigned>(texts.ReactionNames.size()) && r < static_cast<unsigned>(kReactionItems))
        return texts.ReactionNames[static_cast<int>(r)];
    return QString::number(r);
}

} // namespace

void StoreOutputPage(ZMVConfigImage &image, int n, OutputPageValues &v)
{
    const int r = OutputRecordAt(n);
    image.SetText(r + ReleName, input::kTextSize, v.ComboBoxReleName, TextTrim::None);
    image.SetText(r + ReleNameAct, input::kTextSize, v.ComboBoxReleNameAct, TextTrim::None);
    image.SetText(r + ReleNameDeact, input::kTextSize, v.ComboBoxReleNameDeact, TextTrim::None);
    image.SetBit(r + Flags, 5, v.CheckBoxReleEn);
    image.SetBit(r + Flags, 6, v.CheckBoxReleInversion);
    image.SetBits(r + Flags, 0, 5, ComboField(v.ComboBoxCommType, 5));
    image.SetBit(r + Flags, 7, v.CheckBoxRemoteControlEn);
}

void LoadOutputPage(ZMVConfigImage &image, int n, OutputPageValues &v, const OutputSourceTexts *sources)
{
    const int r = OutputRecordAt(n);
    // Without sources, MemoRsOutsStimulus keeps its old contents.
    if (sources)
        v.MemoRsOutsStimulus = BuildOutputSources(image, n, *sources);
    v.CheckBoxReleEn = image.Bit(r + Flags, 5);
    // As on the input page, each 17-byte text is cut to 16 characters in the image before it is
    // read.
    for (int text : {ReleName, ReleNameAct, ReleNameDeact})
        image[r + text + input::kTextSize - 1] = 0;
    v.ComboBoxReleName = image.Text(r + ReleName, input::kTextSize);
    v.ComboBoxReleNameAct = image.Text(r + ReleNameAct, input::kTextSize);
    v.ComboBoxReleNameDeact = image.Text(r + ReleNameDeact, input::kTextSize);
    v.CheckBoxReleInversion = image.Bit(r + Flags, 6);
    v.ComboBoxCommType = ComboIndex(image.Bits(r + Flags, 0, 5), kCommTypeItems);
    v.CheckBoxRemoteControlEn = image.Bit(r + Flags, 7);
}

QStringList BuildOutputSources(const ZMVConfigImage &image, int o, const OutputSourceTexts &texts)
{
    QStringList lines;
    // The output number is compared against unsigned bit fields, hence the cast.
    const unsigned out = static_cast<unsigned>(o);

    for (int j = 0; j < kSchedulerRowCount; ++j) {
        const int r = SchedulerRowAt(j);
        // A row counts only when it is enabled, has at least one day bit, has action field 3,
        // names this output in its parameter and has a nonzero reaction.
        if (image.Bit(r + scheduler::Enabled, 0) && image.Bits(r + scheduler::Days, 0, 7) != 0 &&
            image.Bits(r + scheduler::Action, 2, 6) == 3 && image.Bits(r + scheduler::Param, 0, 4) == out &&
            image[r + scheduler::Reaction] != 0) {
            // The time is printed without zero padding: 7:05 shows as "7:5".
            lines << u'[' + nodeText(texts, kNodeScheduler) + u']' + kTab + kTab +
                         reactionName(texts, image[r + scheduler::Reaction]) + kTab + QStringLiteral("В ") +
                         QString::number(image.Bits(r + scheduler::Hour, 0, 5)) + u':' +
                         QString::number(image.Bits(r + scheduler::Minute, 0, 6)) +
                         QStringLiteral(" в указанные дни недели, строка № ") + QString::number(j + 1);
        }
    }

    const QString powerNode = QStringLiteral("[Питание, температура...]");
    // Each such byte holds the output number in its low three bits and the reaction above them, so
    // a value above 7 means a nonzero reaction. E.g. 26 is output 2, reaction 3.
    const auto actionLine = [&](int offset, const QString &event) {
        const std::uint8_t action = image[offset];
        if ((action & 7u) == out && action > 7)
            lines << powerNode + kTab + kTab + reactionName(texts, action >> 3) + kTab + event;
    };
    actionLine(2850, QStringLiteral("При вскрытии корпуса"));
    // The threshold byte is read signed, so a negative limit prints with its minus sign.
    actionLine(2848, QStringLiteral("При превышении температуры выше ") + QString::number(image.Int8(2847)) + u'C');
    actionLine(2846, QStringLiteral("При падении температуры ниже ") + QString::number(image.Int8(2845)) + u'C');

    for (int p = 0; p < kPerimeterCount; ++p) {
        const int r = PerimeterRecordAt(p);
        const QString node = nodeText(texts, kNodeFirstPerimeter + p);
        const struct {
            int offset;
            const char16_t *event;
        } reactions[] = {
            {perimeter::CountdownReactions, u"При начале обратного отсчета"},
            {perimeter::ArmReactions, u"При переходе в режим ОХРАНА"},
            {perimeter::DisarmReactions, u"При переходе в режим НАБЛЮДЕНИЕ"},
        };
        for (const auto &reaction : reactions) {
            // Each perimeter reaction list has one byte per output, indexed by o; zero means no
            // reaction.
            const std::uint8_t value = image[r + reaction.offset + o];
            if (value != 0)
                lines << node + kTab + kTab + kTab + reactionName(texts, value) + kTab +
                             QString::fromUtf16(reaction.event);
        }
    }

    for (int i = 0; i < kInputCount; ++i) {
        const int r = InputRecordAt(i);
        const QString node = u'[' + nodeText(texts, kNodeFirstInput + i) + u']';
        // Inputs use the same per-output layout; the extra tab sets these lines one column further
        // in than the perimeter lines.
        const std::uint8_t active = image[r + input::ActReactions + o];
        if (active != 0)
            lines << node + kTab + kTab + kTab + kTab + reactionName(texts, active) + kTab +
                         QStringLiteral("При активизации входа ") + QString::number(i + 1);
        const std::uint8_t passive = image[r + input::PassReactions + o];
        if (passive != 0)
            lines << node + kTab + kTab + kTab + kTab + reactionName(texts, passive) + kTab +
                         QStringLiteral("При деактивизации входа ") + QString::number(i + 1);
    }

    for (int l = 0; l < kProfileCount; ++l) {
        // Profiles work the same way; a zero byte adds no line.
        const std::uint8_t value = image[ProfileRecordAt(l) + profile::ProfileReactions + o];
        if (value != 0)
            lines << u'[' + nodeText(texts, kNodeFirstProfile + l) + u']' + kTab + kTab + kTab +
                         reactionName(texts, value) + kTab + QStringLiteral("При активизации профиля ") +
                         QString::number(l + 1);
    }
    return lines;
}

} // namespace zmv::config
