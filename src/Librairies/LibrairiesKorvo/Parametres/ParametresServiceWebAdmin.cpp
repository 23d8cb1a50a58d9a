#include "Librairies/LibrairiesKorvo/Parametres/ParametresServiceWebAdmin.h"

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"

namespace korvo {

TParametresServiceWebAdmin::TParametresServiceWebAdmin(IPersistanceParametresApplicatif* APersistance)
    : TObjetInterfacable(true), FPersistance(APersistance) {
  Lire();
}

void TParametresServiceWebAdmin::Lire() {
  if (!FPersistance) return;
  TNoeudXml racine = FPersistance->Racine();
  TNoeudXml section;
  for (TNoeudXml n = racine ? racine.PremierEnfant() : TNoeudXml(); n; n = n.Suivant())
    if (n.EstElement() && n.Nom() == SectionParametresServiceWebAdmin) section = n;
  if (!section) return;
  for (TNoeudXml n = section.PremierEnfant(); n; n = n.Suivant()) {
    if (!n.EstElement()) continue;
    if (n.Nom() == CleParametreAdministrableWebAdmin) {
      int32_t valeur = 0;
      FAdministrable = EssayerChaineEnEntier(n.Texte(), valeur) && valeur != 0;
    } else if (n.Nom() == CleParametrePortTcpWebAdmin) {
      FPortTcp = n.Texte();
    }
  }
}

void TParametresServiceWebAdmin::Enregistrer() {
  if (!FPersistance) return;
  TNoeudXml section;
  FPersistance->EcrireSectionParametres(SectionParametresServiceWebAdmin, 1, section, true);
  if (!section) return;
  if (FAdministrable)
    section.AjouterEnfant(section.Document()->CreerElement(CleParametreAdministrableWebAdmin)).SetTexte("1");
  TNoeudXml port = section.AjouterEnfant(section.Document()->CreerElement(CleParametrePortTcpWebAdmin));
  if (!FPortTcp.empty()) port.SetTexte(FPortTcp);
  // A failed save is the file's business: the value stays in memory.
  (void)FPersistance->EnregistrerParametres();
}

void TParametresServiceWebAdmin::SetPortTcp(const std::string& APort) {
  FPortTcp = APort;
  Enregistrer();
}

void TParametresServiceWebAdmin::SetAdministrable(bool AValeur) {
  FAdministrable = AValeur;
  Enregistrer();
}

}  // namespace korvo
