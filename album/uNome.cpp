#include "album/uNome.h"

TfNome::TfNome() : TfProvisoria(QStringLiteral("fNome"), QStringLiteral("Jogadores")) {
    edNome = new plataforma::TEdit(this);
    edNome->setGeometry(90, 20, 300, 32);
    edNome->OnKeyPress = [this](QChar& k) {
        if (k == QChar(0x1b)) Close();
    };
}
