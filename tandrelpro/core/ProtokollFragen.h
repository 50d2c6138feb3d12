#pragma once

#include "UserInteraction.h"

class SyncProtokoll;

// The question interface of a run without anybody watching: every message goes into the log
// (errors and warnings count as failures) and nothing waits for an answer. A question gets
// its most cautious answer (No, Cancel or Abort when offered), inputs and file choices none.
class ProtokollFragen : public platform::UserInteraction
{
public:
    explicit ProtokollFragen(SyncProtokoll &protokoll) : m_protokoll(protokoll) {}

    platform::Button message(const QString &text, platform::MessageKind kind, platform::Buttons buttons,
                             const QString &title = QString()) override;
    std::optional<QString> inputText(const QString &title, const QString &prompt, const QString &preset = QString(),
                                     bool password = false) override;
    std::optional<QString> chooseFolder(const QString &title, const QString &startFolder) override;
    std::optional<QString> chooseOpenFile(const QString &title, const QString &startFolder,
                                          const QString &filter = QString()) override;
    std::optional<QString> chooseSaveFile(const QString &title, const QString &startPath,
                                          const QString &filter = QString()) override;

private:
    SyncProtokoll &m_protokoll;
};
