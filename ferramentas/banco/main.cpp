// bancoquest: ver "bancoquest --help".
#include "banco.h"

#include <cstdio>

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QString saida, erros;
    const int r = banco::Principal(args, saida, erros);
    const QByteArray s = saida.toUtf8(), e = erros.toUtf8();
    std::fwrite(s.constData(), 1, static_cast<size_t>(s.size()), stdout);
    std::fwrite(e.constData(), 1, static_cast<size_t>(e.size()), stderr);
    return r;
}
