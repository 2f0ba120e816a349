#include "app/ArchiveServerSetting.h"
#include "clients/SchedaCliente.h"
#include "screens/StorageMessages.h"
#include "storage/RecordFile.h"
#include "storage/StorageError.h"
#include "TempProgramFolder.h"
#include "TestRecords.h"
#include "ThrowawayServer.h"

#include <csignal>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

Record client(const QString& name)
{
    return TestRecords::make(SchedaCliente::layout, {{SchedaCliente::Cliente, name},
                                                     {SchedaCliente::CodFisc, QStringLiteral("CF") + name}});
}

// The folder's archives on a fresh database of the tests' server while it lives.
class ServerFolder
{
public:
    ServerFolder() : m_uri(ThrowawayServer::shared().freshDatabase())
    {
        ArchiveServerSetting::attach(m_folder.path(), m_uri);
    }
    ~ServerFolder() { ArchiveServerSetting::attach(m_folder.path(), QString()); }

    QString clients() const { return m_folder.file(QStringLiteral("Clienti.pro")); }

private:
    TempProgramFolder m_folder;
    QString m_uri;
};

} // namespace

// What only an archive on a server does: where its address comes from, and how it fails.
class TestServerStore : public QObject
{
    Q_OBJECT

private slots:
    void addressComesFromOptionEnvironmentOrFolder_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("uri");
        QTest::addColumn<bool>("refused");
        const QString a = QStringLiteral("postgresql://a@server-a/telvara");
        const QString b = QStringLiteral("postgresql://b@server-b/telvara");
        QTest::newRow("none: the folder's files") << QString() << QString() << QByteArray() << QString() << false;
        QTest::newRow("the folder's file") << QString() << QString()
                                           << QByteArray("# server della sede\n\n  postgresql://a@server-a/telvara  \n")
                                           << a << false;
        QTest::newRow("environment over file") << QString() << b << QByteArray("postgresql://x@x/x\n") << b << false;
        QTest::newRow("option over all") << a << b << QByteArray("postgresql://x@x/x\n") << a << false;
        QTest::newRow("password in the file")
            << QString() << QString() << QByteArray("postgresql://a:segreta@server-a/telvara\n")
            << QStringLiteral("postgresql://a:segreta@server-a/telvara") << true;
        QTest::newRow("password as a parameter") << QStringLiteral("host=server-a password=segreta") << QString()
                                                 << QByteArray() << QStringLiteral("host=server-a password=segreta")
                                                 << true;
        QTest::newRow("not an address") << QStringLiteral("postgresql://a@server-a/telvara?nessuna=1") << QString()
                                        << QByteArray() << QStringLiteral("postgresql://a@server-a/telvara?nessuna=1")
                                        << true;
    }

    void addressComesFromOptionEnvironmentOrFolder()
    {
        QFETCH(QString, option);
        QFETCH(QString, environment);
        QFETCH(QByteArray, file);
        QFETCH(QString, uri);
        QFETCH(bool, refused);
        TempProgramFolder folder;
        if (!file.isEmpty())
            folder.writeAll(QLatin1StringView(ArchiveServerSetting::kFileName), file);
        qputenv(ArchiveServerSetting::kEnvironment, environment.toUtf8());
        const ArchiveServerSetting::Choice choice = ArchiveServerSetting::choose(option, folder.path());
        qunsetenv(ArchiveServerSetting::kEnvironment);
        QCOMPARE(choice.uri, uri);
        QCOMPARE(!choice.error.isEmpty(), refused);
        QVERIFY(!choice.error.contains(QLatin1StringView("segreta")));
    }

    // A window's access message names the server where the archives are on one, right after what failed
    // and without the advice about the folder's privileges, and is its own text where they are files.
    void accessMessagesNameTheServer()
    {
        TempProgramFolder folder;
        const QString plain = StorageMessages::accessDenied();
        ArchiveServerSetting::attach(folder.path(), QStringLiteral("postgresql://operatore@sede.example:5433/telvara"));
        const QString named = StorageMessages::accessDenied();
        const QString unreadable = StorageMessages::archiveUnreadable();
        ArchiveServerSetting::attach(folder.path(), QString());
        QCOMPARE(named,
                 QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                                "Gli archivi sono sul server sede.example:5433/telvara: accertarsi che sia "
                                "raggiungibile."));
        QVERIFY(plain.contains(QLatin1StringView("privilegi di scrittura")));
        QVERIFY(unreadable.contains(QLatin1StringView("sede.example:5433/telvara")));
        QCOMPARE(StorageMessages::accessDenied(), plain);
        QVERIFY(!plain.contains(QLatin1StringView("server")));
    }

    // No server there: told at once, in Italian, by the server's name, and nothing made in the folder.
    void unreachableServerIsToldByName_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("name");
        QTest::newRow("no socket") << QStringLiteral("postgresql:///telvara?host=/tmp/nessun-server&port=5999")
                                   << QStringLiteral("/tmp/nessun-server:5999/telvara");
        QTest::newRow("no answer") << QStringLiteral("postgresql://telvara@10.255.255.1:5432/telvara")
                                   << QStringLiteral("10.255.255.1:5432/telvara");
    }

    void unreachableServerIsToldByName()
    {
        QFETCH(QString, uri);
        QFETCH(QString, name);
        TempProgramFolder folder;
        QElapsedTimer timer;
        timer.start();
        const QString problem = ArchiveServerSetting::setUp(uri, folder.path());
        QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(problem.startsWith(QStringLiteral("Impossibile raggiungere il server dell'archivio ") + name));
        try {
            RecordFile file(folder.file(QStringLiteral("Clienti.pro")), SchedaCliente::layout);
            QFAIL("an archive opened on a server that is not there");
        } catch (const StorageError& error) {
            QVERIFY(QString::fromUtf8(error.what()).contains(name));
        }
        ArchiveServerSetting::attach(folder.path(), QString());
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("Clienti.pro"))));
    }

    // The server killed while workstations append batches of cards: after it comes back every batch is
    // there whole or not at all, and the same process's next action connects again.
    void killedServerLeavesNothingHalfWritten()
    {
        ServerFolder place;
        RecordFile(place.clients(), SchedaCliente::layout).count();
        constexpr int kBatch = 3000;
        const pid_t writer = fork();
        if (writer == 0) {
            for (int batch = 0;; ++batch) {
                std::vector<Record> cards;
                for (int i = 0; i < kBatch; ++i)
                    cards.push_back(client(QStringLiteral("%1-%2").arg(batch).arg(i)));
                try {
                    RecordFile(place.clients(), SchedaCliente::layout).append(cards);
                } catch (const StorageError&) {
                    _exit(0);
                }
            }
        }
        QTest::qWait(1500);
        ThrowawayServer::shared().kill();
        int status = -1;
        waitpid(writer, &status, 0);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ThrowawayServer::shared().restart();

        // This process's connection died with the server: its next action fails, the one after works.
        try {
            RecordFile(place.clients(), SchedaCliente::layout).count();
        } catch (const StorageError& error) {
            QVERIFY(QString::fromUtf8(error.what())
                        .startsWith(QLatin1StringView("Collegamento con il server dell'archivio")));
        }
        RecordFile file(place.clients(), SchedaCliente::layout);
        const qint64 count = file.count();
        QVERIFY(count > 0);
        QCOMPARE(count % kBatch, 0);
        file.scan([&](qint64 index, const RecordView& record) {
            const QString name = QStringLiteral("%1-%2").arg(index / kBatch).arg(index % kBatch);
            if (record.text(SchedaCliente::Cliente) != name || record.text(SchedaCliente::CodFisc) != QStringLiteral("CF") + name)
                QFAIL(qPrintable(name));
        });
    }

    // A centre's standby promoted when its primary dies: the workstations, given both in their address,
    // go on with the new primary at their next action, and nothing saved before is missing.
    void promotedStandbyTakesOver()
    {
        ThrowawayServer primary(QStringLiteral("primario"));
        const QString database = primary.freshDatabase();
        ThrowawayServer standby(QStringLiteral("riserva"), primary);
        QString both = database;
        both.replace(QStringLiteral("host=") + primary.folder(),
                     QStringLiteral("host=%1,%2").arg(primary.folder(), standby.folder()));
        both += QStringLiteral("&target_session_attrs=read-write");
        TempProgramFolder folder;
        ArchiveServerSetting::attach(folder.path(), both);
        const auto detach = qScopeGuard([&] { ArchiveServerSetting::attach(folder.path(), QString()); });
        const QString clients = folder.file(QStringLiteral("Clienti.pro"));
        std::vector<Record> cards;
        for (int i = 1; i <= 200; ++i)
            cards.push_back(client(QString::number(i)));
        RecordFile(clients, SchedaCliente::layout).append(cards);

        // The standby has streamed the cards before the primary goes.
        QString onStandby = both;
        onStandby.replace(QStringLiteral("host=%1,").arg(primary.folder()), QStringLiteral("host="));
        onStandby.remove(QStringLiteral("&target_session_attrs=read-write"));
        QTRY_COMPARE_WITH_TIMEOUT(standbyCount(onStandby), QByteArray("200"), 20000);
        primary.kill();
        standby.promote();

        try {
            RecordFile(clients, SchedaCliente::layout).count();
        } catch (const StorageError&) {
            // The connection to the old primary went with it.
        }
        RecordFile file(clients, SchedaCliente::layout);
        QCOMPARE(file.count(), 200);
        QCOMPARE(file.append(client(QStringLiteral("dopo"))), 201);
        QCOMPARE(file.read(199).text(SchedaCliente::Cliente), QStringLiteral("200"));
        QCOMPARE(file.read(200).text(SchedaCliente::Cliente), QStringLiteral("dopo"));
    }

private:
    // The cards in the clients' table as a standby answers, or an empty text while it cannot.
    static QByteArray standbyCount(const QString& uri)
    {
        QProcess psql;
        psql.start(QStringLiteral("psql"), {QStringLiteral("-Atc"), QStringLiteral("SELECT count(*) FROM clienti"),
                                            QStringLiteral("-d"), uri});
        psql.waitForFinished();
        return psql.readAllStandardOutput().trimmed();
    }
};

QTEST_GUILESS_MAIN(TestServerStore)
#include "TestServerStore.moc"
