#pragma once
// The case-folded form of a name, for a look-up in a hash of folded names, made without an
// allocation for a name in ASCII of usual length: Unicode case folding folds ASCII to its lower
// case, which is folded here into a buffer of the object's own. Other names are folded by
// `QString::toCaseFolded`. The text lives as long as the object and is for the look-up only.

#include <QString>

class gefalteter_schluessel {
public:
    explicit gefalteter_schluessel(const QString& name)
    {
        const qsizetype n = name.size();
        if (n <= k_puffer) {
            const auto* z = reinterpret_cast<const char16_t*>(name.utf16());
            bool gross = false;
            qsizetype i = 0;
            for (; i < n && z[i] < 0x80; ++i) {
                const bool buchstabe = z[i] >= u'A' && z[i] <= u'Z';
                gross = gross || buchstabe;
                m_puffer[i] = buchstabe ? char16_t(z[i] + 32) : z[i];
            }
            if (i == n) {
                m_text = gross ? QString::fromRawData(reinterpret_cast<const QChar*>(m_puffer), n) : name;
                return;
            }
        }
        m_text = name.toCaseFolded();
    }
    gefalteter_schluessel(const gefalteter_schluessel&) = delete;
    gefalteter_schluessel& operator=(const gefalteter_schluessel&) = delete;

    const QString& text() const { return m_text; }

private:
    static constexpr qsizetype k_puffer = 128;
    char16_t m_puffer[k_puffer];
    QString m_text;
};
