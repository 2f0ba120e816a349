#include "app/ArchiveCatalog.h"
#include "app/ArchiveServerSetting.h"
#include "clients/SchedaCliente.h"
#include "ConnectionCutter.h"
#include "operators/SchedaOperatore.h"
#include "screens/FieldCriteria.h"
#include "screens/StorageMessages.h"
#include "storage/FileRecordStore.h"
#include "storage/RecordCopy.h"
#include "storage/RecordFile.h"
#include "storage/ServerConnection.h"
#include "storage/ServerRecordStore.h"
#include "storage/ServerTables.h"
#include "storage/StorageError.h"
#include "TempProgramFolder.h"
#include "TestRecords.h"
#include "ThrowawayServer.h"

#include <csignal>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

Record client(const QString& name)
{
    return TestRecords::make(SchedaCliente::layout, {{SchedaCliente::Cliente, name},
                                                     {SchedaCliente::CodFisc, QStringLiteral("CF") + name}});
}

// The folder's archives on a fresh database of a server (the tests' shared one unless given) while it
// lives, reached at the address reach makes of the database's (the same when none is given).
class ServerFolder
{
public:
    explicit ServerFolder(const std::function<QString(const QString&)>& reach = {},
                          ThrowawayServer& server = ThrowawayServer::shared())
        : m_uri(server.freshDatabase())
    {
        ArchiveServerSetting::attach(m_folder.path(), reach ? reach(m_uri) : m_uri);
    }
    ~ServerFolder() { ArchiveServerSetting::attach(m_folder.path(), QString()); }

    QString clients() const { return m_folder.file(QStringLiteral("Clienti.pro")); }
    QString file(const QString& name) const { return m_folder.file(name); }
    // The database's address as its owner reaches it.
    const QString& uri() const { return m_uri; }

    // Runs SQL as the database's owner, as another tool would.
    void sql(const QByteArray& statement) const { ServerConnection::to(m_uri).exec(statement.constData()); }

private:
    TempProgramFolder m_folder;
    QString m_uri;
};

QStringList namesIn(const RecordFile& file)
{
    QStringList names;
    file.scan([&](qint64, const RecordView& record) { names.append(record.text(SchedaCliente::Cliente)); });
    return names;
}

// "1", "2", ... up to count, without the numbers left out.
QStringList numbered(int count, const QList<int>& leftOut = {})
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        if (!leftOut.contains(i))
            names.append(QString::number(i));
    return names;
}

