#include "FieldDef.h"


namespace engine {

QString FieldDef::declaredType() const
{
    switch (type) {
    case FieldType::Text: return QStringLiteral("CHAR(%1)").arg(size);
    case FieldType::Memo: return QStringLiteral("MEMO(%1)").arg(size);
    case FieldType::Timestamp: return QStringLiteral("TIMESTAMP");
    case FieldType::Date: return QStringLiteral("DATE");
    case FieldType::Time: return QStringLiteral("TIME");
    case FieldType::Boolean: return QStringLiteral("BOOLEAN");
    case FieldType::Integer: return QStringLiteral("INTEGER");
    case FieldType::SmallInt: return QStringLiteral("SMALLINT");
    case FieldType::AutoInc: return QStringLiteral("AUTOINC");
    case FieldType::Float: return QStringLiteral("FLOAT");
    case FieldType::Money: return QStringLiteral("MONEY");
    }
    return {};
}

QString FieldDef::columnType() const
{
    if (type == FieldType::Memo)
        return QStringLiteral("TEXT MEMO(%1)").arg(size);
    return declaredType();
}

int FieldDef::dataSize() const
{
    switch (type) {
    case FieldType::Text: return size;
    case FieldType::Memo: return 10 + size;
    case FieldType::Timestamp: return 8;
    case FieldType::Date: return 4;
    case FieldType::Time: return 4;
    case FieldType::Boolean: return 1;
    case FieldType::Integer: return 4;
    case FieldType::SmallInt: return 2;
    case FieldType::AutoInc: return 4;
    case FieldType::Float: return 8;
    case FieldType::Money: return 8;
    }
    return 0;
}

int FieldDef::displayWidth() const
{
    switch (type) {
    case FieldType::Text: return qBound(0, size, 255);
    case FieldType::Memo: return 10;
    case FieldType::Timestamp: return 19; // "dd.MM.yyyy HH:mm:ss"
    case FieldType::Date: return 10;      // "dd.MM.yyyy"
    case FieldType::Time: return 8;       // "HH:mm:ss"
    case FieldType::Boolean: return 5;    // "False"
    case FieldType::Integer: return 11;   // "-2147483648"
    case FieldType::SmallInt: return 6;   // "-32768"
    case FieldType::AutoInc: return 11;
    case FieldType::Float: return 10;
    case FieldType::Money: return 10;
    }
    return 0;
}

std::optional<FieldDef> FieldDef::fromDeclaredType(const QString &fieldName, const QString &declared)
{
    // "[TEXT ]CHAR(n)", "VARCHAR(n)", "MEMO(n)": read by hand, every field of every table
    // opened passes here.
    QStringView rest = QStringView(declared).trimmed();
    const auto word = [&](QLatin1String w) {
        if (!rest.startsWith(w, Qt::CaseInsensitive))
            return false;
        rest = rest.mid(w.size());
        return true;
    };
    const auto blanks = [&] {
        while (!rest.isEmpty() && rest.front().isSpace())
            rest = rest.mid(1);
    };
    if (rest.size() > 4 && rest.startsWith(QLatin1String("TEXT"), Qt::CaseInsensitive) && rest.at(4).isSpace()) {
        rest = rest.mid(4);
        blanks();
    }
    const bool memo = word(QLatin1String("MEMO"));
    if (memo || word(QLatin1String("CHAR")) || word(QLatin1String("VARCHAR"))) {
        blanks();
        if (word(QLatin1String("("))) {
            blanks();
            qsizetype digits = 0;
            while (digits < rest.size() && rest.at(digits).isDigit())
                ++digits;
            const QStringView number = rest.left(digits);
            rest = rest.mid(digits);
            blanks();
            if (digits > 0 && rest == QLatin1String(")"))
                return FieldDef(fieldName, memo ? FieldType::Memo : FieldType::Text, number.toInt());
        }
    }
    static const QList<QPair<QString, FieldType>> plain = {
        {QStringLiteral("TIMESTAMP"), FieldType::Timestamp}, {QStringLiteral("DATETIME"), FieldType::Timestamp},
        {QStringLiteral("DATE"), FieldType::Date},           {QStringLiteral("TIME"), FieldType::Time},
        {QStringLiteral("BOOLEAN"), FieldType::Boolean},     {QStringLiteral("LOGICAL"), FieldType::Boolean},
        {QStringLiteral("INTEGER"), FieldType::Integer},     {QStringLiteral("INT"), FieldType::Integer},
        {QStringLiteral("SMALLINT"), FieldType::SmallInt},   {QStringLiteral("AUTOINC"), FieldType::AutoInc},
        {QStringLiteral("FLOAT"), FieldType::Float},         {QStringLiteral("REAL"), FieldType::Float},
        {QStringLiteral("DOUBLE"), FieldType::Float},        {QStringLiteral("NUMERIC"), FieldType::Float},
        {QStringLiteral("MONEY"), FieldType::Money},         {QStringLiteral("MEMO"), FieldType::Memo},
        {QStringLiteral("TEXT MEMO"), FieldType::Memo},      {QStringLiteral("TEXT"), FieldType::Memo},
    };
    const QString upper = declared.trimmed().toUpper();
    for (const auto &[name, fieldType] : plain) {
        if (upper == name)
            return FieldDef(fieldName, fieldType, fieldType == FieldType::Memo ? 1 : 0);
    }
    return std::nullopt;
}

int recordSize(const FieldDefs &fields)
{
    int total = 0;
    for (const FieldDef &field : fields)
        total += field.dataSize();
    return total;
}

int indexOfField(const FieldDefs &fields, const QString &name)
{
    for (int i = 0; i < fields.size(); ++i) {
        if (fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

SqlFieldType sqlFieldType(FieldType type)
{
    switch (type) {
    case FieldType::Text: return SqlFieldType::Text;
    case FieldType::Memo: return SqlFieldType::Memo;
    case FieldType::Timestamp: return SqlFieldType::Timestamp;
    case FieldType::Date: return SqlFieldType::Date;
    case FieldType::Time: return SqlFieldType::Time;
    case FieldType::Boolean: return SqlFieldType::Boolean;
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::AutoInc: return SqlFieldType::Integer;
    case FieldType::Float:
    case FieldType::Money: return SqlFieldType::Float;
    }
    return SqlFieldType::Unknown;
}

} // namespace engine
