// Decimals in the records of the data files: whatever a record holds (huge, subnormal, negative
// zero, infinite, NaN), no writer writes "inf" or "nan", what is written reads back as written,
// and a value the reader takes is written again the same.

#include "core/basiczusatzfunktionen.h"
#include "core/ed_mission.h"
#include "core/ed_route.h"
#include "core/ed_systeme.h"
#include "core/grund_funktionen_zustand.h"
#include "core/verkaufs_multiplikatoren.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "programm/anbindungen.h"
#include "programm/module_zuruecksetzen.h"
#include "store/cmdr_saetze.h"
#include "store/erkundungs_saetze.h"
#include "store/sternsysteme_datei.h"
#include "support/test_umgebung.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace dea = Datei_ein_und_ausgabe;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

using lesen_t = std::function<std::optional<double>(const QString&)>;

struct schreiber {
    const char* name;
    std::function<QString(double)> schreiben; // the record holding the value
    lesen_t lesen;                            // the value read back; nothing when none was written
    bool haelt_winzige;                       // writes a subnormal value so that it reads back
};

ed_systeme system_mit_masse(double masse)
{
    ed_systeme s;
    s.e_name = QStringLiteral("Kleinsystem");
    s.w_total_body_count = 1;
    s.w_system_wert = 1;
    s.bodies = {std::make_shared<ed_body>(), std::make_shared<ed_body>()};
    ed_body& b = *s.bodies[1];
    b.w_body_id = 1;
    b.e_name = QStringLiteral("A 1");
    b.w_k = 300;
    b.d_masse = masse;
    b.w_anz_bio_signale = 2;
    b.d_surface_temp = masse; // the same value in the body's environment piece
    return s;
}

std::optional<double> masse_aus(const QString& satz, bool umwelt)
{
    const auto s = dea::import_ucc_system(satz, {});
    const auto b = s->body(1);
    if (!b || b->w_body_id != 1)
        return std::nullopt;
    return umwelt ? b->d_surface_temp : b->d_masse;
}

const schreiber k_schreiber[] = {
    {"Körpermasse", [](double v) { return dea::export_ucc_system(system_mit_masse(v)); },
     [](const QString& t) { return masse_aus(t, false); }, true},
    {"Oberflächentemperatur", [](double v) { return dea::export_ucc_system(system_mit_masse(v)); },
     [](const QString& t) { return masse_aus(t, true); }, true},
    {"Sternsystem-Position",
     [](double v) {
         auto s = std::make_shared<ed_systeme>();
         s->e_name = QStringLiteral("Alpha");
         s->d_x_pos = v;
         s->d_y_pos = 1;
         s->d_z_pos = 2;
         Grund_funktionen::Systeme = {s};
         return dea::export_fraktionen_sternensysteme(true);
     },
     [](const QString& t) -> std::optional<double> {
         Grund_funktionen::Systeme.clear();
         dea::importiert_fraktionen_sternensysteme(t);
         const auto& s = Grund_funktionen::Systeme.value(0);
         if (!s || !s->hat_position())
             return std::nullopt;
         return s->d_x_pos;
     },
     false},
    {"Wegpunkt-Breite",
     [](double v) {
         ed_wegpunkt_position p;
         p.m_lat = v;
         p.m_lng = 1;
         return dea::export_wpi(p);
     },
     [](const QString& t) -> std::optional<double> {
         const auto p = dea::import_wpi(t.mid(4));
         return p ? std::optional<double>(p->m_lat) : std::nullopt;
     },
     false},
    {"Planetenradius",
     [](double v) {
         ed_wegpunkte l;
         l.d_radius = v;
         return dea::export_wpe(l);
     },
     [](const QString& t) -> std::optional<double> {
         const auto l = dea::import_wpe(t.mid(4));
         return l ? std::optional<double>(l->d_radius) : std::nullopt;
     },
     false},
    {"Missions-Multiplikator",
     [](double v) {
         ed_mission m;
         m.id = 1;
         m.m_bgs_verkauf_multiplikator = v;
         return dea::wandele_mission_in_text(m, false, true);
     },
     [](const QString& t) -> std::optional<double> {
         return dea::wandele_text_in_mission(t.mid(4))->m_bgs_verkauf_multiplikator;
     },
     false},
    {"Verkaufs-Multiplikator",
     [](double v) {
         zvf::e_verk_multipl.clear();
         Grund_funktionen::verkauf_mtpl_eintragen(20250301120000, 7, v);
         return zvf::e_verk_multipl.join(QLatin1Char('\t'));
     },
     [](const QString& t) -> std::optional<double> {
         zvf::e_verk_multipl = {t};
         return Suchen::suche_vergangene_verk_multipl(20250301120000, 7);
     },
     false},
};

}

