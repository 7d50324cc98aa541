#pragma once

#include <QString>

// The proxy password is kept in the credential store under this key. Older
// versions kept it in the clear under the settings key "Proxy Password".
extern const QString proxyPasswordKey;
extern const QString plainProxyPasswordSetting;

// The stored proxy password: the credential store's entry, or, while that
// holds none (or cannot be reached), the older plain-text setting.
QString storedProxyPassword();
