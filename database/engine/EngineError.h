#pragma once

#include <QString>
#include <stdexcept>

namespace engine {

// Every engine failure; message() is the German or SQLite text shown to the user.
class EngineError : public std::runtime_error
{
public:
    explicit EngineError(const QString &message, int sqliteCode = 0)
        : std::runtime_error(message.toStdString()), m_message(message), m_code(sqliteCode) {}
    QString message() const { return m_message; }
    int sqliteCode() const { return m_code; }

private:
    QString m_message;
    int m_code;
};

} // namespace engine
