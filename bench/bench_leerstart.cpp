// A program linked as the command line is (Qt Core, SQLite, ICU) that does no work: the floor
// for the start of a short statement, which the large-stock benchmark prints beside it.
#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    const QString name = QString::fromLocal8Bit(argc > 0 ? argv[0] : "");
    return name.isEmpty() ? 1 : 0;
}
