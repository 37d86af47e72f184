#include "dictwin/dictprofile.h"

#include "store/querycatalogue.h"

namespace nivra {

const DictProfile &hindiToEnglishProfile()
{
    static const DictProfile p{
        QStringLiteral("frmdict"),
        QStringLiteral("Nivra Hindi to English Dictionary"),
        7170,
        8340,
        &store::hindiToEnglishQueries(),
        {QStringLiteral("Optphonetic"), QStringLiteral("Optdevnagari")},
        QStringLiteral("Optphonetic"),
        true,
        {{QStringLiteral("frmdict"), QStringLiteral("Optphonetic")},
         {QStringLiteral("frmdict"), QStringLiteral("Optdevnagari")}},
        {{QStringLiteral("frmdict"), QStringLiteral("Optphonetic")},
         {QStringLiteral("frmengdict"), QStringLiteral("Optdevnagari")}},
        105,
    };
    return p;
}

const DictProfile &englishToHindiProfile()
{
    static const DictProfile p{
        QStringLiteral("frmengdict"),
        QStringLiteral("Nivra English to Hindi Dictionary"),
        7275,
        5370,
        &store::englishToHindiQueries(),
        {QStringLiteral("Option1")},
        QString(),
        false,
        {{QStringLiteral("frmengdict"), QStringLiteral("Option1")}},
        {{QStringLiteral("frmengdict"), QStringLiteral("Option1")}},
        106,
    };
    return p;
}

} // namespace nivra
