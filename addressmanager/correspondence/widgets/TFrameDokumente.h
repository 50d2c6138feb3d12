#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The document list of page 12: the files and sub-folders of the current document folder, its
// title ("Auftrag: " + number in an order folder) and the order button. Letters, mail merge and
// order folders show their results here.
class TFrameDokumente : public QWidget
{
    Q_OBJECT
public:
    explicit TFrameDokumente(QWidget *parent = nullptr);

    // Makes the folder the current document folder and, with `auflisten` (page 12 shown), lists
    // it (DocumenteScannen).
    void DocumenteScannen(const QString &ordner, bool auflisten = true);
    QString aktuellerOrdner() const { return m_ordner; }
    // The selected files (paths); folders are left out.
    QStringList markierteDateien() const;

    // The title of a folder that is no order folder (the page's title bar text).
    void setSeitentitel(const QString &titel);

    QTreeWidget *liste() const { return m_liste; }
    QPushButton *auftragsKnopf() const { return m_auftrag; }
    QLabel *titel() const { return m_titel; }

signals:
    void auftragGeklickt();
    // The context menu is about to show: the owner adds its commands (templates, send-to,
    // e-mail with attachments).
    void menueOeffnet(QMenu *menue);
    // The person folder button: back to the address's own folder.
    void personenordnerGewuenscht();

private:
    void eintragGeoeffnet(QTreeWidgetItem *eintrag);
    void kontextmenue(const QPoint &wo);
    void titelAktualisieren();

    QString m_ordner;
    QString m_seitentitel;
    QLabel *m_titel = nullptr;
    QLabel *m_pfad = nullptr;
    QPushButton *m_auftrag = nullptr;
    QTreeWidget *m_liste = nullptr;
};
