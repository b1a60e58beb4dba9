/*
 * Turns one species' statistics document into a record and the record into reference values. The
 * document is walked recursively, and known keys feed counts, ranges and category lists, while a
 * working state holds the current variant's prefix and threshold and the ranges gathered so far.
 * Afterwards the category lists are condensed: frequent values put their codes at position 0, and
 * the rows behind it become table columns. Only then can the record be transferred to the species'
 * entry, where fixed corrections follow. The text table is built last from the finished records,
 * since some corrections are written back into them.
 */
#include "exploration/canon_statistik.h"

#include "core/basiczusatzfunktionen.h"
#include "core/ed_bio_daten.h"
#include "core/zentrale_variablen_festlegungen.h"
#include "exploration/referenz_abfragen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace Auswertung_von_files {

namespace bz = Basiczusatzfunktionen;
namespace zvf = zentrale_variablen_festlegungen;

namespace {

const QString k_tab = QStringLiteral("\t");

// Start values of the statistics record: a range end still holding one was never set.
constexpr double k_start_min = 9999;
constexpr double k_start_min_dist = 9999999999.0;
// The distance histogram starts its running minimum here; a block without a counted bucket
// leaves it.
constexpr double k_start_min_dist_block = 10000000;

qint64 ganz(double wert) { return bz::ganzzahl_aus(wert, 0); }

bool gleich(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// The working values of one document. They are new for every species: a document without a
// variant line must not count with the threshold or the prefix of the species before it.
struct lese_zustand {
    // Counts the "count" keys met so far; the number links a category cell to its variant, and
    // later to the name at the same position in `e_namen`.
    qint64 w_zaehl_nr = 0;
    QString e_zaehl_praefix;
    // Histogram buckets count only above this number. It is renewed with each "count" key, so a
    // histogram is measured against the latest count before it.
    qint64 w_mindest_anzahl = 0;
    double d_min_t_stufe = 0;
    double d_max_t_stufe = 0;
    // A minimum above its maximum stands for an empty range: the first bucket that counts replaces
    // both ends, whatever its values.
    double d_min_t_gesamt = 1000000;
    double d_max_t_gesamt = 0;
    double d_min_d_stufe = 0;
    double d_max_d_stufe = 0;
    double d_min_d_gesamt = k_start_min_dist_block;
    double d_max_d_gesamt = 0;
    bool variante_gelesen = false;
};

// A JSON value as the text the document gives for it.
QString wert_text(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::String: return v.toString();
    case QJsonValue::Double: {
        // A whole number the document writes (a count) as it stands, every digit of it: the
        // document keeps it as a whole number where it fits the Int64 range.
        constexpr qint64 keine = std::numeric_limits<qint64>::min();
        // The smallest Int64 serves as the mark for "no whole number of this range", so a fraction
        // such as 0.27 goes on to the floating-point branch below.
        if (const qint64 ganz = v.toInteger(keine); ganz != keine)
            return QString::number(ganz);
        const double d = v.toDouble();
        if (std::floor(d) == d && std::fabs(d) < 1e15)
            return QString::number(qint64(d));
        // The shortest text that reads back as the same number, so 0.27 does not turn into a long
        // row of digits.
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Object: return QStringLiteral("{");
    case QJsonValue::Array: return QStringLiteral("[");
    default: return {};
    }
}

// A value's text up to its first ":" and its first ",", trimmed: the part a reader takes.
QString schnitt(const QString& text)
{
    // Cutting at both signs one after the other leaves the text before whichever comes first:
    // "Iron: 12, 5" gives "Iron" and "12,5" gives "12".
    QStringView t(text);
    if (const qsizetype p = t.indexOf(u':'); p >= 0)
        t = t.left(p);
    if (const qsizetype p = t.indexOf(u','); p >= 0)
        t = t.left(p);
    return t.trimmed().toString();
}

// A number: the JSON number itself, or the leading number of a text; 0 for anything else.
double zahl(const QJsonValue& v)
{
    // A JSON number is taken directly, without the detour through text, so the cut at a comma
    // cannot touch it.
    if (v.isDouble())
        return v.toDouble();
    if (v.isString())
        return bz::myval(schnitt(v.toString()));
    return 0;
}

bool ist_container(const QJsonValue& v) { return v.isObject() || v.isArray(); }

bool leer(const QJsonValue& v)
{
    return (v.isObject() && v.toObject().isEmpty()) || (v.isArray() && v.toArray().isEmpty());
}

// The name part of a category entry: the text between its section prefix and its ":".
QStringView eintrags_name(QStringView eintrag, qsizetype praefix_laenge)
{
    // With the prefix "AT- " of four characters, "AT- Helium:7" gives "Helium". The result is a
    // view into the entry and is valid only as long as the entry is not changed.
    const QStringView rest = eintrag.mid(praefix_laenge);
    const qsizetype doppelpunkt = rest.indexOf(u':');
    return doppelpunkt < 0 ? rest : rest.left(doppelpunkt);
}

// The code of a body type: the short codes of the four rocky kinds, else the initials of its words.
QString body_typ_code(const QString& name)
{
    // "Rocky Ice world" becomes ";RI;", while a name outside this table such as "Water world"
    // becomes ";Ww;" from its initials. The comparison ignores case.
    static const std::pair<const char*, const char*> k_kurz[] = {
        {"High metal content world", "HMC"}, {"Icy body", "I"}, {"Rocky body", "R"}, {"Rocky Ice world", "RI"}};
    QString code;
    for (const auto& [lang, kurz] : k_kurz) {
        if (gleich(name, lang))
            code = QLatin1String(kurz);
    }
    if (code.isEmpty()) {
        for (const QString& wort : name.split(u' ')) {
            if (!wort.isEmpty())
                code += wort.front();
        }
    }
    // The semicolons on both sides keep a search for ";R;" from hitting ";RI;". The prediction
    // wraps the body's class in the same way before it searches.
    return u';' + code + u';';
}

enum class liste_art { atmosphaeren, body_typen, lokale_sterne, primaere_sterne, vulkanismus };

// Pointers to members let one routine fill the lists of all categories. The names and the counters
// of a category run in parallel: the same index means the same value.
struct liste_felder {
    const char* praefix;
    QStringList ed_bio_auswertung::*namen;
    QList<qint64> ed_bio_auswertung::*zaehler;
};

liste_felder felder_von(liste_art art)
{
    switch (art) {
    case liste_art::atmosphaeren: return {"AT- ", &ed_bio_auswertung::e_atmosphaeren, &ed_bio_auswertung::w_atmosphaeren};
    case liste_art::body_typen: return {"BT- ", &ed_bio_auswertung::e_body_typen, &ed_bio_auswertung::w_body_typen};
    case liste_art::lokale_sterne: return {"LS- ", &ed_bio_auswertung::e_local_stars, &ed_bio_auswertung::w_local_stars};
    case liste_art::primaere_sterne:
        return {"PS- ", &ed_bio_auswertung::e_primary_stars, &ed_bio_auswertung::w_primary_stars};
    case liste_art::vulkanismus:
        return {"VB- ", &ed_bio_auswertung::e_body_vulkanismus, &ed_bio_auswertung::w_body_vulkanismus};
    }
    return {"AT- ", &ed_bio_auswertung::e_atmosphaeren, &ed_bio_auswertung::w_atmosphaeren};
}

// Holds only references to the record and the working state, so both must outlive the reader. It
// changes them as it walks and returns no result of its own.
class dokument_leser {
public:
    dokument_leser(ed_bio_auswertung& a, lese_zustand& z) : m_a(a), m_z(z) {}

    void durchgehen(const QJsonValue& v)
    {
        if (v.isObject()) {
            const QJsonObject o = v.toObject();
            // QJsonObject hands out its keys in sorted order, not as written. Thus "count" comes
            // before "name" within one object, and a variant has its number and threshold before
            // keys that sort later are read.
            for (auto it = o.begin(); it != o.end(); ++it)
                eintrag(it.key(), it.value());
        } else if (v.isArray()) {
            for (const QJsonValue& element : v.toArray())
                durchgehen(element);
        }
    }

private:
    // A branch that returns has used up its value. The others fall through to the end, where a
    // container is walked further, so nested variants are found whatever their own key is called.
    void eintrag(const QString& roh_schluessel, const QJsonValue& v)
    {
        const QString schluessel = schnitt(roh_schluessel);
        const QString wert = schnitt(wert_text(v));
        const auto ist = [&](const char* k) { return gleich(schluessel, k); };
        if (ist("count")) {
            zaehlen(wert);
        } else if (ist("fdevname")) {
        } else if (ist("atmos_types")) {
            return kategorie_liste(liste_art::atmosphaeren, v);
        } else if (ist("body_types")) {
            return kategorie_liste(liste_art::body_typen, v);
        } else if (ist("local_stars")) {
            return kategorie_liste(liste_art::lokale_sterne, v);
        } else if (ist("primary_stars")) {
            return kategorie_liste(liste_art::primaere_sterne, v);
        } else if (ist("volcanic_body_types")) {
            return kategorie_liste(liste_art::vulkanismus, v);
        } else if (ist("gravity")) {
            return; // the gravity range comes from "ming" and "maxg" alone
        } else if (ist("temperature")) {
            return temperaturen(v);
        } else if (extremwert(schluessel, v)) {
        } else if (ist("name")) {
            // The name lands at the next free position behind the species' name. The columns fit
            // only while each variant brings one "count" and one "name".
            m_a.e_namen.append(wert);
        } else if (ist("regions")) {
            return regionen(v);
        } else if (ist("materials")) {
            // An object is used up here. A list is left to the general walk below, which looks for
            // known keys inside its elements.
            if (v.isObject() && !leer(v))
                return materialien(v.toObject());
        } else if (ist("distance")) {
            return entfernungen(v);
        }
        // Keys no reader takes, and scalar keys whose value is a list: the list's own keys count.
        if (ist_container(v))
            durchgehen(v);
    }

    void zaehlen(const QString& wert)
    {
        ++m_z.w_zaehl_nr;
        // The second variant gets "002;". The prefix goes before each count in the category lists,
        // and the condensing step reads the column number back from it.
        m_z.e_zaehl_praefix = QStringLiteral("%1;").arg(m_z.w_zaehl_nr, 3, 10, QLatin1Char('0'));
        const qint64 anzahl = bz::dezimal_ganzzahl(wert);
        // Position 0 gathers the total over the variants and the single counts follow, so the
        // count of variant 2 stands at position 2. The list must already have its first element
        // here.
        m_a.w_ges_anz[0] = Basiczusatzfunktionen::summe_begrenzt(m_a.w_ges_anz[0], anzahl);
        m_a.w_ges_anz.append(anzahl);
        m_z.w_mindest_anzahl = mindest_anzahl(anzahl);
        // Only the ends of the current bucket are reset. The overall range stays and keeps growing
        // over the variants of the document.
        m_z.d_min_t_stufe = 100000.0;
        m_z.d_max_t_stufe = 0.0;
        m_z.variante_gelesen = true;
    }

    // One named value of a category list with its count text.
    void kategorie_zeile(liste_art art, const QString& roh_name, const QString& zaehl_text)
    {
        // Builds or extends one entry. A value counted 12 times in variant 1 and 7 times in
        // variant 2 becomes "<prefix><name>:<code>", TAB, "001;12", TAB, "002;7", with 19 in the
        // counter at the same index.
        const liste_felder f = felder_von(art);
        QStringList& namen = m_a.*f.namen;
        QList<qint64>& zaehler = m_a.*f.zaehler;
        QString name = schnitt(roh_name);
        QString code;
        if (art == liste_art::vulkanismus) {
            // The document names a body kind and a volcanism; the entry is the table row it leads to.
            const QString text = name.contains(u'-') ? bz::mynthfield(name + u':', u"-", 2).trimmed() : QString();
            const QString zeile = Suchen::ermittle_vulkanismus_nr(text, true);
            code = bz::mynthfield(zeile, u":", 2).trimmed();
            // From here on the name is that of the table row, so two body kinds with the same
            // volcanism meet in one entry and their counts are added up.
            name = bz::mynthfield(zeile, u":", 1).trimmed();
        } else if (art == liste_art::atmosphaeren) {
            code = Suchen::ermittle_atmosphaeren_nr(name);
        } else if (art == liste_art::body_typen) {
            code = body_typ_code(name);
        } else {
            code = QString::number(Suchen::ermittele_canon_stern_id(name));
        }
        // Counted in whole numbers: a count near the limit keeps its digits, a sum beyond it
        // stays at the limit.
        const qint64 anzahl = bz::dezimal_ganzzahl(zaehl_text);
        // Summed across the different white dwarf names and in addition to their own entries,
        // because the selection later also judges them as one group.
        if (art == liste_art::lokale_sterne && name.contains(QLatin1String("White Dwarf"), Qt::CaseInsensitive))
            m_a.w_local_white_dwarfs = bz::summe_begrenzt(m_a.w_local_white_dwarfs, anzahl);
        const QString gruppe = m_z.e_zaehl_praefix + zaehl_text;
        const qsizetype praefix = qsizetype(qstrlen(f.praefix));
        // The whole name decides: "S-type Star" is not "MS-type Star", "Helium" not "Thin Helium".
        for (qsizetype k = 1; k < namen.size(); ++k) {
            if (bz::gleich(eintrags_name(namen.at(k), praefix), name)) {
                namen[k] += k_tab + gruppe;
                if (k < zaehler.size())
                    zaehler[k] = bz::summe_begrenzt(zaehler.at(k), anzahl);
                return;
            }
        }
        // Name and counter are appended together. Adding to one list alone would shift the counts
        // against the names from here on.
        namen.append(QLatin1String(f.praefix) + name + u':' + code + k_tab + gruppe);
        zaehler.append(anzahl);
    }

    void kategorie_liste(liste_art art, const QJsonValue& v)
    {
        // In an object the keys are the names and the values their counts. A plain list has names
        // only, so its entries get an empty count text.
        if (v.isObject()) {
            const QJsonObject o = v.toObject();
            for (auto it = o.begin(); it != o.end(); ++it)
                kategorie_zeile(art, it.key(), ist_container(it.value()) ? QString() : schnitt(wert_text(it.value())));
        } else if (v.isArray()) {
            for (const QJsonValue& element : v.toArray()) {
                if (element.isString())
                    kategorie_zeile(art, element.toString(), QString());
            }
        }
    }

    // The buckets of a histogram: each bucket's "min", "max" and "value" in the document's order.
    template<typename F>
    static void buckets(const QJsonValue& v, F&& zeile)
    {
        // The keys arrive sorted, "max" and "min" before "value". The readers rely on this: they
        // judge a bucket when "value" comes and need both ends by then.
        const auto bucket = [&](const QJsonObject& o) {
            for (auto it = o.begin(); it != o.end(); ++it)
                zeile(schnitt(it.key()), zahl(it.value()));
        };
        if (v.isObject()) {
            bucket(v.toObject());
        } else if (v.isArray()) {
            for (const QJsonValue& element : v.toArray()) {
                if (element.isObject())
                    bucket(element.toObject());
            }
        }
    }

    void temperaturen(const QJsonValue& v)
    {
        buckets(v, [this](const QString& k, double zahl) {
            if (bz::gleich(k, u"max")) {
                m_z.d_max_t_stufe = zahl;
            } else if (bz::gleich(k, u"min")) {
                m_z.d_min_t_stufe = zahl;
            } else if (bz::gleich(k, u"value")) {
                // The count must exceed the threshold. With 2500 records in the variant the
                // threshold is 3, so a bucket of 3 is ignored and one of 4 widens the range.
                if (zahl > double(m_z.w_mindest_anzahl)) {
                    m_z.d_min_t_gesamt = std::min(m_z.d_min_t_gesamt, m_z.d_min_t_stufe);
                    m_z.d_max_t_gesamt = std::max(m_z.d_max_t_gesamt, m_z.d_max_t_stufe);
                }
                // After its count a bucket is finished. Without this reset, a following bucket
                // that lacks an end would take over the one of its neighbour.
                m_z.d_min_t_stufe = 100000;
                m_z.d_max_t_stufe = 0;
            }
        });
    }

    void entfernungen(const QJsonValue& v)
    {
        // A missing or empty histogram must not overwrite the record, as the assignment at the end
        // would do with the start values.
        if (!ist_container(v) || leer(v))
            return;
        buckets(v, [this](const QString& k, double zahl) {
            if (bz::gleich(k, u"max")) {
                m_z.d_max_d_stufe = zahl;
            } else if (bz::gleich(k, u"min")) {
                m_z.d_min_d_stufe = zahl;
            } else if (bz::gleich(k, u"value")) {
                if (zahl > double(m_z.w_mindest_anzahl)) {
                    m_z.d_min_d_gesamt = std::min(m_z.d_min_d_gesamt, m_z.d_min_d_stufe);
                    m_z.d_max_d_gesamt = std::max(m_z.d_max_d_gesamt, m_z.d_max_d_stufe);
                }
                m_z.d_min_d_stufe = k_start_min_dist_block;
                m_z.d_max_d_stufe = 0;
            }
        });
        // The histogram gives the range as it stands at its end, whatever was there before.
        m_a.d_max_dist = m_z.d_max_d_gesamt;
        // When no bucket counted, this stores 10000000 and the maximum is 0. The transfer
        // recognises both as "not set" and leaves the species' distances alone.
        m_a.d_min_dist = m_z.d_min_d_gesamt;
    }

    // The eight extreme keys; false for any other key.
    bool extremwert(const QString& schluessel, const QJsonValue& v)
    {
        // The rules differ in how they treat zero: for temperature, pressure and distance a
        // minimum of 0 means no value, while for gravity it is accepted as a real minimum.
        enum class regel { groesser, kleiner_positiv, kleiner };
        struct extrem {
            const char* schluessel;
            int element;
            double ed_bio_auswertung::*feld;
            regel ersetzen;
        };
        // The element number is the position in `e_data` and `e_minmax_typ`. The text table reads
        // the same positions in its own order, so a change here must be made there too.
        static constexpr extrem k_extreme[] = {
            {"maxd", 8, &ed_bio_auswertung::d_max_dist, regel::groesser},
            {"maxg", 4, &ed_bio_auswertung::d_max_gravity, regel::groesser},
            {"maxp", 6, &ed_bio_auswertung::d_max_pressure, regel::groesser},
            {"maxt", 2, &ed_bio_auswertung::d_max_temp, regel::groesser},
            {"mind", 7, &ed_bio_auswertung::d_min_dist, regel::kleiner_positiv},
            {"ming", 3, &ed_bio_auswertung::d_min_gravity, regel::kleiner},
            {"minp", 5, &ed_bio_auswertung::d_min_pressure, regel::kleiner_positiv},
            {"mint", 1, &ed_bio_auswertung::d_min_temp, regel::kleiner_positiv},
        };
        for (const extrem& e : k_extreme) {
            if (!gleich(schluessel, e.schluessel))
                continue;
            // With counted buckets from 152 to 176, a "mint" of 140 becomes 152 and a "maxt" of
            // 190 becomes 176. When no bucket counted, the results are at least 1000000 and at
            // most 0, which do not replace the start values.
            double wert = ist_container(v) ? 0.0 : zahl(v);
            // The temperature ends narrow to the buckets that held enough records.
            if (e.feld == &ed_bio_auswertung::d_min_temp)
                wert = std::max(wert, m_z.d_min_t_gesamt);
            else if (e.feld == &ed_bio_auswertung::d_max_temp)
                wert = std::min(m_z.d_max_t_gesamt, wert);
            // Every variant's value is noted, also one that does not become the new end; the
            // leading TAB makes it a column of its own.
            m_a.e_data[e.element] += k_tab + wert_maske(wert);
            double& feld = m_a.*e.feld;
            const bool ersetzen = e.ersetzen == regel::groesser ? wert > feld
                : e.ersetzen == regel::kleiner                  ? wert < feld
                                                                : wert > 0 && wert < feld;
            if (ersetzen) {
                feld = wert;
                m_a.e_minmax_typ[e.element].clear();
            }
            return true;
        }
        return false;
    }

    void regionen(const QJsonValue& v)
    {
        const auto region = [this](const QString& roh) {
            const QString name = bz::mynthfield(roh, u",", 1).trimmed();
            const qint64 nummer = Suchen::suche_galactic_region_id(name);
            // Numbers below 100 are not taken as a region, so a name that leads to one leaves no
            // trace in the record.
            if (nummer < 100)
                return;
            const QString text = QString::number(nummer);
            // Compared as whole numbers between the commas, so a region named by several variants
            // is entered once and a longer number containing this one does not hide it.
            if (m_a.e_regions[0].split(u',', Qt::SkipEmptyParts).contains(text))
                return;
            m_a.e_regions[0] += u',' + text;
            m_a.e_regions.append(QStringLiteral("GR- ") + name);
        };
        if (v.isArray()) {
            // Regions may come as a list of names or as an object whose keys are the names; in the
            // object the values are ignored.
            for (const QJsonValue& element : v.toArray()) {
                if (!ist_container(element))
                    region(wert_text(element));
            }
        } else if (v.isObject()) {
            const QJsonObject o = v.toObject();
            for (auto it = o.begin(); it != o.end(); ++it)
                region(it.key());
        }
    }

    void materialien(const QJsonObject& o)
    {
        QList<std::pair<qint64, QString>> liste;
        for (auto it = o.begin(); it != o.end(); ++it)
            liste.append({ganz(ist_container(it.value()) ? 0.0 : zahl(it.value())), schnitt(it.key())});
        if (liste.isEmpty())
            return;
        // Ascending order puts the highest count at the end, where it is read next; the selection
        // below then runs backwards from there.
        std::stable_sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        const qint64 hoechste = liste.back().first;
        // With a highest count of 500 the distance is 5, so materials from 495 up are taken. Below
        // 100 the distance is 0 and only those level with the highest remain.
        const qint64 abstand = hoechste < 100 ? 0 : ganz(std::max(double(hoechste) * 0.01, 1.0));
        const qint64 grenze = hoechste - abstand;
        // A highest count below 2 says nothing about a preference, so no material is entered.
        if (grenze < 2)
            return;
        static const QStringList k_gewoehnlich{QStringLiteral("Phosphorus"), QStringLiteral("Iron"),
                                               QStringLiteral("Carbon"), QStringLiteral("Sulphur"),
                                               QStringLiteral("Nickel")};
        for (auto it = liste.crbegin(); it != liste.crend(); ++it) {
            const QString codes = m_a.e_materialien.at(0);
            if (it->first < grenze)
                break;
            // Common materials are skipped only here, after they took part in setting the limit. A
            // rare one is thus entered only when it is about as frequent as the most frequent of
            // all.
            if (k_gewoehnlich.contains(it->second))
                continue;
            const qint64 nummer = Suchen::suche_material_id(it->second);
            const QString text = QString::number(nummer);
            if (nummer < 100 || text.size() != 3 || codes.split(u',', Qt::SkipEmptyParts).contains(text))
                continue;
            // The codes stand with commas between them and none in front, unlike the region list,
            // which starts with a comma.
            m_a.e_materialien[0] = codes.isEmpty() ? text : codes + u',' + text;
            m_a.e_materialien.append(QStringLiteral("BM- ") + it->second);
        }
    }

    ed_bio_auswertung& m_a;
    lese_zustand& m_z;
};

// The five passes: list, totals, factor, separator after each code.
struct pass_felder {
    QStringList ed_bio_auswertung::*liste;
    QList<qint64> ed_bio_auswertung::*summen;
    double faktor;
    // Body type codes bring their own semicolons and are joined directly, as in ";HMC;;RI;"; the
    // codes of the other categories need the comma to stay apart.
    bool mit_komma;
};

// The factor is the share of all records a value must exceed to count as typical: 15 percent for
// atmospheres, 10 for volcanism, 5 for stars and body types.
pass_felder pass_von(canon_kategorie k)
{
    switch (k) {
    case canon_kategorie::atmosphaeren: return {&ed_bio_auswertung::e_atmosphaeren, &ed_bio_auswertung::w_atmosphaeren, 0.15, true};
    case canon_kategorie::vulkanismus:
        return {&ed_bio_auswertung::e_body_vulkanismus, &ed_bio_auswertung::w_body_vulkanismus, 0.1, true};
    case canon_kategorie::primaere_sterne:
        return {&ed_bio_auswertung::e_primary_stars, &ed_bio_auswertung::w_primary_stars, 0.05, true};
    case canon_kategorie::lokale_sterne: return {&ed_bio_auswertung::e_local_stars, &ed_bio_auswertung::w_local_stars, 0.05, true};
    case canon_kategorie::body_typen: return {&ed_bio_auswertung::e_body_typen, &ed_bio_auswertung::w_body_typen, 0.05, false};
    }
    return {&ed_bio_auswertung::e_atmosphaeren, &ed_bio_auswertung::w_atmosphaeren, 0.15, true};
}

}

// One per started thousand, but at least 2: 0 and 999 give 2, 1000 gives 2 and 2500 gives 3. A
// negative count also gives 2.
qint64 mindest_anzahl(qint64 anzahl) { return std::max<qint64>(2, anzahl >= 0 ? anzahl / 1000 + 1 : 0); }

QString wert_maske(double wert)
{
    // Seven decimals, then trailing zeros go until one decimal is left: 0.27 stays "0.27" and 165
    // becomes "165.0".
    QString t = QString::number(wert, 'f', 7);
    const qsizetype punkt = t.indexOf(u'.');
    while (t.size() - punkt - 1 > 1 && t.endsWith(u'0'))
        t.chop(1);
    // The locale's sign is put in last, since the trimming works with the position of the "." that
    // QString::number writes in any locale.
    return t.replace(punkt, 1, QLocale().decimalPoint());
}

bool lies_canon_dokument(const QByteArray& json, ed_bio_auswertung& auswertung, QString* grund)
{
    QJsonParseError fehler;
    const QJsonDocument dokument = QJsonDocument::fromJson(json, &fehler);
    // Nothing has been written into the record up to here. After the walk below, a refusal can
    // leave it partly filled, so the caller must discard it.
    if (dokument.isNull()) {
        if (grund)
            *grund = QStringLiteral("Die Statistik ist kein gültiges JSON (%1)").arg(fehler.errorString());
        return false;
    }
    lese_zustand zustand;
    dokument_leser leser(auswertung, zustand);
    leser.durchgehen(dokument.isObject() ? QJsonValue(dokument.object()) : QJsonValue(dokument.array()));
    // Valid JSON alone is not enough: an empty object has no "count" and is refused, otherwise it
    // would pass as a species with no findings.
    if (!zustand.variante_gelesen) {
        if (grund)
            *grund = QStringLiteral("Die Statistik nennt keine Variante");
        return false;
    }
    return true;
}

// Rewrites the rows in place, so it may run only once per record and category. A second pass would
// read the finished columns as variant cells and append the codes again.
void ermittle_haeufige_werte(ed_bio_auswertung& a, canon_kategorie kategorie)
{
    const pass_felder p = pass_von(kategorie);
    QStringList& liste = a.*p.liste;
    const QList<qint64>& summen = a.*p.summen;
    // For 2000 records and atmospheres the threshold is 300: a value with a sum of 250 is left
    // out, one with 400 is selected. The lower bound of 1 means that a single record is not
    // enough.
    const double schwelle = std::max(1.0, double(a.w_ges_anz.value(0)) * p.faktor);
    // White dwarfs are also judged together. With 1000 records the threshold is 50, so three kinds
    // with 20 each are all selected, though none of them would reach it alone.
    const bool weisse_zwerge =
        kategorie == canon_kategorie::lokale_sterne && double(a.w_local_white_dwarfs) >= schwelle;
    const bool stern = kategorie == canon_kategorie::primaere_sterne || kategorie == canon_kategorie::lokale_sterne;
    // The first name is the species itself, so the number of variants is one less; a record
    // without any names gives 0 columns.
    const qsizetype n = std::max<qsizetype>(a.e_namen.size() - 1, 0);
    for (qsizetype i = 1; i < liste.size(); ++i) {
        const QStringList felder = liste.at(i).split(k_tab);
        QStringList zeile(n + 1);
        const QString& beschriftung = felder.at(0);
        const QString code = bz::mynthfield(beschriftung, u":", 2);
        const qint64 summe = summen.value(i);
        // A star needs a code above 99 as well, so a frequent star name that leads to a smaller
        // number does not enter the list. White dwarfs selected as a group pass without this test.
        bool gewaehlt = double(summe) > schwelle && (!stern || bz::myval(code) > 99);
        if (weisse_zwerge && beschriftung.contains(QLatin1String("White Dwarf"), Qt::CaseInsensitive))
            gewaehlt = true;
        if (gewaehlt) {
            zeile[0] = beschriftung;
            liste[0] += p.mit_komma ? code + u',' : code;
        } else {
            // A value that was not selected stays in the table with its name and loses only its
            // code, so the colon ends the label.
            zeile[0] = bz::mynthfield(beschriftung, u":", 1) + u':';
        }
        for (qsizetype f = 1; f < felder.size(); ++f) {
            // The cell "002;7" puts "7" into column 2. Variants that do not name the value keep an
            // empty column, so the rows stay aligned.
            const qint64 variante = ganz(bz::myval(bz::mynthfield(felder.at(f), u";", 1)));
            // A cell of a variant the record has no name for has no column.
            if (variante >= 1 && variante <= n)
                zeile[variante] = bz::mynthfield(felder.at(f), u";", 2);
        }
        // Inserted only now, because before this the index in the row equals the variant number;
        // the sum moves the variants one column to the right.
        zeile.insert(1, QString::number(summe));
        liste[i] = zeile.join(k_tab);
    }
}

void dokument_abschliessen(ed_bio_auswertung& a)
{
    // One to three rare materials say too little about a species to be a condition.
    if (!a.e_materialien.value(0).isEmpty() && a.e_materialien.size() - 1 < 4)
        a.e_materialien = QStringList{QString()};
    // The passes work on separate lists, so their order does not matter, but all must be done
    // before the transfer reads position 0 of the lists.
    for (canon_kategorie k : {canon_kategorie::atmosphaeren, canon_kategorie::vulkanismus,
                              canon_kategorie::primaere_sterne, canon_kategorie::lokale_sterne,
                              canon_kategorie::body_typen})
        ermittle_haeufige_werte(a, k);
}

void uebertrage_in_referenz(ed_bio_daten& s, ed_bio_auswertung& a)
{
    // Despite its name this compares nothing: it assigns the value only if the statistics supplied
    // one, so an unset end keeps what the species had.
    const auto minimum = [](double& ziel, double wert, bool gesetzt) {
        if (gesetzt)
            ziel = wert;
    };
    minimum(s.d_min_g, a.d_min_gravity, a.d_min_gravity != k_start_min);
    minimum(s.d_max_g, a.d_max_gravity, a.d_max_gravity != 0);
    // The temperature range is rounded outwards to whole degrees: 152.4 to 176.2 becomes 152 to
    // 177, so no recorded value falls outside.
    minimum(s.d_min_temp, std::floor(a.d_min_temp), a.d_min_temp != k_start_min);
    minimum(s.d_max_temp, std::ceil(a.d_max_temp), a.d_max_temp != 0);
    minimum(s.d_min_p, a.d_min_pressure, a.d_min_pressure != k_start_min);
    minimum(s.d_max_p, a.d_max_pressure, a.d_max_pressure != 0);
    minimum(s.d_min_d, a.d_min_dist, a.d_min_dist != k_start_min_dist && a.d_min_dist < k_start_min_dist_block);
    minimum(s.d_max_d, a.d_max_dist, a.d_max_dist != 0);
    const std::pair<QString ed_bio_daten::*, const QStringList*> listen[] = {
        {&ed_bio_daten::e_atmo, &a.e_atmosphaeren},         {&ed_bio_daten::e_body_typen, &a.e_body_typen},
        {&ed_bio_daten::e_vulkanismus, &a.e_body_vulkanismus}, {&ed_bio_daten::e_local_stars, &a.e_local_stars},
        {&ed_bio_daten::e_primary_stars, &a.e_primary_stars}, {&ed_bio_daten::e_regions, &a.e_regions},
        {&ed_bio_daten::e_mats, &a.e_materialien},
    };
    // Position 0 holds the selected codes. When it is empty the species keeps its former list,
    // since an empty one has a meaning of its own in the prediction.
    for (const auto& [feld, liste] : listen) {
        if (!liste->value(0).isEmpty())
            s.*feld = liste->value(0);
    }

    // Fixed corrections of genera whose statistics are known to mislead.
    const QString& code = s.e_generelle_bezeichnug;
    const auto hat = [&](const char* text) { return code.contains(QLatin1String(text), Qt::CaseInsensitive); };
    // A negative bound leaves that end alone. With `beide` the value also goes into the record, so
    // the text table shows the corrected number and not the statistical one.
    const auto temperatur = [&](double min, double max, bool beide) {
        if (min >= 0) {
            s.d_min_temp = min;
            if (beide)
                a.d_min_temp = min;
        }
        if (max >= 0) {
            s.d_max_temp = max;
            if (beide)
                a.d_max_temp = max;
        }
    };
    if (hat("_Ent_Stratum_07_"))
        temperatur(165, 346, true);
    // Only the species' minimum is raised here; the record, and with it the table, keeps the value
    // from the statistics.
    if (hat("_Ent_Stratum_03_") || hat("_Ent_Stratum_02_"))
        temperatur(165, -1, false);
    if (hat("_Ent_Stratum_06_"))
        temperatur(165, -1, false);
    if (hat("Recepta")) {
        // Replaces the codes the statistics gave, in the entry and in the record alike; the rows
        // behind position 0 still show the counted values.
        s.e_atmo = a.e_atmosphaeren[0] = QStringLiteral(";114;");
        if (hat("Ent_Recepta_01_"))
            s.e_body_typen = a.e_body_typen[0] = QStringLiteral(";HMC;;RI;;I;");
        if (hat("Ent_Recepta_02_"))
            s.e_body_typen = a.e_body_typen[0] = QStringLiteral(";R;;HMC;");
        if (hat("Ent_Recepta_03_"))
            s.e_body_typen = a.e_body_typen[0] = QStringLiteral(";I;;RI;");
    }
    if (hat("Tussocks")) {
        struct tussock {
            const char* nummer;
            double min, max;
        };
        // A -1 leaves that end as it is: "06" sets only the maximum of 195, "11" only the minimum
        // of 180, and "02" the range from 155 to 160.
        static constexpr tussock k_tussocks[] = {{"02", 155, 160}, {"03", 160, 170}, {"06", -1, 195}, {"07", 170, 175},
                                                 {"08", 175, 180}, {"11", 180, -1},  {"12", -1, 195}};
        for (const tussock& t : k_tussocks) {
            if (hat(t.nummer))
                temperatur(t.min, t.max, true);
        }
        s.d_max_g = std::max(std::min(s.d_max_g, 0.27), 0.27);
        a.d_max_gravity = s.d_max_g;
    }
    // Checked before appending, so a list kept from an earlier run does not gain the code a second
    // time.
    if (hat("_Ent_Bacterial_12_") && !s.e_body_typen.contains(QLatin1String("RI"), Qt::CaseInsensitive))
        s.e_body_typen += QStringLiteral(";RI;");
}

QStringList umweltdaten_tabelle(const QList<std::shared_ptr<ed_bio_auswertung>>& auswertungen)
{
    QStringList aus;
    QStringList kopf{QStringLiteral("Name"), QStringLiteral("Bezeichnung"), QStringLiteral("Werte ges.")};
    for (int i = 1; i <= 15; ++i)
        kopf << QStringLiteral("Werte %1").arg(i);
    aus << kopf.join(k_tab);
    for (const auto& zeiger : auswertungen) {
        if (!zeiger)
            continue;
        const ed_bio_auswertung& a = *zeiger;
        const QString n = a.e_namen.value(0);
        const QString kopf_name = a.e_namen.value(1);
        // Each row repeats the species' name in front, so the rows of different species can be
        // told apart when the table is sorted or filtered elsewhere.
        const auto zeile = [&](const QString& beschriftung, const QString& rest) {
            aus << n + k_tab + beschriftung + k_tab + rest;
        };
        aus << QStringList(QStringList{n, QStringLiteral("Namen")} + a.e_namen.mid(1)).join(k_tab);
        QStringList anzahlen;
        for (qint64 z : a.w_ges_anz)
            anzahlen << QString::number(z);
        zeile(QStringLiteral("Anzahl Daten"), anzahlen.join(k_tab));
        // The order follows the element numbers 1 to 8 of the extreme keys, because the loop below
        // fetches the notes of each range with `i + 1`.
        const std::pair<const char*, double> bereiche[] = {
            {"Min T", a.d_min_temp},        {"Max T", a.d_max_temp},         {"Min G", a.d_min_gravity},
            {"Max G", a.d_max_gravity},     {"Min P", a.d_min_pressure},     {"Max P", a.d_max_pressure},
            {"Min D", a.d_min_dist},        {"Max D", a.d_max_dist},
        };
        for (int i = 0; i < 8; ++i) {
            zeile(QLatin1String(bereiche[i].first),
                  wert_maske(bereiche[i].second) + a.e_data.value(i + 1) + k_tab + a.e_minmax_typ.value(i + 1));
        }
        struct abschnitt {
            const char* kopf;
            const char* codes;
            const QStringList* liste;
        };
        const abschnitt abschnitte[] = {
            {"AT- Atmosphaeren", "AT- Interne Bezeichnungen", &a.e_atmosphaeren},
            {"BT- Bodytypen", "BT- Interne Bezeichnungen", &a.e_body_typen},
            {"VB- Vulkanismus", "VB- Interne Bezeichnungen", &a.e_body_vulkanismus},
            {"LS- Local Stars", "LS- Interne Bezeichnungen", &a.e_local_stars},
            {"PS- Primary Stars", "PS- Interne Bezeichnungen", &a.e_primary_stars},
            {"GR- Galktische Regionen", "GR- Interne Bezeichnungen", &a.e_regions},
            {"BM- Besondere Materialien", "BM- Interne Bezeichnungen", &a.e_materialien},
        };
        for (const abschnitt& ab : abschnitte) {
            // Materials are dropped from the record when there are fewer than four, and then the
            // whole section is left out; the other sections appear even without codes.
            if (ab.liste == &a.e_materialien && a.e_materialien.value(0).isEmpty())
                continue;
            zeile(QLatin1String(ab.kopf), kopf_name);
            zeile(QLatin1String(ab.codes), ab.liste->value(0));
            // Position 0 was written as the code row above. The rows behind it already contain
            // their TABs from the condensing step and need only the species' name in front.
            for (qsizetype i = 1; i < ab.liste->size(); ++i)
                aus << n + k_tab + ab.liste->at(i);
            if (ab.liste == &a.e_local_stars && a.w_local_white_dwarfs > 0)
                zeile(QStringLiteral("LS- White Dwarfs Summe"), QString::number(a.w_local_white_dwarfs));
        }
    }
    // The region table follows once, behind all species, so that the numbers in the region code
    // rows can be looked up in the same document.
    aus << QStringLiteral("\tRegion\tInterne Nummer");
    for (const QString& region : std::as_const(zvf::e_galactic_regions))
        aus << k_tab + bz::mynthfield(region, u"\t", 1) + k_tab + bz::mynthfield(region, u"\t", 2);
    return aus;
}

}
