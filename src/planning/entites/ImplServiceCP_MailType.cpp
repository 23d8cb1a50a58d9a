#include "planning/entites/ImplServiceCP_MailType.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_MailType.h"

namespace korvo {

TServiceMailTypeCP::TServiceMailTypeCP(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                       TBaseXiZK* ABaseZK, TRef<TGardeAppelsDistants> AGarde)
    : TServiceEntite(AListeProxies, ANetBase, ABaseZK, std::move(AGarde)), FXiMailType(ABaseZK->XiMailType) {}

void TServiceMailTypeCP::DeclarerNumerosCP(IInfoServiceInvocable* AInfo) {
  for (const char* m : {"ModifierLibelle", "ModifierObjet", "ModifierTexte", "Supprimer"})
    DeclarerParametreNumeroArticle(AInfo, m, "ANumeroMailType", FXiMailType);
}

void TServiceMailTypeCP::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  DeclarerNumerosCP(InfoServiceInvocable<IServiceMailTypeCP>().get());
  RecenserProxyEntite<IServiceMailTypeCP>(this);
}

TRef<IResultat> TServiceMailTypeCP::ModifierLibelle(uint32_t ANumeroMailType, const std::string& ALibelle) {
  VerifierAppelant();
  ModifierChampArticle(*FXiMailType, ANumeroMailType, &TypeMailTypeCP::Libelle, ALibelle);
  return nullptr;
}

TRef<IResultat> TServiceMailTypeCP::ModifierObjet(uint32_t ANumeroMailType, const std::string& AObjet) {
  VerifierAppelant();
  ModifierChampArticle(*FXiMailType, ANumeroMailType, &TypeMailTypeCP::Objet, AObjet);
  return nullptr;
}

TRef<IResultat> TServiceMailTypeCP::ModifierTexte(uint32_t ANumeroMailType, const std::string& ATexte) {
  VerifierAppelant();
  ModifierChampArticle(*FXiMailType, ANumeroMailType, &TypeMailTypeCP::Texte, ATexte);
  return nullptr;
}

TRef<IResultat> TServiceMailTypeCP::Supprimer(uint32_t ANumeroMailType) {
  VerifierAppelant();
  SupprimerArticle(*FXiMailType, ANumeroMailType);
  return nullptr;
}

}  // namespace korvo
