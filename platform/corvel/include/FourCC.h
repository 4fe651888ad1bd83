#pragma once

#include <QMetaType>
#include <QString>
#include <cstddef>

// A four-character code naming a codec or a pixel format. The characters are packed with the
// first one in the lowest byte. The text "0" and the empty text stand for "no code" (value 0),
// which the recording code reads as "no codec requested".
class FourCC
{
public:
    constexpr FourCC() = default;
    constexpr explicit FourCC(quint32 value) : m_value(value) {}
    // Exactly four characters give their code; "0", "" and any other length give no code.
    constexpr explicit FourCC(const char* text) : m_value(pack(text, length(text))) {}
    constexpr FourCC(const char* text, std::size_t textLength) : m_value(pack(text, textLength)) {}

    // Same rule as the text constructor; characters outside Latin-1 give no code.
    static FourCC fromString(const QString& text)
    {
        if (text.size() != 4)
            return FourCC();
        const QByteArray latin1 = text.toLatin1();
        if (QString::fromLatin1(latin1) != text)
            return FourCC();
        return FourCC(latin1.constData(), 4);
    }

    constexpr quint32 value() const { return m_value; }
    constexpr bool isNull() const { return m_value == 0; }

    // "0" for no code, else the four characters.
    QString toString() const
    {
        if (m_value == 0)
            return QStringLiteral("0");
        QString text;
        for (int shift = 0; shift < 32; shift += 8)
            text += QChar(static_cast<ushort>((m_value >> shift) & 0xFFu));
        return text;
    }

    constexpr bool operator==(const FourCC& other) const { return m_value == other.m_value; }
    constexpr bool operator!=(const FourCC& other) const { return m_value != other.m_value; }

    static const FourCC None;
    static const FourCC RGB2; // 8-bit colour, three channels
    static const FourCC RGBA; // 8-bit colour with alpha, four channels
    static const FourCC MONO; // one channel

private:
    static constexpr std::size_t length(const char* text)
    {
        std::size_t count = 0;
        while (text && text[count] != '\0')
            ++count;
        return count;
    }

    static constexpr quint32 pack(const char* text, std::size_t textLength)
    {
        if (!text || textLength != 4)
            return 0;
        return quint32(quint8(text[0])) | (quint32(quint8(text[1])) << 8) | (quint32(quint8(text[2])) << 16)
            | (quint32(quint8(text[3])) << 24);
    }

    quint32 m_value = 0;
};

inline constexpr FourCC FourCC::None{};
inline constexpr FourCC FourCC::RGB2{"RGB2"};
inline constexpr FourCC FourCC::RGBA{"RGBA"};
inline constexpr FourCC FourCC::MONO{"MONO"};

// "RGB2"_4cc; "0"_4cc is no code.
constexpr FourCC operator""_4cc(const char* text, std::size_t textLength)
{
    return FourCC(text, textLength);
}

Q_DECLARE_METATYPE(FourCC)
