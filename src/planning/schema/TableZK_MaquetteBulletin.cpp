#include "planning/schema/TableZK_MaquetteBulletin.h"

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/schema/TableZK_Signature.h"

namespace korvo {

TXiMaquetteBulletin_Base::TXiMaquetteBulletin_Base(TXiEntete* AXiEntete, TXiSignature* AXiSignature)
    : XiEntete(AXiEntete), XiSignature(AXiSignature) {}

TXiMaquetteBulletin::~TXiMaquetteBulletin() = default;

KORVO_RS(TableZK_MaquetteBulletin, Titre, "Bulletin du <<Période>>");
KORVO_RS(TableZK_MaquetteBulletin, Appreciations, "Appréciations");
KORVO_RS(TableZK_MaquetteBulletin, NomEntete, "Korvo");
KORVO_RS(TableZK_MaquetteBulletin, NomSignataire, "Le chef d'établissement");

void TXiMaquetteBulletin_Base::ApresConstruction() {
  TXiClientServeur<TypeMaquetteBulletin>::ApresConstruction();
  IndexLibelle = CreerIndex({"Libelle"}, true);
  IndexEstParDefaut = CreerIndex({"EstParDefaut"}, false);
}

void TXiMaquetteBulletin_Base::DeclarerReferencements() {
  TXiClientServeur<TypeMaquetteBulletin>::DeclarerReferencements();
  DeclarerReference("NumeroEntete", XiEntete, true);
  DeclarerReference("NumeroSignature", XiSignature, true);
}

void TXiMaquetteBulletin::InitialiserArticle(TypeMaquetteBulletin& article) {
  TXiMaquetteBulletin_Base::InitialiserArticle(article);
  article.OptionEnteteEtablissement = TOEERB_EnteteDefiniDansParametre;
  article.NomEntete = LireChaine(TableZK_MaquetteBulletin_RS_NomEntete);
  article.NumeroEntete = XiEntete ? XiEntete->NumeroEntetePrincipal : 0;
  article.OptionsAffichageEleve = static_cast<uint8_t>(OptionMaquette(TOAERB_AfficherDateNaissance) |
                                                       OptionMaquette(TOAERB_AfficherEffectifClasse));
  article.Titre = LireChaine(TableZK_MaquetteBulletin_RS_Titre);
  article.OptionsAffichageDestinataire =
      static_cast<uint8_t>(OptionMaquette(TOADRB_AfficherNom) | OptionMaquette(TOADRB_AfficherAdresse) |
                           OptionMaquette(TOADRB_AfficherAuFormatEnveloppe));
  article.LibelleAppreciation = LireChaine(TableZK_MaquetteBulletin_RS_Appreciations);
  article.OptionsAffichageServiceEtMoyenne = static_cast<uint16_t>(
      OptionMaquette(TOSMB_AfficherMoyenneEleve) | OptionMaquette(TOSMB_MettreEnGrasColonneMoyenneEleve) |
      OptionMaquette(TOSMB_AfficherMoyenneClasse) | OptionMaquette(TOSMB_AfficherMoyenneGenerale) |
      OptionMaquette(TOSMB_AfficherAppreciations));
  article.OptionsAffichageQuelsServices = 0xFF;
  article.OptionsAffichageQuelsSousServices = 0xFF;
  article.OptionsAffichageVieScolaire = static_cast<uint8_t>(OptionMaquette(TOVSRB_AfficherAbsencesInjustifiees));
  article.NomSignataire = LireChaine(TableZK_MaquetteBulletin_RS_NomSignataire);
}

uint32_t TXiMaquetteBulletin::NumeroParDefaut() {
  TypeMaquetteBulletin cle;
  cle.EstParDefaut = true;
  return IndexEstParDefaut->ChercherPremier(cle);
}

bool TXiMaquetteBulletin::EstSupprimable(uint32_t ANumero) {
  const TypeMaquetteBulletin* m = Contenu(ANumero);
  return !(m && m->EstParDefaut) && !EstReference(ANumero);
}

}  // namespace korvo
