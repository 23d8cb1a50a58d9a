#include "planning/entites/ImplServiceZK_Module.h"

#include <algorithm>

#include "bases/NetResultat.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/entites/ServiceZK_MatiereCursus.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_RelationCursusModule.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ServiceZK_Famille.h"
#include "planning/stockage/NomCopie.h"

namespace korvo {

void TServiceModule::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TBaseXiZK& b = *BaseZK();
  TXiModule* xi = b.XiModule;
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceModule>();
  for (const char* m : {"Creer", "CreerAvecCode", "Dupliquer"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroCree", xi);
  DeclarerParametreNumeroArticle(info.get(), "Dupliquer", "ANumeroModuleADupliquer", xi);
  for (const char* m : {"ModifierLibelle", "ModifierCode", "ModifierProprio", "Supprimer"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroModule", xi);
  for (const char* m : {"DupliquerTableau", "ModifierProprioTableau", "SupprimerTableau"})
    DeclarerParametreNumeroArticle(info.get(), m, "ATableauModules.Elements", xi);
  DeclarerParametreNumeroArticle(info.get(), "DupliquerTableau", "AModulesCrees.Elements", xi);
  for (const char* m : {"ModifierProprio", "ModifierProprioTableau"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroCopieUtilisateur", b.XiCopieUtilisateur);
  RecenserProxyEntite<IServiceModule>(this);
}

// ---- Creation and copies ----

uint32_t TServiceModule::CreerModule(const std::string& ALibelle, const std::string& ACode) {
  TXiModule& xi = *BaseZK()->XiModule;
  TypeModule module;
  xi.InitialiserArticle(module);
  module.Libelle = ALibelle;
  module.Code = ACode;
  return xi.CreerArticle(module);
}

void TServiceModule::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  CreerAvecCode(ALibelle, {}, ANumeroCree);
}

void TServiceModule::CreerAvecCode(const std::string& ALibelle, const std::string& ACode, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  VerifierAppelant(&DroitCreerCursus);
  ANumeroCree = CreerModule(ALibelle, ACode);
}

std::string TServiceModule::NomCopie(const TypeModule& AModule) const {
  TXiModule& xi = *BaseZK()->XiModule;
  const auto pris = [&](const std::string& ALibelle) {
    TypeModule cle;
    cle.Libelle = ALibelle;
    cle.Code = AModule.Code;
    return xi.IndexLibelleCode->ChercherPremier(cle) != 0;
  };
  TNomCopie noms(AModule.Libelle, {}, {}, kTailleNomCopie, kEssaisNomCopie, false);
  std::string nom = noms.ProchainNomDestination();
  while (pris(nom) && !noms.NombreMaximalEssaiAtteint()) nom = noms.ProchainNomDestination();
  return nom;
}

uint32_t TServiceModule::Copier(uint32_t ANumeroModule) {
  TBaseXiZK& b = *BaseZK();
  TypeModule source;
  b.XiModule->LireArticleExistant(ANumeroModule, source);
  const uint32_t copie = CreerModule(NomCopie(source), source.Code);
  ServiceMatiereCursus(b)->DupliquerLesMatieresDeLElementDuGenre(ANumeroModule, ApportModule, copie);
  ServiceFamille(b)->DupliquerPourLElementDuGenre(ANumeroModule, GF_Modules, copie);
  return copie;
}

void TServiceModule::Dupliquer(uint32_t ANumeroModuleADupliquer, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  VerifierAppelant(&DroitCreerCursus);
  uint32_t copie = 0;
  EnTransaction([&] { copie = Copier(ANumeroModuleADupliquer); });
  ANumeroCree = copie;
}

TRef<IResultat> TServiceModule::DupliquerTableau(const std::vector<uint32_t>& ATableauModules,
                                                 std::vector<uint32_t>& AModulesCrees,
                                                 TypeOptionOperationTableau AOption) {
  AModulesCrees.clear();
  std::vector<uint32_t> copies;
  const auto rendre = [&] {
    std::sort(copies.begin(), copies.end());
    copies.erase(std::unique(copies.begin(), copies.end()), copies.end());
    AModulesCrees = copies;
  };
  TRef<IEditionResultatOperationTableau> r = CreerResultatCreationTableau(false);
  TRef<IResultat> resultat;
  try {
    resultat = OperationTableau(r.get(), BaseZK()->XiModule, ATableauModules, AOption, [&](uint32_t n) {
      uint32_t copie = 0;
      Dupliquer(n, copie);
      if (copie != 0) copies.push_back(copie);
    });
  } catch (...) {
    // A failure under OOT_AnnulerSiErreur: the copies made before it are still answered.
    rendre();
    throw;
  }
  rendre();
  return resultat;
}

// ---- Modifications ----

void TServiceModule::ModifierTexte(uint32_t ANumeroModule, std::string TypeModule::*AChamp,
                                   const std::string& AValeur) {
  VerifierAppelant(&DroitModifierCursus);
  TXiModule& xi = *BaseZK()->XiModule;
  TypeModule module;
  xi.LireArticleExistant(ANumeroModule, module);
  module.*AChamp = AValeur;
  xi.ModifierArticle(ANumeroModule, module);
}

void TServiceModule::ModifierLibelle(uint32_t ANumeroModule, const std::string& ALibelle) {
  ModifierTexte(ANumeroModule, &TypeModule::Libelle, ALibelle);
}

void TServiceModule::ModifierCode(uint32_t ANumeroModule, const std::string& ACode) {
  ModifierTexte(ANumeroModule, &TypeModule::Code, ACode);
}

void TServiceModule::ModifierProprio(uint32_t ANumeroModule, uint32_t ANumeroCopieUtilisateur) {
  VerifierAppelant(&DroitModifierCursus);
  TBaseXiZK& b = *BaseZK();
  b.XiCopieUtilisateur->VerifierArticle(ANumeroCopieUtilisateur, true);
  ModifierChampArticle(*b.XiModule, ANumeroModule, &TypeModule::Proprietaire, ANumeroCopieUtilisateur);
}

TRef<IResultat> TServiceModule::ModifierProprioTableau(const std::vector<uint32_t>& ATableauModules,
                                                       uint32_t ANumeroCopieUtilisateur,
                                                       TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiModule, ATableauModules, AOption,
                          [&](uint32_t m) { ModifierProprio(m, ANumeroCopieUtilisateur); });
}

// ---- Deletion ----

void TServiceModule::Supprimer(uint32_t ANumeroModule) {
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    VerifierAppelant(&DroitSupprimerCursus);
    if (!b.XiRelationCursusModule->ListeCursusDeModule(ANumeroModule).empty())
      DeclencherResultat<TResultatBaseSuppressionImpossible>();
    VerifierExistence(b.XiModule, ANumeroModule);
    ServiceMatiereCursus(b)->SupprimerApportsDeLElementDuGenre(ApportModule, ANumeroModule, OOT_AnnulerSiErreur);
    const TRef<IResultat> familles =
        ServiceFamille(b)->EnleverSousFamillesAElementDuGenre(GF_Modules, ANumeroModule, OOT_AnnulerSiErreur);
    if (familles && familles->EstErreur()) familles->Declencher();
    b.XiModule->Supprimer(ANumeroModule);
  });
}

TRef<IResultat> TServiceModule::SupprimerTableau(const std::vector<uint32_t>& ATableauModules,
                                                 TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiModule, ATableauModules, AOption, [&](uint32_t m) { Supprimer(m); });
}

}  // namespace korvo
