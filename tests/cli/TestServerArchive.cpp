#include "app/ArchiveCatalog.h"
#include "clients/SchedaCliente.h"
#include "CompanionCli.h"
#include "storage/ServerConnection.h"
#include "TempProgramFolder.h"
#include "ThrowawayServer.h"

#include <QDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

using Run = CompanionRun;

Run cli(const QStringList& arguments, const QStringList& environment = {})
{
    return runCompanion(arguments, environment);
}

const QStringList kDemo = {u"demo"_s,    u"--clienti"_s, u"300"_s,   u"--operatori"_s, u"12"_s,
                           u"--articoli"_s, u"40"_s,    u"--chiamate"_s, u"2000"_s, u"--vendite"_s,
                           u"600"_s,      u"--appuntamenti"_s, u"400"_s, u"--anno"_s, u"2025"_s,
                           u"--seme"_s,   u"11"_s};

// A card of 2025.sca and 2025.tel damaged as a foreign file may be: a length byte past its field and
// control bytes in a text. Lists must say so the same way whichever store holds them.
void damage(const TempProgramFolder& folder)
{
    for (const QString& name : {u"2025.sca"_s, u"2025.tel"_s}) {
        QByteArray bytes = folder.readAll(name);
        bytes[5] = '\xff';
        bytes[1000] = '\x01';
        bytes[1001] = '\x81';
        folder.writeAll(name, bytes);
    }
}

} // namespace

// The companion over a folder and over a PostgreSQL server holding the same archives.
class TestServerArchive : public QObject
{
    Q_OBJECT

private:
    TempProgramFolder m_files;
    TempProgramFolder m_onServer;
    QString m_uri;

private slots:
    void initTestCase()
    {
        m_uri = ThrowawayServer::shared().freshDatabase();
        QCOMPARE(cli(QStringList{u"--cartella"_s, m_files.path()} + kDemo).status, 0);
        damage(m_files);
    }

    // Folder to server and back gives the same bytes, file for file; a destination with cards is refused.
    void copiesBothWaysGiveTheSameBytes()
    {
        const Run there = cli({u"archivi"_s, u"copia"_s, u"--da"_s, m_files.path(), u"--a"_s, m_uri});
        QCOMPARE(there.status, 0);
        QCOMPARE(there.output, QByteArray("Clienti.pro\t300\nDipendenti.pro\t12\nMagazzino.pro\t40\n"
                                          "2025.sca\t400\n2025.tel\t2000\n2025.ven\t600\n"));
        TempProgramFolder back;
        QCOMPARE(cli({u"archivi"_s, u"copia"_s, u"--da"_s, m_uri, u"--a"_s, back.path()}).status, 0);
        const QStringList names = QDir(m_files.path()).entryList(QDir::Files);
        QCOMPARE(QDir(back.path()).entryList(QDir::Files), names);
        for (const QString& name : names)
            QVERIFY2(back.readAll(name) == m_files.readAll(name), qPrintable(name));

        const Run again = cli({u"archivi"_s, u"copia"_s, u"--da"_s, m_files.path(), u"--a"_s, m_uri});
        QCOMPARE(again.status, 1);
        QVERIFY(again.errors.contains("nulla è stato copiato"));
        QCOMPARE(cli({u"--cartella"_s, m_onServer.path(), u"--archivio"_s, m_uri, u"verifica"_s}).output,
                 cli({u"--cartella"_s, m_files.path(), u"verifica"_s}).output);
    }

