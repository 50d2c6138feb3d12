#pragma once

#include "Adressat.h"

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QToolButton;

// The function tool bar of the main window and the current addressee it works on: e-mail,
// web page, web service, telephone with hang-up and device, letters, the letter switches
// "Unpersönlich" and "persönlich zu Händen", the address block and the salutation of the
// shown page. (The switch "Seite" / "Fest" above it belongs to the right-hand panel.)
class Funktionsleiste : public QWidget
{
    Q_OBJECT
public:
    explicit Funktionsleiste(QWidget *parent = nullptr);

    bool zuHaenden() const;
    bool unpersoenlich() const;
    // Sets both letter switches without reporting a change.
    void setBriefschalter(bool unpersoenlich, bool zuHaenden);

    // The services of the web-service menu and the one shown on the button.
    void setWebdienste(const QStringList &namen, const QString &gezeigt);
    QString webdienst() const;
    // The service shown on the button.
    void setWebdienst(const QString &name);
    void setGeraete(const QStringList &geraete, const QString &aktuell);

    // Shows the addressee; `waehlbar`: a number and a dial program are there.
    void anzeigen(const Adressat &adressat, bool waehlbar, bool auflegbar);
    // A number armed by a telephone field's button, shown on the dial button; empty disarms.
    void setAnwahlnummer(const QString &nummer, bool waehlbar);
    void setAuflegbar(bool auflegbar);

    QPlainTextEdit *memoAdresse() const { return m_memo; }
    QLineEdit *anredeEdit() const { return m_anredeEdit; }

signals:
    void emailGeklickt();
    void internetGeklickt();
    void webdienstGewaehlt(const QString &name);
    void telefonGeklickt();
    void auflegenGeklickt();
    void geraetGewaehlt(const QString &geraet);
    // "Unpersönlich" or "persönlich zu Händen" changed.
    void briefschalterGeaendert();
    // The letters button's menu is about to open: fill it with the templates.
    void briefmenueOeffnen(QMenu *menue);

private:
    QToolButton *knopf(const char *name, const QString &text, const QString &hinweis);

    QToolButton *m_email = nullptr;
    QToolButton *m_web = nullptr;
    QToolButton *m_webdienst = nullptr;
    QMenu *m_webdienstMenue = nullptr;
    QToolButton *m_telefon = nullptr;
    QToolButton *m_auflegen = nullptr;
    QToolButton *m_briefe = nullptr;
    QComboBox *m_geraet = nullptr;
    QCheckBox *m_unpersoenlich = nullptr;
    QCheckBox *m_zuHaenden = nullptr;
    QPlainTextEdit *m_memo = nullptr;
    QLabel *m_anrede = nullptr;
    QLineEdit *m_anredeEdit = nullptr;
    QString m_telefonnummer;
};
