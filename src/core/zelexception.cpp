/*
 * Turns a code or a free text into a throwable message. Each ZELException constructor settles
 * text, code and UTF-8 form and logs the message at debug level, so building an exception logs it
 * even if it is not thrown. ZELWriteException goes through the text constructor: its code is 1,
 * and the cause stays out of what().
 */
#include "core/zelexception.h"

#include <QDebug>

Q_LOGGING_CATEGORY(lcZELException, "brelwick.exception")

namespace
{
// Index = code. Code 6 has no entry of its own.
const char *const kMessages[] = {
    "No error.",
    "General error.",
    "Disk is full.",
    "The filename contains characters that are not allowed on all platforms and cannot be copied.",
    "File already exists.",
    "It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive "
    "file system or the drive is full.",
    nullptr,
    "Unable to copy the file.",
    "The item was not found.",
    "Destination directory does not exist.",
    "Invalid pointer.",
    "Vault is write protected.",
    "Wrong key.",
    "Item is locked by another thread.",
    "Cannot write data to disk.",
    "Cannot read data from disk.",
    "Action cancelled.",
    "Vault not found.",
    "Encryption error.",
    "Access denied.",
    "File not found.",
    "The file changed while it was read.",
};
// 22 entries for codes 0 to 21; a new code needs its text at the matching index.
const int kMessageCount = int(sizeof(kMessages) / sizeof(kMessages[0]));
} // namespace

QString ZELException::messageForCode(int code)
{
    // Negative codes, 6 (a null entry) and 22 or more fall through to entry 1.
    if (code >= 0 && code < kMessageCount && kMessages[code])
        return QString::fromUtf8(kMessages[code]);
    return QString::fromUtf8(kMessages[1]);
}

// m_message is declared before m_utf8, so it is already set when the UTF-8 form is made from it.
ZELException::ZELException(int code) : m_message(messageForCode(code)), m_code(code), m_utf8(m_message.toUtf8())
{
    qCDebug(lcZELException).noquote() << "Throwing exception:" << m_message;
}

ZELException::ZELException(const QString &message) : m_message(message), m_code(1), m_utf8(message.toUtf8())
{
    qCDebug(lcZELException).noquote() << "Throwing exception:" << m_message;
}

ZELException::~ZELException() = default;

const char *ZELException::what() const noexcept
{
    return m_utf8.constData();
}

int ZELException::getErrorCode() const
{
    return m_code;
}

// The text stays the one the encryption worker recognises a failed write by.
ZELWriteException::ZELWriteException(const QString &path, const QString &cause)
    : ZELException(QStringLiteral("cannot open file for write ") + path), m_path(path), m_cause(cause)
{
}
