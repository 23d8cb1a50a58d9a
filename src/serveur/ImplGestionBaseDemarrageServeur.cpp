#include "serveur/ImplGestionBaseDemarrageServeur.h"

#include "Librairies/LibrairiesKorvo/Xml/XMLUtils.h"

namespace korvo {

TImplGestionBaseDemarrageServeur::TImplGestionBaseDemarrageServeur(IPersistanceParametresApplicatif* parametres,
                                                                   IListeNetBases* liste)
    : TObjetInterfacable(true), FParametres(parametres) {
  if (!liste) throw Exception(LireChaine(ImplGestionBaseDemarrageServeur_RS_MauvaisOrdreInitialisation));
  FAbonne = std::make_unique<TAbonneurEvenementListeNetBase>(
      liste, 0, TAbonneurEvenementListeNetBase::TEvenementListe{},
      [this](TNetBase* base, TypeEvenementNetBase evenement) { SurEvenementBase(base, evenement); });
}

void TImplGestionBaseDemarrageServeur::SetChargementBase(bool charger) {
  if (charger == FChargementBase) return;
  FChargementBase = charger;
  Ecrire();
}

void TImplGestionBaseDemarrageServeur::SetNomBase(const std::string& nom) {
  if (nom == FNomBase) return;
  FNomBase = nom;
  Ecrire();
}

void TImplGestionBaseDemarrageServeur::Lire() {
  if (!FParametres) return;
  TNoeudXml section;
  int32_t version = 0;
  bool depuisModele = false;
  if (!FParametres->LireSectionParametres(SectionParametresBaseDemarrage, section, version, depuisModele)) return;
  if (NoeudExiste(section, "ChargementBase/text()"))
    FChargementBase = LireValeurNoeud(section, "ChargementBase/text()") == "true";
  if (NoeudExiste(section, "NomBase/text()")) FNomBase = LireValeurNoeud(section, "NomBase/text()");
}

void TImplGestionBaseDemarrageServeur::Ecrire() {
  if (!FParametres) return;
  TNoeudXml section;
  FParametres->EcrireSectionParametres(SectionParametresBaseDemarrage, 1, section, true);
  AjouterNoeudTexte(section, "ChargementBase", FChargementBase ? "true" : "false");
  AjouterNoeudTexte(section, "NomBase", FNomBase);
  FParametres->EnregistrerParametres();
}

void TImplGestionBaseDemarrageServeur::SurEvenementBase(TNetBase* base, TypeEvenementNetBase evenement) {
  if (evenement == evt_NomBaseChange) {
    if (base->EstDansEtat(ENB_NonServie) && !base->GetChemin().empty()) SetNomBase(base->GetChemin());
  } else if (evenement == evt_ChargementBaseChange) {
    if (base->EstChargee()) SetNomBase(base->GetChemin());
  }
}

}  // namespace korvo
