#include "plataforma/navegador.h"

#include <QDesktopServices>
#include <QUrl>

namespace plataforma {
namespace {
std::function<void(const QString&)> gAbridor;
}

bool AbrirEndereco(const QString& endereco) {
    const QString t = endereco.trimmed();
    if (t.isEmpty()) return false;
    const QUrl url(t, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (esquema != QLatin1String("http") && esquema != QLatin1String("https")))
        return false;
    if (gAbridor) {
        gAbridor(url.toString());
        return true;
    }
    return QDesktopServices::openUrl(url);
}

void teste::DesviarAbertura(std::function<void(const QString&)> abridor) {
    gAbridor = std::move(abridor);
}

} // namespace plataforma
