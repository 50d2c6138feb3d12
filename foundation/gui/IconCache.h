#pragma once

#include <QHash>
#include <QIcon>
#include <QList>
#include <QSet>
#include <QString>

// Icons of documents for the document list and the help tree, looked up by file type
// (QMimeDatabase + the desktop's icon theme) and cached per extension for this run.
// Index 0 is the folder, 1 the open folder, 2 a file of unknown type.
class IconCache
{
public:
    enum : int { OrdnerIcon = 0, OffenerOrdnerIcon = 1, UnbekanntIcon = 2 };
    static constexpr int MaxIcons = 200;

    // Extensions (upper case, with dot) whose files each carry their own icon, never cached.
    explicit IconCache(const QSet<QString> &nieCachen = {QStringLiteral(".EXE"),
                                                         QStringLiteral(".ICO")});

    // Empties the list and the cache and starts again with the built-in icons.
    void IconReset();
    // Called before every new listing: resets when more than MaxIcons are held.
    void IconCheck();

    int GetIconIndex(const QString &datei);
    // 0 for an existing folder, else GetIconIndex.
    int GetBeideIconIndex(const QString &pfad);
    // By the name's extension alone; the file need not exist.
    int GetIconDummy(const QString &dateiname);

    QIcon icon(int index) const;
    int anzahl() const { return int(m_icons.size()); }

    // The never-cached extensions of the address manager.
    static QSet<QString> adressverwaltungAusnahmen();

private:
    int iconFuerDatei(const QString &datei, bool nurNachName);
    int hinzufuegen(const QIcon &icon);

    QSet<QString> m_nieCachen;
    QList<QIcon> m_icons;
    QHash<QString, int> m_cache; // upper-case extension -> index
};
