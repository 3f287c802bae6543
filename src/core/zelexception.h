#pragma once

#include "core/zelerrorcode.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

#include <exception>

// "Throwing exception: ..." lines go to Qt's debug output under this category, so that a busy lock
// contention (every failed attempt throws ItemLocked) can be silenced with a logging rule.
Q_DECLARE_LOGGING_CATEGORY(lcZELException)

// The vault layer's one exception type: a code from the message table (ZELErrorCode), or a free text with
// GeneralError. Codes are shared with the encryption worker's result codes.
class ZELException : public std::exception
{
public:
    explicit ZELException(int code);
    explicit ZELException(const QString &message);
    ZELException(const ZELException &other) = default;
    ZELException &operator=(const ZELException &other) = default;
    ~ZELException() override;

    // UTF-8 form of the message; valid as long as this object lives.
    const char *what() const noexcept override;
    virtual int getErrorCode() const;

    QString message() const { return m_message; }

    // The table text of a code; codes without an entry give "General error.".
    static QString messageForCode(int code);

private:
    QString m_message;
    int m_code;
    QByteArray m_utf8;
};

// A file that could not be created or written, with the system's reason ("File name too long"): a fault
// of the place written to, never a sign that the vault's file is damaged.
class ZELWriteException : public ZELException
{
public:
    ZELWriteException(const QString &path, const QString &cause);

    QString path() const { return m_path; }
    QString cause() const { return m_cause; }

private:
    QString m_path;
    QString m_cause;
};
