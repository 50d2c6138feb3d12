#pragma once

#include <QStyledItemDelegate>
#include <QTableWidget>

// The two grids of the appointment page: three columns (time or stamp, text, status), no
// headers, a line under each row. The day sheet colours the working band and full hours;
// the to-do grid stripes its rows.
class TerminGitter : public QTableWidget
{
    Q_OBJECT
public:
    enum class Art { Tagesblatt, ToDo };
    TerminGitter(Art art, QWidget *parent = nullptr);

    Art art() const { return m_art; }
    QString zelle(int zeile, int spalte) const;
    void setZelle(int zeile, int spalte, const QString &text);
    // Rows of three texts; the grid gets exactly these rows.
    void zeilenSetzen(const QList<QStringList> &zeilen);
    bool erledigt(int zeile) const { return zelle(zeile, 2).trimmed() == QLatin1String("1"); }
    int standardZeilenhoehe() const;
    // The first fully visible row.
    int obersteZeile() const;
    void obersteZeileSetzen(int zeile);
    // Time (or stamp) column as wide as a bold "00:00", status 25 pixels, the text the rest.
    void spaltenAnpassen();

signals:
    void doppelklick(int zeile, int spalte);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Art m_art;
};

// Drawing of the day sheet (more than 23 rows: working band and hours) and the to-do grid.
class TerminZeichner : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit TerminZeichner(TerminGitter *gitter);
    // Start of the working day as a decimal hour (the band lasts nine hours).
    double arbeitsbeginn = 8.0;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The background of a day-sheet row (rowCount > 23), for tests and drawing.
    static QColor tagesblattFarbe(int zeile, int zeilen, const QString &zeit, double arbeitsbeginn);
    static bool imArbeitsband(int zeile, int zeilen, double arbeitsbeginn);

private:
    TerminGitter *m_gitter;
};
