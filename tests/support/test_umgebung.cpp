#include "support/test_umgebung.h"

#include "core/uhr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace korvane_test {

void init_test_umgebung()
{
    QStandardPaths::setTestModeEnabled(true);
}

QString shared_ordner()
{
    const QByteArray env = qgetenv("KORVANE_SHARED");
    if (!env.isEmpty())
        return QDir(QString::fromLocal8Bit(env)).absolutePath() + QLatin1Char('/');
    return QDir(QStringLiteral(KORVANE_QUELLEN "/../shared")).absolutePath() + QLatin1Char('/');
}

QString journal_ordner() { return shared_ordner() + QStringLiteral("journals/"); }
QString json_ordner() { return shared_ordner() + QStringLiteral("json/"); }
QString testdaten_ordner() { return QStringLiteral(KORVANE_TESTDATEN "/"); }

TestOrdner::TestOrdner() = default;

QString TestOrdner::pfad() const { return m_dir.path() + QLatin1Char('/'); }

QString TestOrdner::datei(const QString& name) const { return pfad() + name; }

QString TestOrdner::schreibe(const QString& name, const QByteArray& inhalt) const
{
    const QString ziel = datei(name);
    QDir().mkpath(QFileInfo(ziel).absolutePath());
    QFile f(ziel);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(inhalt);
    return ziel;
}

QByteArray TestOrdner::lies(const QString& name) const
{
    QFile f(datei(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QString TestOrdner::kopiere_hinein(const QString& quelle, const QString& name) const
{
    const QString ziel = datei(name.isEmpty() ? QFileInfo(quelle).fileName() : name);
    QDir().mkpath(QFileInfo(ziel).absolutePath());
    QFile::remove(ziel);
    QFile::copy(quelle, ziel);
    QFile(ziel).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return ziel;
}

TestUhr::TestUhr(const QDateTime& jetzt_utc) { Uhr::setze_jetzt(jetzt_utc); }

TestUhr::TestUhr(const QString& jetzt_utc)
{
    QDateTime t = QDateTime::fromString(jetzt_utc, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    t.setTimeZone(QTimeZone::utc());
    Uhr::setze_jetzt(t);
}

TestUhr::~TestUhr() { Uhr::echte_zeit(); }

void TestUhr::setze(const QDateTime& jetzt_utc) { Uhr::setze_jetzt(jetzt_utc); }

void TestUhr::weiter(qint64 sekunden) { Uhr::weiter(sekunden); }

AufzeichnendeUi::AufzeichnendeUi() { m_vorher = setze_ui(this); }

AufzeichnendeUi::~AufzeichnendeUi() { setze_ui(m_vorher); }

void AufzeichnendeUi::aufruf(const QString& name, const QVariantList& argumente)
{
    aufrufe.append({name, argumente});
}

QVariant AufzeichnendeUi::antwort(const QString& name, const QVariantList& argumente, const QVariant& vorgabe)
{
    aufrufe.append({name, argumente});
    auto it = m_antworten.find(name);
    if (it != m_antworten.end() && !it->isEmpty())
        return it->dequeue();
    return vorgabe;
}

void AufzeichnendeUi::antworte(const QString& name, const QVariant& wert) { m_antworten[name].enqueue(wert); }

QList<AufzeichnendeUi::aufzeichnung> AufzeichnendeUi::aufrufe_von(const QString& name) const
{
    QList<aufzeichnung> r;
    for (const auto& a : aufrufe)
        if (a.name == name)
            r.append(a);
    return r;
}

QStringList texte(const QSignalSpy& spion)
{
    QStringList liste;
    for (const QList<QVariant>& argumente : spion)
        liste.append(argumente.value(0).toString());
    return liste;
}

QStringList AufzeichnendeUi::texte(const QString& name) const
{
    QStringList r;
    for (const auto& a : aufrufe_von(name))
        r.append(a.argumente.isEmpty() ? QString() : a.argumente.first().toString());
    return r;
}

}
