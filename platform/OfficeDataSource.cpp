#include "OfficeDataSource.h"

#include "XmlTokens.h"
#include "ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include <unistd.h>

namespace platform {

namespace {

const QString kOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kDb = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:database:1.0");
const QString kXlink = QStringLiteral("http://www.w3.org/1999/xlink");
const QString kOor = QStringLiteral("http://openoffice.org/2001/registry");
const QString kRegisteredNames = QStringLiteral("/org.openoffice.Office.DataAccess/RegisteredNames");

QByteArray baseContent(const CsvSource &source)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument();
    w.writeNamespace(kOffice, QStringLiteral("office"));
    w.writeNamespace(kDb, QStringLiteral("db"));
    w.writeNamespace(kXlink, QStringLiteral("xlink"));
    w.writeStartElement(kOffice, QStringLiteral("document-content"));
    w.writeAttribute(kOffice, QStringLiteral("version"), QStringLiteral("1.3"));
    w.writeStartElement(kOffice, QStringLiteral("body"));
    w.writeStartElement(kOffice, QStringLiteral("database"));
    w.writeStartElement(kDb, QStringLiteral("data-source"));

    w.writeStartElement(kDb, QStringLiteral("connection-data"));
    w.writeStartElement(kDb, QStringLiteral("database-description"));
    w.writeEmptyElement(kDb, QStringLiteral("file-based-database"));
    // Relative to the Base file taken as a folder: "../" is the folder it lies in.
    w.writeAttribute(kXlink, QStringLiteral("href"), QStringLiteral("../"));
    w.writeAttribute(kDb, QStringLiteral("media-type"), QStringLiteral("text/csv"));
    w.writeAttribute(kDb, QStringLiteral("extension"), QStringLiteral("csv"));
    w.writeEndElement();
    w.writeEmptyElement(kDb, QStringLiteral("login"));
    w.writeAttribute(kDb, QStringLiteral("is-password-required"), QStringLiteral("false"));
    w.writeEndElement();

    w.writeStartElement(kDb, QStringLiteral("driver-settings"));
    w.writeEmptyElement(kDb, QStringLiteral("delimiter"));
    w.writeAttribute(kDb, QStringLiteral("field"), source.fieldSeparator);
    w.writeAttribute(kDb, QStringLiteral("string"), source.textSeparator);
    w.writeAttribute(kDb, QStringLiteral("decimal"), source.decimalSeparator);
    w.writeAttribute(kDb, QStringLiteral("thousand"), source.thousandsSeparator);
    w.writeEmptyElement(kDb, QStringLiteral("font-charset"));
    w.writeAttribute(kDb, QStringLiteral("encoding"), source.encoding);
    w.writeEndElement();

    w.writeEndDocument();
    return xml;
}

const char kBaseManifest[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.3\">\n"
    " <manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.3\" "
    "manifest:media-type=\"application/vnd.oasis.opendocument.base\"/>\n"
    " <manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>\n"
    "</manifest:manifest>\n";

QString registryFile()
{
    return officeUserProfile() + QStringLiteral("registrymodifications.xcu");
}

QString nodeName(const QString &name)
{
    return QStringLiteral("org.openoffice.") + name;
}

// One data-source item of the registry: its node name, "Name" and "Location".
struct RegisteredSource {
    QString node;
    QString name;
    QString location;
};

RegisteredSource readItem(const QList<XmlToken> &item)
{
    RegisteredSource source;
    QString prop;
    for (qsizetype i = 0; i < item.size(); ++i) {
        const XmlToken &t = item.at(i);
        if (t.isStart(QString(), QStringLiteral("node")))
            source.node = t.attribute(kOor, QStringLiteral("name"));
        else if (t.isStart(QString(), QStringLiteral("prop")))
            prop = t.attribute(kOor, QStringLiteral("name"));
        else if (t.type == QXmlStreamReader::Characters && i > 0 && item.at(i - 1).isStart(QString(), QStringLiteral("value"))) {
            if (prop == QLatin1String("Name"))
                source.name = t.text;
            else if (prop == QLatin1String("Location"))
                source.location = t.text;
        }
    }
    return source;
}

bool isItemOf(const QList<XmlToken> &item, const QString &name)
{
    if (item.isEmpty() || item.first().attribute(kOor, QStringLiteral("path")) != kRegisteredNames)
        return false;
    const RegisteredSource s = readItem(item);
    return s.node == nodeName(name) || s.name == name;
}

void writeItem(QXmlStreamWriter &w, const QString &name, const QString &location)
{
    w.writeStartElement(QStringLiteral("item"));
    w.writeAttribute(kOor, QStringLiteral("path"), kRegisteredNames);
    w.writeStartElement(QStringLiteral("node"));
    w.writeAttribute(kOor, QStringLiteral("name"), nodeName(name));
    w.writeAttribute(kOor, QStringLiteral("op"), QStringLiteral("replace"));
    for (const auto &[prop, value] : {std::pair{QStringLiteral("Location"), location}, std::pair{QStringLiteral("Name"), name}}) {
        w.writeStartElement(QStringLiteral("prop"));
        w.writeAttribute(kOor, QStringLiteral("name"), prop);
        w.writeAttribute(kOor, QStringLiteral("op"), QStringLiteral("fuse"));
        w.writeTextElement(QStringLiteral("value"), value);
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
}

// The registry with the item of `name` replaced; nullopt when the file is no registry.
std::optional<QByteArray> registryWith(const QByteArray &old, const QString &name, const QString &location,
                                       bool &alreadyThere)
{
    QByteArray out;
    XmlTokenWriter s(&out);
    if (old.isEmpty()) {
        s.writer.writeStartDocument();
        s.writer.writeNamespace(kOor, QStringLiteral("oor"));
        s.writer.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema"), QStringLiteral("xs"));
        s.writer.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("xsi"));
        s.writer.writeStartElement(kOor, QStringLiteral("items"));
        s.writer.writeCharacters(QStringLiteral("\n"));
        writeItem(s.writer, name, location);
        s.writer.writeCharacters(QStringLiteral("\n"));
        s.writer.writeEndDocument();
        return out;
    }
    QXmlStreamReader r(old);
    int depth = 0;
    bool root = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.hasError())
            return std::nullopt;
        if (r.isStartElement() && depth == 1 && r.name() == QLatin1String("item")) {
            const QList<XmlToken> item = readSubtree(r);
            if (isItemOf(item, name)) {
                alreadyThere = alreadyThere || readItem(item).location == location;
                continue;
            }
            s.write(item);
            continue;
        }
        if (r.isStartElement()) {
            root = root || (depth == 0 && r.namespaceUri() == kOor && r.name() == QLatin1String("items"));
            ++depth;
        }
        if (r.isEndElement() && --depth == 0) {
            writeItem(s.writer, name, location);
            s.writer.writeCharacters(QStringLiteral("\n"));
        }
        s.write(XmlToken::current(r));
    }
    if (!root)
        return std::nullopt;
    return out;
}

} // namespace

