#include "CommunProduits/ConfigAdminEcrans/CadreConfigAdminWindowsDouble.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "CommunProduits/ConfigAdmin/ParamConfigAdminWindows.h"

namespace korvo {

TCadreConfigAdminWindowsDouble::TCadreConfigAdminWindowsDouble(QWidget* AOwner) : QWidget(AOwner) {
  setObjectName(QStringLiteral("CadreConfigAdminWindowsDouble"));
  auto* disposition = new QVBoxLayout(this);
  auto* titre = new QLabel(QStringLiteral("Configuration du système"), this);
  QFont police = titre->font();
  police.setBold(true);
  titre->setFont(police);
  disposition->addWidget(titre);
  FPages = new QLabel(this);
  FPages->setObjectName(QStringLiteral("Pages"));
  disposition->addWidget(FPages);
  disposition->addStretch();
}

QString TCadreConfigAdminWindowsDouble::TextePages() const {
  struct Page {
    TypeAffichageConfigAdminWindows Affichage;
    const char* Nom;
  };
  static constexpr Page kPages[] = {{TypeAffichageConfigAdminWindows::cawServeurHttp, "Serveur HTTP"},
                                    {TypeAffichageConfigAdminWindows::cawProxyWinhttp, "Proxy"},
                                    {TypeAffichageConfigAdminWindows::cawServices, "Services"}};
  QStringList noms;
  for (const Page& page : kPages)
    if ((FParametres.Affichages & AffichageConfigAdmin(page.Affichage)) != 0) noms << QString::fromUtf8(page.Nom);
  return noms.isEmpty() ? QStringLiteral("Aucune page") : QStringLiteral("Pages : ") + noms.join(QStringLiteral(", "));
}

bool TCadreConfigAdminWindowsDouble::Initialiser(const TypeParamCadreConfigAdminWindows& AParametres) {
  FParametres = AParametres;
  FPages->setText(TextePages());
  return !AParametres.ModeSilencieux;
}

void TCadreConfigAdminWindowsDouble::ToucheRelachee(int ATouche) {
  if (ATouche == kToucheRafraichirConfigAdmin) ++FRafraichissements;
}

}  // namespace korvo
