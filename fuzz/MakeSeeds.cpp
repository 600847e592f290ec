// Writes the seed corpora of the file and frame fuzzers (see "Fuzzing" in
// README.md) with the programs' own writers and frame builders:
// fuzz_seeds DIR makes DIR/cnt, DIR/settings, DIR/sld, DIR/lng, DIR/vcelng
// and DIR/frame. fuzz/corpus/ holds what it wrote.

#include "configimage/ConfigFile.h"
#include "configimage/Configuration.h"
#include "configimage/ProgramSettings.h"
#include "configurator/LanguageFile.h"
#include "configurator/Texts.h"
#include "link/LinkFrame.h"
#include "link/LinkMessages.h"
#include "tests/support/TextFileBytes.h"
#include "voice/VoiceLanguageFile.h"
#include "voice/VoiceSettingsFile.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstring>
#include <vector>

using namespace zmv;

namespace {

// Truncates and writes the file. It is true only when the open succeeds and the whole array is
// written, so a short write also counts as failure and prints the path to stderr.
bool put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// Gives count lines: the signature, then the prefix with its index. For example, count 3 and
// prefix "L" give the signature, "L1" and "L2", so no two lines after the first are alike.
QStringList numberedLines(const QString &signature, int count, const char *prefix)
{
    QStringList lines{signature};
    for (int i = 1; i < count; ++i)
        lines << QLatin1String(prefix) + QString::number(i);
    return lines;
}

// The tables and single texts of the configuration program where its
// language file has them; the other lines empty.
QStringList builtInLanguageLines()
{
    const configurator::FormTexts t = configurator::BuiltInFormTexts();
    // QStringList(n) holds n empty strings, so every line index below kLanguageLineCount can be
    // assigned, and lines no table fills stay empty.
    QStringList lines(configurator::kLanguageLineCount);
    lines[0] = configurator::LanguageSignature();
    // Copies entries 0..count-1 of a table to lines first..first+count-1, so entries must hold at
    // least count texts.
    auto table = [&lines](int first, const QStringList &entries, int count) {
        for (int i = 0; i < count; ++i)
            lines[first + i] = entries[i];
    };
    table(88, t.OutputNames, 7);
    table(95, t.ReactionNames, 17);
    table(215, t.ActionNames, 18);
    table(255, t.LedFunctionNames, 7);
    lines[346] = t.ReleEnabledCaptions[0];
    table(384, t.GsmStateMessages, 12);
    table(397, t.LinkMessages, 16);
    lines[273] = t.KeyExistsPrefix;
    lines[274] = t.KeyExistsSuffix;
    lines[275] = t.KeyTableFullText;
    lines[357] = t.ScenarioGridTitle;
    lines[378] = t.ComPortCaption;
    lines[381] = t.AboutCaption;
    return lines;
}

QByteArray frame(const std::vector<std::uint8_t> &head, const std::uint8_t *reply, int size)
{
    QByteArray bytes(reinterpret_cast<const char *>(head.data()), static_cast<qsizetype>(head.size()));
    bytes.append(reinterpret_cast<const char *>(reply), size);
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (const char *sub : {"cnt", "settings", "sld", "lng", "vcelng", "frame"}) {
        if (!root.mkpath(QLatin1String(sub))) {
            std::fprintf(stderr, "cannot create %s/%s\n", argv[1], sub);
            return 1;
        }
    }
    auto at = [&root](const char *path) { return root.filePath(QLatin1String(path)); };
    // The write comes before "&& ok", so every later seed is still written after one fails; with
    // the operands swapped, the first failure would skip the rest.
    bool ok = true;

    config::ZMVConfigImage image;
    config::BuildFactoryImage(image);
    ok = config::SaveConfigFile(image, at("cnt/factory.cnt")) == config::cfOk && ok;
    // SaveConfigFile puts the version text the block holds into the header, so this seed's header
    // names "01.03" and the reader refuses it as cfWrongVersion.
    std::memcpy(image.data() + config::kVersionTextOffset, "01.03", 5);
    ok = config::SaveConfigFile(image, at("cnt/newer.cnt")) == config::cfOk && ok;

    ok = config::SaveProgramSettings(at("settings/com7.cfg"), "COM7") == 0 && ok;
    ok = config::SaveProgramSettings(at("settings/usb.cfg"), "/dev/ttyUSB0") == 0 && ok;
    ok = config::SaveProgramSettings(at("settings/pts.cfg"), "pts/3") == 0 && ok;

    ok = voice::SaveVoiceSettings(at("sld/com5.cfg"), "COM5") == 0 && ok;
    ok = voice::SaveVoiceSettings(at("sld/usb.cfg"), "ttyUSB0") == 0 && ok;

    ok = put(at("lng/numbered-crlf.txt"), zmv::test::TextFileBytes(numberedLines(configurator::LanguageSignature(),
                                                                                 configurator::kLanguageLineCount, "L"),
                                                                   "\r\n")) &&
         ok;
    ok = put(at("lng/built-in-lf.txt"), zmv::test::TextFileBytes(builtInLanguageLines(), "\n")) && ok;

    QStringList voiceLines = numberedLines(voice::VoiceLanguageSignature(), voice::kVoiceLanguageLineCount, "V");
    ok = put(at("vcelng/numbered-crlf.txt"), zmv::test::TextFileBytes(voiceLines, "\r\n")) && ok;
    const QStringList messages = link::DefaultLinkMessages();
    for (int i = 0; i < messages.size(); ++i)
        voiceLines[35 + i] = messages[i];
    ok = put(at("vcelng/messages-cr.txt"), zmv::test::TextFileBytes(voiceLines, "\r")) && ok;

    // Each reply kind answering its call correctly: 8 bytes of call (kind,
    // command, address, length), then the reply.
    std::uint8_t reply[link::kFrameBufferSize];
    std::uint8_t data[link::kBlockSize];
    for (int i = 0; i < link::kBlockSize; ++i)
        data[i] = static_cast<std::uint8_t>(i * 13 + 1);
    // Head bytes are the kind, the command, a four-byte address and a two-byte length, low byte
    // first. For example, 5120 (0x1400) is 00 14 00 00 and 256 is 00 01. A command frame with 88
    // data bytes has the layout of a read reply of length 88.
    int size = link::BuildCommandFrame(reply, link::cmdIdent, data, 88);
    ok = put(at("frame/ident.bin"), frame({0, link::cmdIdent, 0, 0, 0, 0, 88, 0}, reply, size)) && ok;
    const char *statusNames[] = {"frame/login-done.bin", "frame/login-flash-error.bin", "frame/login-refused.bin"};
    // The one-byte payload sits at the status reply's byte 4, so statuses 0, 1 and 2 give the
    // done, flash-error and password-required verdicts.
    for (std::uint8_t status = 0; status < 3; ++status) {
        size = link::BuildCommandFrame(reply, link::cmdLogin, &status, 1);
        ok = put(at(statusNames[status]), frame({1, link::cmdLogin, 0, 0, 0, 0, 0, 0}, reply, size)) && ok;
    }
    // A block read request for address 0 and count 256 echoes them where a block write reply does,
    // with status byte 0.
    size = link::BuildBlockRead(reply, link::cmdWriteArea1, 0, 256); // the layout of a block write reply
    ok = put(at("frame/block-written.bin"), frame({2, link::cmdWriteArea1, 0, 0, 0, 0, 0, 1}, reply, size)) && ok;
    // A block write request carrying 172 bytes for address 5120 has the layout of a block read
    // reply of that address and count.
    size = link::BuildBlockWrite(reply, link::cmdReadArea1, 5120, data, 172); // that of a block read reply
    ok = put(at("frame/block-read.bin"), frame({3, link::cmdReadArea1, 0, 0x14, 0, 0, 172, 0}, reply, size)) && ok;

    return ok ? 0 : 1;
}
