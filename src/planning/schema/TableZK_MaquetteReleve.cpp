#include "planning/schema/TableZK_MaquetteReleve.h"

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/schema/TableZK_Signature.h"

namespace korvo {

TXiMaquetteReleve_Base::TXiMaquetteReleve_Base(TXiEntete* AXiEntete, TXiSignature* AXiSignature)
    : XiEntete(AXiEntete), XiSignature(AXiSignature) {}

TXiMaquetteReleve::~TXiMaquetteReleve() = default;

KORVO_RS(TableZK_MaquetteReleve, Titre, "Relevé du <<Période>>");
KORVO_RS(TableZK_MaquetteReleve, NomEntete, "Korvo");
KORVO_RS(TableZK_MaquetteReleve, NomSignataire, "Le chef d'établissement");

void TXiMaquetteReleve_Base::ApresConstruction() {
  TXiClientServeur<TypeMaquetteReleve>::ApresConstruction();
  IndexLibelle = CreerIndex({"Libelle"}, true);
  IndexEstParDefaut = CreerIndex({"EstParDefaut"}, false);
}

void TXiMaquetteReleve_Base::DeclarerReferencements() {
  TXiClientServeur<TypeMaquetteReleve>::DeclarerReferencements();
  DeclarerReference("NumeroEntete", XiEntete, true);
  DeclarerReference("NumeroSignature", XiSignature, true);
}

void TXiMaquetteReleve::InitialiserArticle(TypeMaquetteReleve& article) {
  TXiMaquetteReleve_Base::InitialiserArticle(article);
  article.OptionEnteteEtablissement = TOEERB_EnteteDefiniDansParametre;
  article.NomEntete = LireChaine(TableZK_MaquetteReleve_RS_NomEntete);
  article.NumeroEntete = XiEntete ? XiEntete->NumeroEntetePrincipal : 0;
  article.OptionsAffichageEleve = static_cast<uint8_t>(OptionMaquette(TOAERB_AfficherDateNaissance) |
                                                       OptionMaquette(TOAERB_AfficherEffectifClasse));
  article.Titre = LireChaine(TableZK_MaquetteReleve_RS_Titre);
  article.OptionsAffichageDestinataire =
      static_cast<uint8_t>(OptionMaquette(TOADRB_AfficherNom) | OptionMaquette(TOADRB_AfficherAdresse));
  article.OptionsAffichageDevoirs = static_cast<uint8_t>(OptionMaquette(TODR_AfficherCommentaireDevoir) |
                                                         OptionMaquette(TODR_AfficherCoefficientDevoir));
  article.OptionsAffichageQuelsServices = 0xFF;
  article.OptionsAffichageQuelsSousServices = 0xFF;
  article.OptionsAffichageVieScolaire = static_cast<uint8_t>(OptionMaquette(TOVSRB_AfficherAbsencesInjustifiees));
  article.NomSignataire = LireChaine(TableZK_MaquetteReleve_RS_NomSignataire);
}

uint32_t TXiMaquetteReleve::NumeroParDefaut() {
  TypeMaquetteReleve cle;
  cle.EstParDefaut = true;
  return IndexEstParDefaut->ChercherPremier(cle);
}

bool TXiMaquetteReleve::EstSupprimable(uint32_t ANumero) {
  const TypeMaquetteReleve* m = Contenu(ANumero);
  return !(m && m->EstParDefaut) && !EstReference(ANumero);
}

}  // namespace korvo
