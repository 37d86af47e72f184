#include "store/storeconfig.h"

#include "shell/programfolder.h"
#include "shell/settingsstore.h"
#include "store/connectionstring.h"

namespace nivra::store {

QString storeFolder()
{
    const QByteArray overridden = qgetenv("NIVRA_STORE_DIR");
    if (!overridden.isEmpty())
        return QString::fromLocal8Bit(overridden);
    return programFolder();
}

QString storePassword()
{
    if (qEnvironmentVariableIsSet("NIVRA_STORE_PASSWORD"))
        return qEnvironmentVariable("NIVRA_STORE_PASSWORD");
    const SettingsStore settings(QStringLiteral("Nivra"));
    return settings.GetSetting(QStringLiteral("Store"), QStringLiteral("Password"),
                               QStringLiteral("keep all words close"));
}

QString storeFilePath()
{
    return storeFolder() + QStringLiteral("/Divev.mdb");
}

QString storeConnectionString()
{
    return buildConnectionString(storeFolder(), storePassword());
}

} // namespace nivra::store
