#include "planning/entites/ImplServiceZK_PublicationSurInternet.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"

namespace korvo {

void TServicePublicationSurInternet::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServicePublicationSurInternet>();
  TXiPublicationSurInternet* xi = BaseZK()->XiPublicationSurInternet;
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", xi);
  for (const char* m : {"ModifierValeur", "ModifierIndice", "ModifierPublie", "Supprimer"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroPublicationSurInternet", xi);
  RecenserProxyEntite<IServicePublicationSurInternet>(this);
}

void TServicePublicationSurInternet::Creer(uint32_t AIdentPere, const std::string& ANom, uint32_t AIndice,
                                           const std::string& AValeur, TypeHttpVariable ATypeVariable,
                                           uint32_t& ANumeroCree, bool APublie, bool AModifie) {
  ANumeroCree = Creer(AIdentPere, ANom, AIndice, AValeur, ATypeVariable, APublie, AModifie);
}

uint32_t TServicePublicationSurInternet::Creer(uint32_t AIdentPere, const std::string& ANom, uint32_t AIndice,
                                               const std::string& AValeur, TypeHttpVariable ATypeVariable, bool APublie,
                                               bool AModifie) {
  VerifierAppelant();
  TXiPublicationSurInternet& xi = *BaseZK()->XiPublicationSurInternet;
  TypePublicationSurInternet e;
  xi.InitialiserArticle(e);
  e.IdentPere = AIdentPere;
  e.Nom = ANom;
  e.Indice = AIndice;
  e.TypeVariable = ATypeVariable;
  e.Valeur = AValeur;
  e.ValeurParDefaut = AValeur;
  e.Publie = APublie;
  e.Modifie = AModifie;
  return xi.CreerArticle(e);
}

void TServicePublicationSurInternet::ModifierValeur(uint32_t ANumeroPublicationSurInternet, const std::string& AValeur,
                                                    bool AModifie) {
  VerifierAppelant();
  TXiPublicationSurInternet& xi = *BaseZK()->XiPublicationSurInternet;
  TypePublicationSurInternet e;
  xi.LireArticleExistant(ANumeroPublicationSurInternet, e);
  // A value given as the default also refreshes a stale default, the value itself unchanged.
  if (e.Valeur == AValeur && e.Modifie == AModifie && (AModifie || e.ValeurParDefaut == AValeur)) return;
  e.Valeur = AValeur;
  if (!AModifie) e.ValeurParDefaut = AValeur;
  e.Modifie = AModifie;
  xi.ModifierArticle(ANumeroPublicationSurInternet, e);
}

void TServicePublicationSurInternet::ModifierIndice(uint32_t ANumeroPublicationSurInternet, uint32_t AIndice) {
  VerifierAppelant();
  TXiPublicationSurInternet& xi = *BaseZK()->XiPublicationSurInternet;
  TypePublicationSurInternet e;
  xi.LireArticleExistant(ANumeroPublicationSurInternet, e);
  if (e.Indice == AIndice) return;
  e.Indice = AIndice;
  xi.ModifierArticle(ANumeroPublicationSurInternet, e);
}

void TServicePublicationSurInternet::ModifierPublie(uint32_t ANumeroPublicationSurInternet, bool APublie,
                                                    bool AModifie) {
  VerifierAppelant();
  TXiPublicationSurInternet& xi = *BaseZK()->XiPublicationSurInternet;
  TypePublicationSurInternet e;
  xi.LireArticleExistant(ANumeroPublicationSurInternet, e);
  if (e.Publie == APublie) return;
  e.Publie = APublie;
  e.Modifie = AModifie;
  xi.ModifierArticle(ANumeroPublicationSurInternet, e);
}

void TServicePublicationSurInternet::Supprimer(uint32_t ANumeroPublicationSurInternet) {
  VerifierAppelant();
  TXiPublicationSurInternet& xi = *BaseZK()->XiPublicationSurInternet;
  VerifierExistence(&xi, ANumeroPublicationSurInternet);
  xi.Supprimer(ANumeroPublicationSurInternet);
}

}  // namespace korvo