bool writeCsvBaseFile(const QString &odbFile, const CsvSource &source)
{
    const QList<ZipEntry> entries = {
        {QStringLiteral("mimetype"), QByteArrayLiteral("application/vnd.oasis.opendocument.base"), true},
        {QStringLiteral("content.xml"), baseContent(source), false},
        {QStringLiteral("META-INF/manifest.xml"), QByteArray(kBaseManifest), false}};
    return writeZip(odbFile, entries) == ZipError::None;
}

QString officeUserProfile()
{
    QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!config.endsWith(u'/'))
        config += u'/';
    return config + QStringLiteral("libreoffice/4/user/");
}

bool officeRunning()
{
    // LibreOffice's process is "soffice.bin"; one started with a profile of its own (a
    // conversion) does not touch the user's.
    const QString own = QDir::cleanPath(officeUserProfile() + QStringLiteral(".."));
    const QString uid = QString::number(getuid());
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : pids) {
        if (pid.toInt() <= 0)
            continue;
        QFile status(QStringLiteral("/proc/") + pid + QStringLiteral("/status"));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(status.readAll());
        if (!text.contains(QStringLiteral("\nUid:\t") + uid + u'\t'))
            continue;
        QFile cmdline(QStringLiteral("/proc/") + pid + QStringLiteral("/cmdline"));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> args = cmdline.readAll().split('\0');
        if (args.isEmpty() || QFileInfo(QString::fromLocal8Bit(args.first())).fileName() != QLatin1String("soffice.bin"))
            continue;
        QString profile;
        for (const QByteArray &a : args) {
            if (a.startsWith("-env:UserInstallation="))
                profile = QDir::cleanPath(QUrl(QString::fromLocal8Bit(a.mid(22))).toLocalFile());
        }
        if (profile.isEmpty() || QDir::cleanPath(profile) == own)
            return true;
    }
    return false;
}

Registration registerDataSource(const QString &name, const QString &odbFile)
{
    const QString location = QUrl::fromLocalFile(QFileInfo(odbFile).absoluteFilePath()).toString(QUrl::FullyEncoded);
    QFile in(registryFile());
    QByteArray old;
    if (in.exists()) {
        if (!in.open(QIODevice::ReadOnly))
            return Registration::Failed;
        old = in.readAll();
        in.close();
    }
    bool alreadyThere = false;
    const std::optional<QByteArray> updated = registryWith(old, name, location, alreadyThere);
    if (!updated)
        return Registration::Failed;
    if (alreadyThere)
        return Registration::AlreadyRegistered;
    if (officeRunning())
        return Registration::OfficeRunning;
    if (!QDir().mkpath(officeUserProfile()))
        return Registration::Failed;
    QSaveFile out(registryFile());
    if (!out.open(QIODevice::WriteOnly) || out.write(*updated) != updated->size() || !out.commit())
        return Registration::Failed;
    return Registration::Registered;
}

} // namespace platform
