#pragma once

#include <QWidget>

class QLabel;

// The small stay-on-top window that shows several events of a day next to the date display;
// a click on its text closes it.
class TFormHint : public QWidget
{
    Q_OBJECT
public:
    explicit TFormHint(QWidget *parent = nullptr);

    // Shows the trimmed text next to `label` (nothing for an empty text), kept on the screen.
    void Hint(const QString &text, QWidget *label);
    QLabel *Label1 = nullptr;

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
