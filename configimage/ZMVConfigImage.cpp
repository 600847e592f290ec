/*
 * Implements the image's text fields and two shared encodings. Text from an edit is trimmed of
 * blanks, converted to Windows-1251 and written zero-padded into its fixed-width field, and is
 * read back up to the first zero byte. Sixteen check states pack into two mask words and unpack
 * with a set B bit taking precedence.
 */
#include "configimage/ZMVConfigImage.h"

#include "platform/Cp1251.h"

#include <cstring>

namespace zmv::config {

bool IsTrimmedBlank(QChar c)
{
    // Blanks and control characters, as the edits' trimming sees them.
    return c.unicode() <= 0x20;
}

QString TrimBlanks(const QString &text, TextTrim trim)
{
    if (trim == TextTrim::None)
        return text;
    // Leading skips blanks at the front only, and Both also drops them at the end: "  ab " gives
    // "ab " with Leading and "ab" with Both.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && IsTrimmedBlank(text[first]))
        ++first;
    if (trim == TextTrim::Both)
        while (last > first && IsTrimmedBlank(text[last - 1]))
            --last;
    return text.mid(first, last - first);
}

QString ZMVConfigImage::Text(int offset, int width) const
{
    check(offset, width);
    // The field's last byte ends the text even where a file or the controller
    // left it non-zero: a field holds at most width - 1 characters.
    const std::uint8_t *field = &bytes_[offset];
    const int room = width - 1;
    // Only the first width - 1 bytes are searched, so a field of width 1 always reads as an empty
    // text.
    const void *zero = std::memchr(field, 0, room);
    const int length = zero ? static_cast<int>(static_cast<const std::uint8_t *>(zero) - field) : room;
    return FromCp1251(field, length);
}

void ZMVConfigImage::SetText(int offset, int width, const QString &text, TextTrim trim)
{
    check(offset, width);
    const QByteArray bytes = ToCp1251(TrimBlanks(text, trim));
    std::uint8_t *field = &bytes_[offset];
    int n = 0;
    // Copying stops at a zero byte in the converted text or at the field width. The last byte is
    // zeroed afterwards anyway, so at most width - 1 characters remain.
    for (; n < width && n < bytes.size() && bytes[n] != 0; ++n)
        field[n] = static_cast<std::uint8_t>(bytes[n]);
    // Clearing the rest of the field leaves no characters of a longer earlier text behind.
    std::memset(field + n, 0, width - n);
    field[width - 1] = 0;
}

void StoreTriStateInputMask(ZMVConfigImage &image, int offset, const std::array<Qt::CheckState, 16> &boxes)
{
    // Checked sets the bit in both words, grayed sets it in A only, and unchecked sets it in
    // neither.
    std::uint16_t a = 0;
    std::uint16_t b = 0;
    for (int k = 0; k < 16; ++k) {
        if (boxes[k] != Qt::Unchecked)
            a |= static_cast<std::uint16_t>(1u << k);
        if (boxes[k] == Qt::Checked)
            b |= static_cast<std::uint16_t>(1u << k);
    }
    image.SetU16(offset, a);
    image.SetU16(offset + 2, b);
}

void LoadTriStateInputMask(const ZMVConfigImage &image, int offset, std::array<Qt::CheckState, 16> &boxes)
{
    const unsigned a = image.U16(offset);
    const unsigned b = image.U16(offset + 2);
    for (int k = 0; k < 16; ++k) {
        boxes[k] = Qt::Unchecked;
        // The B test runs last, so a B bit gives Checked even when its A bit is clear.
        if (a >> k & 1)
            boxes[k] = Qt::PartiallyChecked;
        if (b >> k & 1)
            boxes[k] = Qt::Checked;
    }
}

} // namespace zmv::config
