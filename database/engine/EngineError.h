#pragma once

#include <QString>
#include <stdexcept>

namespace engine {

// Every engine failure; message() is the German or SQLite text shown to the user.
class EngineError : public std::runtime_error
{
public:
    explicit EngineError(const QString &message, int sqliteCode = 0, int systemErrno = 0)
        : std::runtime_error(message.toStdString()), m_message(message), m_code(sqliteCode), m_errno(systemErrno) {}
    QString message() const { return m_message; }
    // SQLite's extended result code, 0 for the engine's own errors.
    int sqliteCode() const { return m_code; }
    // The operating system's error number behind an I/O failure (ENOSPC, EFBIG, ...), or 0.
    int systemErrno() const { return m_errno; }

private:
    QString m_message;
    int m_code;
    int m_errno;
};

} // namespace engine