    void everyCommandAnswersAlike_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("exported");
        const auto row = [](const char* name, const QStringList& command, const QString& file = {}) {
            QTest::newRow(name) << command << file;
        };
        row("verifica", {u"verifica"_s});
        row("clients by name", {u"cerca"_s, u"clienti"_s, u"--cliente"_s, u"ro"_s});
        row("clients by town, accented", {u"cerca"_s, u"clienti"_s, u"--comune"_s, u"ì"_s});
        row("clients, apostrophe", {u"cerca"_s, u"clienti"_s, u"--cliente"_s, u"'"_s});
        row("calls, two criteria", {u"cerca"_s, u"chiamate"_s, u"--anno"_s, u"2025"_s, u"--mese"_s, u"MARZO"_s,
                                    u"--operatore"_s, u"a"_s});
        row("sales", {u"cerca"_s, u"vendite"_s, u"--anno"_s, u"2025"_s, u"--descrizione"_s, u"e"_s});
        row("appointments", {u"cerca"_s, u"appuntamenti"_s, u"--anno"_s, u"2025"_s, u"--data"_s, u"/06/"_s});
        row("staff", {u"cerca"_s, u"operatori"_s, u"--cognome"_s, u"a"_s});
        row("products", {u"cerca"_s, u"articoli"_s, u"--marca"_s, u"a"_s});
        row("low stock", {u"sottoscorta"_s});
        row("contracts", {u"contratti"_s, u"--oggi"_s, u"01/01/2027"_s});
        row("schedule month", {u"scadenze"_s, u"--anno"_s, u"2025"_s, u"--mese"_s, u"giugno"_s});
        row("schedule imminent", {u"scadenze"_s, u"--anno"_s, u"2025"_s, u"--imminenti"_s, u"--oggi"_s, u"10/03/2025"_s});
        row("income chart", {u"grafico"_s, u"entrate"_s, u"--anno"_s, u"2025"_s});
        row("calls chart", {u"grafico"_s, u"chiamate"_s, u"--anno"_s, u"2025"_s});
        row("profit summary", {u"riepilogo"_s, u"profitti"_s, u"--anno"_s, u"2025"_s, u"--dal"_s, u"01/02"_s,
                               u"--al"_s, u"30/09"_s});
        row("export clients", {u"esporta"_s, u"clienti"_s}, u"Clienti.xls"_s);
        row("export calls of a month", {u"esporta"_s, u"chiamate"_s, u"--anno"_s, u"2025"_s, u"--mese"_s, u"aprile"_s},
            u"Chiamate_Mensili.xls"_s);
        row("export appointments", {u"esporta"_s, u"appuntamenti"_s, u"--anno"_s, u"2025"_s, u"--mese"_s, u"giugno"_s},
            u"Scadenze_Mensili.xls"_s);
        row("missing year", {u"cerca"_s, u"vendite"_s, u"--anno"_s, u"2019"_s, u"--descrizione"_s, u"e"_s});
    }

    void everyCommandAnswersAlike()
    {
        QFETCH(QStringList, command);
        QFETCH(QString, exported);
        const Run files = cli(QStringList{u"--cartella"_s, m_files.path()} + command);
        const Run server = cli(QStringList{u"--cartella"_s, m_onServer.path(), u"--archivio"_s, m_uri} + command);
        QCOMPARE(server.status, files.status);
        QCOMPARE(server.errors, files.errors);
        if (exported.isEmpty()) {
            QVERIFY(files.output.count('\n') > 0 || command.contains(u"2019"_s));
            QCOMPARE(server.output, files.output);
        } else {
            QVERIFY(m_onServer.readAll(exported).size() > 0);
            QCOMPARE(m_onServer.readAll(exported), m_files.readAll(exported));
        }
    }

    // Rows of the clients' table deleted by another tool: a copy back to a folder and an export still take
    // every card left, and verifica tells the numbers missing, how to close the gap, and fails.
    void rowsMissingOnTheServerAreReadAndTold()
    {
        const QString uri = ThrowawayServer::shared().freshDatabase();
        QCOMPARE(cli({u"archivi"_s, u"copia"_s, u"--da"_s, m_files.path(), u"--a"_s, uri}).status, 0);
        ServerConnection::to(uri).exec("DELETE FROM clienti WHERE numero IN (100, 101, 102)");
        const int size = SchedaCliente::layout.size();
        QByteArray left = m_files.readAll(u"Clienti.pro"_s);
        left.remove(99 * size, 3 * size);

        TempProgramFolder back;
        const Run copied = cli({u"archivi"_s, u"copia"_s, u"--da"_s, uri, u"--a"_s, back.path()});
        QCOMPARE(copied.status, 0);
        QVERIFY(copied.output.startsWith("Clienti.pro\t297\n"));
        QCOMPARE(back.readAll(u"Clienti.pro"_s), left);

        TempProgramFolder onServer;
        const QStringList exportClients = {u"esporta"_s, u"clienti"_s};
        QCOMPARE(
            cli(QStringList{u"--cartella"_s, onServer.path(), u"--archivio"_s, uri} + exportClients).status,
            0);
        QCOMPARE(cli(QStringList{u"--cartella"_s, back.path()} + exportClients).status, 0);
        QCOMPARE(onServer.readAll(u"Clienti.xls"_s), back.readAll(u"Clienti.xls"_s));

        const Run check = cli({u"--cartella"_s, onServer.path(), u"--archivio"_s, uri, u"verifica"_s});
        QCOMPARE(check.status, 1);
        QVERIFY(check.output.contains("Clienti.pro\t297\t0\n"));
        QVERIFY(check.output.contains("Clienti.pro\t100-102\tnumeri mancanti sul server\n"));
        QVERIFY(check.errors.contains("archivi copia"));
    }

    // "archivi prepara" makes every table of the fixed archives and of the year, with the indexes of
    // their searches, telling each step; a second run finds nothing to do; a copy then fills them.
    void prepareMakesEveryTableOnce()
    {
        const QString uri = ThrowawayServer::shared().freshDatabase();
        const QStringList prepare = {u"archivi"_s, u"prepara"_s, u"--archivio"_s,
                                     uri,          u"--anno"_s,  u"2025"_s};
        const Run first = cli(prepare);
        QCOMPARE(first.status, 0);
        const QByteArray listed =
            "Clienti.pro\tclienti\nDipendenti.pro\tdipendenti\nMagazzino.pro\tmagazzino\n"
            "2025.tel\tchiamate_2025\n2025.ven\tvendite_2025\n2025.sca\tscadenze_2025\n";
        QCOMPARE(first.output, listed);
        QVERIFY(first.errors.contains("clienti: tabella creata"));
        QVERIFY(first.errors.contains("ANALYZE"));
        // Every field a search window looks in, of every archive on the server, has its index.
        const auto searched = [&] {
            qsizetype fields = 0;
            for (const QString& name : ArchiveCatalog::archivesOn(uri))
                fields += ArchiveCatalog::searchedFields(name).size();
            return fields;
        };
        const auto trigramIndexes = [&] {
            return ServerConnection::to(uri)
                .exec("SELECT count(*) FROM pg_indexes WHERE indexname LIKE '%\\_trgm'")
                .value(0, 0)
                .toByteArray()
                .toLongLong();
        };
        QCOMPARE(trigramIndexes(), searched());

        const Run second = cli(prepare);
        QCOMPARE(second.status, 0);
        QCOMPARE(second.output, listed);
        QVERIFY(!second.errors.contains("tabella creata"));
        QVERIFY(!second.errors.contains("indice"));
        QCOMPARE(cli({u"archivi"_s, u"copia"_s, u"--da"_s, m_files.path(), u"--a"_s, uri}).status, 0);
        QCOMPARE(trigramIndexes(), searched());
    }

    // Every workstation started from a folder that names its server in Archivio.conf, or in
    // TELVARA_ARCHIVIO, works on the server; an address with a password in it is refused.
    void folderOrEnvironmentNamesTheServer()
    {
        const QByteArray expected = cli({u"--cartella"_s, m_files.path(), u"sottoscorta"_s}).output;
        TempProgramFolder named;
        named.writeAll(u"Archivio.conf"_s, "# il server della sede\n" + m_uri.toUtf8() + '\n');
        QCOMPARE(cli({u"--cartella"_s, named.path(), u"sottoscorta"_s}).output, expected);
        TempProgramFolder plain;
        QCOMPARE(cli({u"--cartella"_s, plain.path(), u"sottoscorta"_s}, {u"TELVARA_ARCHIVIO="_s + m_uri}).output,
                 expected);
        const Run secret = cli({u"--cartella"_s, plain.path(), u"--archivio"_s,
                                u"postgresql://postgres:segreta@localhost/telvara"_s, u"sottoscorta"_s});
        QCOMPARE(secret.status, 1);
        QVERIFY(secret.errors.contains(".pgpass"));
        QVERIFY(!secret.errors.contains("segreta"));
    }
};

QTEST_GUILESS_MAIN(TestServerArchive)
#include "TestServerArchive.moc"
