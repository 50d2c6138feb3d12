#include "SqlTranslator.h"

#include "SqlParser.h"
#include "SqlTokenizer.h"

namespace engine {

TranslatedStatement translateSql(const QString &dialectSql, const SqlSchemaLookup &schema)
{
    const QList<SqlToken> tokens = tokenizeSql(dialectSql);
    return SqlParser(tokens, schema).translate();
}

} // namespace engine
