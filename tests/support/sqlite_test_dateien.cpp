/*
 * Builds SQLite files for tests over a short-lived connection and returns their path, or an empty
 * string when a step fails. baue opens the file and runs the steps it is handed. The damaged
 * database is first built whole that way, and its later pages are then overwritten as plain bytes
 * once the connection is closed.
 */
#include "support/sqlite_test_dateien.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace korvane_test {

namespace {

// Runs `schritte` on a new file at `pfad`; false when one fails.
template <typename F>
bool baue(const QString& pfad, F schritte)
{
    const QString verbindung = QStringLiteral("sqlite_test_bau");
    bool ok = false;
    {
        // db and the query live in this inner block because removeDatabase needs every object
        // using the connection gone; otherwise Qt warns that it is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbindung);
        db.setDatabaseName(pfad);
        if (db.open()) {
            QSqlQuery q(db);
            ok = schritte(q);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(verbindung);
    return ok;
}

}

QString baue_messwerte(const TestOrdner& ordner, const QString& name, const QList<double>& werte)
{
    const QString pfad = ordner.datei(name);
    const bool ok = baue(pfad, [&](QSqlQuery& q) {
        if (!q.exec(QStringLiteral("CREATE TABLE messwerte (nr INTEGER, name TEXT, wert REAL)"))
            || !q.prepare(QStringLiteral("INSERT INTO messwerte VALUES (?, ?, ?)")))
            return false;
        for (qsizetype i = 0; i < werte.size(); ++i) {
            // Values bind by position, in the order of the columns. For name "a.db" and values
            // 1.5, 2.5 the rows are (0, "a.db0", 1.5) and (1, "a.db1", 2.5).
            q.addBindValue(i);
            q.addBindValue(name + QString::number(i));
            q.addBindValue(werte.at(i));
            if (!q.exec())
                return false;
        }
        return true;
    });
    return ok ? pfad : QString();
}

QString baue_beschaedigte_datenbank(const TestOrdner& ordner, const QString& name)
{
    constexpr qint64 k_seite = 4096;
    const QString pfad = ordner.datei(name);
    const bool ok = baue(pfad, [](QSqlQuery& q) {
        if (!q.exec(QStringLiteral("PRAGMA page_size = %1").arg(k_seite))
            || !q.exec(QStringLiteral("CREATE TABLE messwerte (nr INTEGER, name TEXT, wert REAL)"))
            || !q.exec(QStringLiteral("INSERT INTO messwerte VALUES (0, 'heil', 1.5)"))
            || !q.exec(QStringLiteral("CREATE TABLE gross (nr INTEGER, text TEXT)")))
            return false;
        // Enough rows for many pages, so that the table's inner pages lie behind the third.
        return q.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1999) "
                                     "INSERT INTO gross SELECT i, 'Zeile ' || i || ' mit etwas Text' FROM n"));
    });
    if (!ok)
        return {};
    QFile datei(pfad);
    // Demands at least 32768 bytes, so that several pages lie behind offset 12288, where page 4
    // starts and the overwriting begins.
    if (!datei.open(QIODevice::ReadWrite) || datei.size() < 8 * k_seite || !datei.seek(3 * k_seite))
        return {};
    // Page 1 holds the schema, pages 2 and 3 the two tables' roots; from page 4 on only "gross".
    const QByteArray fremd(int(datei.size() - 3 * k_seite), 'Z');
    if (datei.write(fremd) != fremd.size())
        return {};
    return pfad;
}

}