using Gaps = QList<std::pair<qint64, qint64>>;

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
        QTest::newRow("bad escape in the password")
            << QStringLiteral("postgresql://a:segreta%zz@server-a/telvara") << QString() << QByteArray()
            << QStringLiteral("postgresql://a:segreta%zz@server-a/telvara") << true;
        QTest::newRow("bad escape in a file")
            << QString() << QString() << QByteArray("postgresql://a:segreta%4@server-a/telvara\n")
            << QStringLiteral("postgresql://a:segreta%4@server-a/telvara") << true;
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

    // An Archivio.conf that is no regular file is refused at once, in Italian, instead of being waited on.
    void archiveConfThatIsNoFileIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << QStringLiteral("fifo");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("link to a FIFO") << QStringLiteral("link");
    }

    void archiveConfThatIsNoFileIsRefused()
    {
        QFETCH(QString, kind);
        TempProgramFolder folder;
        const QString conf = folder.file(QLatin1StringView(ArchiveServerSetting::kFileName));
        if (kind == QLatin1StringView("folder")) {
            QVERIFY(QDir().mkdir(conf));
        } else if (kind == QLatin1StringView("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(conf).constData(), 0600), 0);
        } else {
            const QString fifo = folder.file(QStringLiteral("tubo"));
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            QVERIFY(QFile::link(fifo, conf));
        }
        const ArchiveServerSetting::Choice choice = ArchiveServerSetting::choose(QString(), folder.path());
        QCOMPARE(choice.uri, QString());
        QVERIFY(choice.error.contains(QStringLiteral("non è un file normale")));
        QCOMPARE(ArchiveServerSetting::setUp(QString(), folder.path()), choice.error);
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

    // Rows deleted by another tool leave gaps in "numero": every reader still reads every row, in order;
    // a record number names the row a list shows it at; an append takes the number after the highest;
    // the check tells the numbers missing.
    void rowsMissingInTheMiddle_data()
    {
        QTest::addColumn<QList<int>>("deleted");
        QTest::addColumn<Gaps>("gaps");
        QTest::addColumn<bool>("counted");
        QTest::newRow("one in the middle") << QList<int>{5} << Gaps{{5, 5}} << true;
        QTest::newRow("a run") << QList<int>{4, 5, 6} << Gaps{{4, 6}} << true;
        QTest::newRow("two gaps") << QList<int>{2, 7, 8} << Gaps{{2, 2}, {7, 8}} << true;
        QTest::newRow("the first") << QList<int>{1} << Gaps{{1, 1}} << true;
        QTest::newRow("the last: no gap") << QList<int>{10} << Gaps{} << true;
        QTest::newRow("all but one") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 10} << Gaps{{1, 8}} << true;
        QTest::newRow("two gaps, rows no longer counted") << QList<int>{2, 7, 8} << Gaps{{2, 2}, {7, 8}} << false;
        QTest::newRow("the last, rows no longer counted") << QList<int>{10} << Gaps{} << false;
    }

    void rowsMissingInTheMiddle()
    {
        QFETCH(QList<int>, deleted);
        QFETCH(Gaps, gaps);
        QFETCH(bool, counted);
        ServerFolder place;
        std::vector<Record> cards;
        for (int i = 1; i <= 10; ++i)
            cards.push_back(client(QString::number(i)));
        RecordFile(place.clients(), SchedaCliente::layout).append(cards);
        // A table whose count another tool took away, as one made before the counts were kept.
        if (!counted) {
            place.sql("DROP TRIGGER clienti_cancellate ON clienti");
            place.sql("DELETE FROM telvara_righe");
        }
        QStringList numbers;
        for (const int number : deleted)
            numbers.append(QString::number(number));
        place.sql("DELETE FROM clienti WHERE numero IN (" + numbers.join(QLatin1Char(',')).toUtf8() + ")");
        const QStringList kept = numbered(10, deleted);

        RecordFile file(place.clients(), SchedaCliente::layout);
        QCOMPARE(file.count(), kept.size());
        QCOMPARE(namesIn(file), kept);
        for (qsizetype index = 0; index < kept.size(); ++index)
            QCOMPARE(file.read(index).text(SchedaCliente::Cliente), kept[index]);

        // A search gives each card the number the list gives it.
        FieldCriteria criteria;
        criteria.add(SchedaCliente::CodFisc, QStringLiteral("cf"));
        QStringList found;
        file.scanCandidates(criteria.all(), [&](qint64 index, const RecordView& record) {
            QCOMPARE(record.text(SchedaCliente::Cliente), kept.value(index));
            found.append(record.text(SchedaCliente::Cliente));
        });
        QCOMPARE(found, kept);

        TempProgramFolder copy;
        FileRecordStore copied(copy.file(QStringLiteral("Clienti.pro")), SchedaCliente::layout);
        QCOMPARE(copyRecords(ServerRecordStore(place.uri(), QStringLiteral("clienti"), SchedaCliente::layout),
                             copied, SchedaCliente::layout),
                 kept.size());
        QCOMPARE(namesIn(RecordFile(copy.file(QStringLiteral("Clienti.pro")), SchedaCliente::layout)), kept);

        const ArchiveCatalog::Report report = ArchiveCatalog::check(place.clients(), SchedaCliente::layout);
        QCOMPARE(report.records, kept.size());
        QCOMPARE(report.gaps, gaps);
        QCOMPARE(report.sound(), gaps.isEmpty());

        // Writes by record number reach the row shown at that number; a new card goes last.
        const qint64 last = kept.size();
        file.overwrite(last, client(QStringLiteral("sovrascritta")));
        QVERIFY(file.update(1, [](Record& record) {
            record.setText(SchedaCliente::Cliente, QStringLiteral("aggiornata"));
            return true;
        }));
        QCOMPARE(file.append(client(QStringLiteral("nuova"))), last + 1);
        QStringList now = kept;
        now.last() = QStringLiteral("sovrascritta");
        now.first() = QStringLiteral("aggiornata");
        now.append(QStringLiteral("nuova"));
        QCOMPARE(namesIn(file), now);
        const ServerResult newest =
            ServerConnection::to(place.uri()).exec("SELECT numero FROM clienti WHERE cliente = 'nuova'");
        QCOMPARE(newest.value(0, 0).toByteArray().toInt(), deleted.contains(10) ? 10 : 11);
    }

    // A search over a table without its indexes answers by reading it, and makes none.
    void searchMakesNoIndex()
    {
        ServerFolder place;
        ServerTables::make(ServerConnection::to(place.uri()), QStringLiteral("clienti"),
                           SchedaCliente::layout);
        RecordFile file(place.clients(), SchedaCliente::layout);
        file.append(std::vector<Record>{client(QStringLiteral("Rossi")), client(QStringLiteral("Bianchi"))});
        FieldCriteria criteria;
        criteria.add(SchedaCliente::Cliente, QStringLiteral("ross"));
        QList<qint64> found;
        file.scanCandidates(criteria.all(), [&](qint64 index, const RecordView& record) {
            if (criteria.probes(SchedaCliente::layout).matches(record.bytes()))
                found.append(index);
        });
        QCOMPARE(found, QList<qint64>{0});
        const ServerResult indexes = ServerConnection::to(place.uri())
                                         .exec("SELECT indexname FROM pg_indexes WHERE tablename = 'clienti' "
                                               "ORDER BY indexname");
        QStringList names;
        for (int row = 0; row < indexes.rows(); ++row)
            names.append(QString::fromUtf8(indexes.value(row, 0)));
        QCOMPARE(names, (QStringList{QStringLiteral("clienti_grezzo"), QStringLiteral("clienti_pkey")}));
    }

    // A workstation's role with only SELECT, INSERT and UPDATE on tables made beforehand searches, saves,
    // appends and takes stock; a table missing that it may not make is refused naming the server.
    void operatorsRoleNeedsOnlyRowRights()
    {
        static int roles = 0;
        const QString role = QStringLiteral("operatore_%1").arg(++roles);
        QString operatorUri;
        ServerFolder place([&](const QString& owner) {
            operatorUri =
                QString(owner).replace(QStringLiteral("user=postgres"), QStringLiteral("user=") + role);
            return operatorUri;
        });
        ServerConnection& owner = ServerConnection::to(place.uri());
        ServerTables::make(owner, QStringLiteral("clienti"), SchedaCliente::layout);
        ServerTables::complete(owner, QStringLiteral("clienti"), SchedaCliente::layout,
                            ArchiveCatalog::searchedFields(QStringLiteral("Clienti.pro")));
        ServerRecordStore(place.uri(), QStringLiteral("clienti"), SchedaCliente::layout)
            .append(std::vector<Record>{client(QStringLiteral("uno")), client(QStringLiteral("due"))});
        const QByteArray name = role.toUtf8();
        place.sql("CREATE ROLE operatori_" + name + " NOLOGIN");
        place.sql("CREATE ROLE " + name + " LOGIN IN ROLE operatori_" + name);
        place.sql("GRANT USAGE ON SCHEMA public TO operatori_" + name);
        place.sql("GRANT SELECT, INSERT, UPDATE ON ALL TABLES IN SCHEMA public TO operatori_" + name);

        RecordFile file(place.clients(), SchedaCliente::layout);
        FieldCriteria criteria;
        criteria.add(SchedaCliente::Cliente, QStringLiteral("DU"));
        QList<qint64> found;
        file.scanCandidates(criteria.all(), [&](qint64 index, const RecordView&) { found.append(index); });
        QCOMPARE(found, QList<qint64>{1});
        file.overwrite(1, client(QStringLiteral("UNO")));
        QVERIFY(file.update(2, [](Record& record) {
            record.setText(SchedaCliente::Cliente, QStringLiteral("DUE"));
            return true;
        }));
        QCOMPARE(file.append(client(QStringLiteral("tre"))), 3);
        QCOMPARE(namesIn(file),
                 (QStringList{QStringLiteral("UNO"), QStringLiteral("DUE"), QStringLiteral("tre")}));

        try {
            RecordFile(place.file(QStringLiteral("Dipendenti.pro")), SchedaOperatore::layout);
            QFAIL("a table made by a role that may not make one");
        } catch (const StorageError& error) {
            const QString message = QString::fromUtf8(error.what());
            QVERIFY2(message.contains(ServerConnection::displayName(operatorUri)), qPrintable(message));
            QVERIFY2(message.contains(QLatin1StringView("archivi prepara")), qPrintable(message));
        }
    }

    // A save cut at its commit is told as it ended: saved when the server committed, even where its
    // answer was lost; failed when it did not; unknown while the server cannot be asked, and then a
    // second try of the same new card never saves it twice.
    void saveCutAtCommitTellsTheTruth_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<ConnectionCutter::Cut>("cut");
        QTest::addColumn<bool>("killServer");
        QTest::addColumn<QString>("told");
        using Cut = ConnectionCutter::Cut;
        const QString append = QStringLiteral("append");
        QTest::newRow("append, answer lost")
            << append << Cut::AnswerLost << false << QStringLiteral("salvata");
        QTest::newRow("append, cut before the commit")
            << append << Cut::BeforeCommit << false << QStringLiteral("fallita");
        QTest::newRow("append, answer lost, server killed")
            << append << Cut::AnswerLost << true << QStringLiteral("incerta");
        QTest::newRow("append, cut before, server killed")
            << append << Cut::BeforeCommit << true << QStringLiteral("incerta");
        QTest::newRow("overwrite, answer lost")
            << QStringLiteral("overwrite") << Cut::AnswerLost << false << QStringLiteral("salvata");
        QTest::newRow("overwrite, cut before the commit")
            << QStringLiteral("overwrite") << Cut::BeforeCommit << false << QStringLiteral("fallita");
        QTest::newRow("stock taken, answer lost")
            << QStringLiteral("update") << Cut::AnswerLost << false << QStringLiteral("salvata");
    }

    void saveCutAtCommitTellsTheTruth()
    {
        QFETCH(QString, operation);
        QFETCH(ConnectionCutter::Cut, cut);
        QFETCH(bool, killServer);
        QFETCH(QString, told);
        // A cluster of few databases of its own: its recovery after a kill is quick.
        static ThrowawayServer server(QStringLiteral("corte"));
        ConnectionCutter cutter(server);
        ServerFolder place([&](const QString& uri) { return cutter.uri(uri); }, server);
        RecordFile(place.clients(), SchedaCliente::layout).append(client(QStringLiteral("10")));
        const auto save = [&] {
            RecordFile file(place.clients(), SchedaCliente::layout);
            if (operation == QLatin1StringView("append")) {
                QCOMPARE(file.append(client(QStringLiteral("nuova"))), 2);
            } else if (operation == QLatin1StringView("overwrite")) {
                file.overwrite(1, client(QStringLiteral("9")));
            } else {
                QVERIFY(file.update(1, [](Record& record) {
                    record.setText(SchedaCliente::Cliente,
                                   QString::number(record.text(SchedaCliente::Cliente).toInt() - 1));
                    return true;
                }));
            }
        };
        cutter.arm(cut, killServer);
        QString outcome = QStringLiteral("salvata");
        try {
            save();
        } catch (const StorageError& error) {
            const QString message = QString::fromUtf8(error.what());
            outcome = message.contains(QStringLiteral("non è possibile sapere")) ? QStringLiteral("incerta")
                                                                                 : QStringLiteral("fallita");
            QVERIFY2(message.contains(ServerConnection::displayName(cutter.uri(place.uri()))),
                     qPrintable(message));
        }
        if (killServer)
            server.restart();
        QCOMPARE(outcome, told);
        if (outcome != QLatin1StringView("salvata"))
            save(); // the operator presses Salva again

        const QStringList expected = operation == QLatin1StringView("append")
                                         ? QStringList{QStringLiteral("10"), QStringLiteral("nuova")}
                                         : QStringList{QStringLiteral("9")};
        QCOMPARE(namesIn(RecordFile(place.clients(), SchedaCliente::layout)), expected);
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