class tst_zahlen_rundreise : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { korvane_test::init_test_umgebung(); }
    void init()
    {
        Grund_funktionen::alle_module_zuruecksetzen();
        Grund_funktionen::alle_anbindungen_einrichten();
    }

    void rundreise_data()
    {
        QTest::addColumn<int>("nr");
        QTest::addColumn<double>("wert");
        constexpr double inf = std::numeric_limits<double>::infinity();
        const std::pair<const char*, double> werte[] = {
            {"gewöhnlich", 123.456},
            {"1e300", 1e300},
            {"größte", std::numeric_limits<double>::max()},
            {"-größte", -std::numeric_limits<double>::max()},
            {"subnormal", 1e-310},
            {"kleinste subnormale", std::numeric_limits<double>::denorm_min()},
            {"-0", -0.0},
            {"inf", inf},
            {"-inf", -inf},
            {"nan", std::numeric_limits<double>::quiet_NaN()},
        };
        for (int nr = 0; nr < int(std::size(k_schreiber)); ++nr) {
            for (const auto& [name, wert] : werte)
                QTest::addRow("%s %s", k_schreiber[nr].name, name) << nr << wert;
        }
    }
    void rundreise()
    {
        QFETCH(int, nr);
        QFETCH(double, wert);
        const schreiber& s = k_schreiber[nr];
        const QString text = s.schreiben(wert);
        // "inf" or "nan" as a value, not as a tag ("INF:" is a mission's influence).
        static const QRegularExpression k_nicht_endlich(QStringLiteral("(?<![a-z])(inf|nan)(?![a-z:])"),
                                                        QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(!text.contains(k_nicht_endlich), qPrintable(text.left(200)));
        const std::optional<double> gelesen = s.lesen(text);
        if (!std::isfinite(wert)) {
            // Nothing to keep: no value, or 0.
            QVERIFY(!gelesen || *gelesen == 0);
            return;
        }
        if (wert == 0) {
            QVERIFY(!gelesen || (*gelesen == 0 && !std::signbit(*gelesen)));
            return;
        }
        QVERIFY(gelesen);
        QVERIFY(std::isfinite(*gelesen));
        const bool winzig = std::abs(wert) < 1e-9;
        if (!winzig || s.haelt_winzige) {
            // Huge values come back to the last bit; a subnormal too where the record keeps it.
            QCOMPARE(*gelesen, wert);
        } else {
            QCOMPARE(*gelesen, 0.0);
        }
        // Read back as written: writing the value read gives the same record.
        QCOMPARE(s.schreiben(*gelesen), text);
    }

    // A body with a tiny mass stays a body with a mass across two saves.
    void winzige_masse_bleibt_erhalten()
    {
        const QString erst = dea::export_ucc_system(system_mit_masse(1e-12));
        const auto s = dea::import_ucc_system(erst, {});
        QCOMPARE(dea::export_ucc_system(*s), erst);
        QCOMPARE(s->body(1)->d_masse, 1e-12);
    }

    // A value out of a double's range in a record is refused as it is read, never infinity.
    void gelesen_ausser_bereich_data()
    {
        QTest::addColumn<int>("nr");
        QTest::addColumn<QString>("zahl");
        for (int nr : {0, 2, 6}) {
            for (const char* zahl : {"1e999", "-1e999", "inf", "nan"})
                QTest::addRow("%s %s", k_schreiber[nr].name, zahl) << nr << QString::fromLatin1(zahl);
        }
    }
    void gelesen_ausser_bereich()
    {
        QFETCH(int, nr);
        QFETCH(QString, zahl);
        const schreiber& s = k_schreiber[nr];
        const QString text = s.schreiben(123.25).replace(QLatin1String("123.25"), zahl);
        QVERIFY(text.contains(zahl));
        const std::optional<double> gelesen = s.lesen(text);
        QVERIFY(!gelesen || std::isfinite(*gelesen));
        if (gelesen)
            QVERIFY(!s.schreiben(*gelesen).contains(zahl, Qt::CaseInsensitive));
    }
};

QTEST_GUILESS_MAIN(tst_zahlen_rundreise)
#include "tst_zahlen_rundreise.moc"
