#include "ui/app/daten_link.h"

#include <QByteArray>

namespace daten_link {

std::optional<QString> inhalt(const QString& adresse)
{
    if (!adresse.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
        return std::nullopt;
    const qsizetype komma = adresse.indexOf(QLatin1Char(','));
    if (komma < 0)
        return std::nullopt;
    // The header (media type and parameters) lies before the first comma; only a Base64 link
    // carries a file we can decode.
    const QStringView kopf = QStringView(adresse).left(komma);
    if (!kopf.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive))
        return std::nullopt;

    QByteArray nutzlast = QByteArray::fromPercentEncoding(QStringView(adresse).mid(komma + 1).toUtf8());
    nutzlast.removeIf([](char c) { return c == '\r' || c == '\n'; });
    // Anything else that is not Base64 (a stray comma or blank) is skipped by the decoder.
    return QString::fromUtf8(QByteArray::fromBase64(nutzlast));
}

}
