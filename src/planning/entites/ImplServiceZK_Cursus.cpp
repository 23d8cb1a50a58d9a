#include "planning/entites/ImplServiceZK_Cursus.h"

#include <algorithm>
#include <exception>
#include <span>
#include <tuple>

#include "bases/NetResultat.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/entites/ServiceZK_MatiereCursus.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/requetes/RequetesCursus.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_ApportCursus.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_LibelleMatiereCursus.h"
#include "planning/schema/TableZK_MatiereCursus.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_PersonnalisationCursus.h"
#include "planning/schema/TableZK_RelationCoursCursus.h"
#include "planning/schema/TableZK_RelationCursusModule.h"
#include "planning/schema/TableZK_RessourceCursus.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ServiceZK_Famille.h"
#include "planning/stockage/NomCopie.h"

namespace korvo {

void TServiceCursus::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TBaseXiZK& b = *BaseZK();
  TXiCursus* xi = b.XiCursus;
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceCursus>();
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", xi);
  for (const char* m : {"AjouterModule", "AjouterModules", "ModifierLibelle", "ModifierCode", "ModifierProprio",
                        "Supprimer", "EnleverModule", "EnleverTableauModules"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroCursus", xi);
  for (const char* m : {"AjouterModule", "EnleverModule"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroModule", b.XiModule);
  DeclarerParametreNumeroArticle(info.get(), "AjouterModule", "ANumeroCree", b.XiRelationCursusModule);
  for (const char* m : {"AjouterModules", "AjouterModulesPourTableau", "EnleverTableauModules", "Enlever"})
    DeclarerParametreNumeroArticle(info.get(), m, "ATableauModules.Elements", b.XiModule);
  for (const char* m :
       {"AjouterModulesPourTableau", "DupliquerTableau", "ModifierProprioTableau", "SupprimerTableau", "Enlever"})
    DeclarerParametreNumeroArticle(info.get(), m, "ATableauCursus.Elements", xi);
  DeclarerParametreNumeroArticle(info.get(), "Dupliquer", "ANumeroCursusADupliquer", xi);
  DeclarerParametreNumeroArticle(info.get(), "Dupliquer", "ANumeroCree", xi);
  DeclarerParametreNumeroArticle(info.get(), "DupliquerTableau", "ACursusCrees.Elements", xi);
  for (const char* m : {"ModifierProprio", "ModifierProprioTableau"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroCopieUtilisateur", b.XiCopieUtilisateur);
  DeclarerParametreNumeroArticle(info.get(), "Enlever", "ATableauMatieresCursus.Elements", b.XiMatiereCursus);
  DeclarerParametreNumeroArticle(info.get(), "Enlever", "ATableauLibelles.Elements", b.XiLibelleMatiereCursus);
  RecenserProxyEntite<IServiceCursus>(this);
}

// ---- Creation and copies ----

uint32_t TServiceCursus::CreerCursus(const std::string& ALibelle, const std::string& ACode) {
  TXiCursus& xi = *BaseZK()->XiCursus;
  TypeCursus cursus;
  xi.InitialiserArticle(cursus);
  cursus.Libelle = ALibelle;
  cursus.Code = ACode;
  return xi.CreerArticle(cursus);
}

void TServiceCursus::Creer(const std::string& ALibelle, const std::string& ACode, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  VerifierAppelant(&DroitCreerCursus);
  ANumeroCree = CreerCursus(ALibelle, ACode);
}

std::string TServiceCursus::NomCopie(const TypeCursus& ACursus) const {
  TXiCursus& xi = *BaseZK()->XiCursus;
  const auto pris = [&](const std::string& ALibelle) {
    TypeCursus cle;
    cle.Libelle = ALibelle;
    cle.Code = ACursus.Code;
    return xi.IndexLibelleCode->ChercherPremier(cle) != 0;
  };
  TNomCopie noms(ACursus.Libelle, {}, {}, kTailleNomCopie, kEssaisNomCopie, false);
  std::string nom = noms.ProchainNomDestination();
  while (pris(nom) && !noms.NombreMaximalEssaiAtteint()) nom = noms.ProchainNomDestination();
  return nom;
}

uint32_t TServiceCursus::Copier(uint32_t ANumeroCursus) {
  TBaseXiZK& b = *BaseZK();
  TypeCursus source;
  b.XiCursus->LireArticleExistant(ANumeroCursus, source);
  const uint32_t copie = CreerCursus(NomCopie(source), source.Code);
  Exiger(AjouterModules(copie, b.XiRelationCursusModule->ListeModulesDeCursus(ANumeroCursus), OOT_AnnulerSiErreur));
  ServiceMatiereCursus(b)->DupliquerLesMatieresDeLElementDuGenre(ANumeroCursus, ApportCursus, copie);
  ServiceFamille(b)->DupliquerPourLElementDuGenre(ANumeroCursus, GF_Cursus, copie);
  return copie;
}

void TServiceCursus::Dupliquer(uint32_t ANumeroCursusADupliquer, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  VerifierAppelant(&DroitCreerCursus);
  uint32_t copie = 0;
  EnTransaction([&] { copie = Copier(ANumeroCursusADupliquer); });
  ANumeroCree = copie;
}

TRef<IResultat> TServiceCursus::DupliquerTableau(const std::vector<uint32_t>& ATableauCursus,
                                                 std::vector<uint32_t>& ACursusCrees,
                                                 TypeOptionOperationTableau AOption) {
  ACursusCrees.clear();
  std::vector<uint32_t> copies;
  TRef<IEditionResultatOperationTableau> r = CreerResultatCreationTableau(false);
  TRef<IResultat> resultat;
  try {
    resultat = OperationTableau(r.get(), BaseZK()->XiCursus, ATableauCursus, AOption, [&](uint32_t n) {
      uint32_t copie = 0;
      Dupliquer(n, copie);
      if (copie != 0) copies.push_back(copie);
    });
  } catch (...) {
    // A failure under OOT_AnnulerSiErreur: the copies made before it are still answered.
    ACursusCrees = EnEnsemble(copies);
    throw;
  }
  ACursusCrees = EnEnsemble(copies);
  return resultat;
}

// ---- Modules ----

void TServiceCursus::VerifierLibellesDuModule(uint32_t ANumeroCursus, uint32_t ANumeroModule) const {
  TBaseXiZK& b = *BaseZK();
  const TRequetesCursus& requetes = *RequetesZK(b)->Cursus;
  const uint32_t cursus[] = {ANumeroCursus};
  for (uint32_t n : b.XiMatiereCursus->ChercherParGenreApportEtNumeroElement(ApportModule, ANumeroModule)) {
    const TypeMatiereCursus* entree = b.XiMatiereCursus->Contenu(n);
    if (!entree || entree->NumeroLibelle == 0) continue;
    const TypeLibelleMatiereCursus* libelle = b.XiLibelleMatiereCursus->Contenu(entree->NumeroLibelle);
    if (libelle && requetes.LibelleUtiliseDansCursus(libelle->Libelle, std::span<const uint32_t>(cursus)))
      DeclencherResultat<TResultatBaseLibelleMatiereExisteDansCursus>();
  }
}

void TServiceCursus::AjouterModule(uint32_t ANumeroCursus, uint32_t ANumeroModule, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  VerifierAppelant(&DroitModifierCursus);
  TBaseXiZK& b = *BaseZK();
  VerifierExistence(b.XiCursus, ANumeroCursus);
  VerifierExistence(b.XiModule, ANumeroModule);
  VerifierLibellesDuModule(ANumeroCursus, ANumeroModule);
  TypeRelationCursusModule relation;
  b.XiRelationCursusModule->InitialiserArticle(relation);
  relation.NumeroCursus = ANumeroCursus;
  relation.NumeroModule = ANumeroModule;
  ANumeroCree = b.XiRelationCursusModule->CreerArticle(relation);
}

TRef<IResultat> TServiceCursus::AjouterModules(uint32_t ANumeroCursus, const std::vector<uint32_t>& ATableauModules,
                                               TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatCreationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiModule, ATableauModules, AOption, [&](uint32_t m) {
    uint32_t relation = 0;
    AjouterModule(ANumeroCursus, m, relation);
  });
}

TRef<IResultat> TServiceCursus::AjouterModulesPourTableau(const std::vector<uint32_t>& ATableauCursus,
                                                          const std::vector<uint32_t>& ATableauModules,
                                                          TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatCreationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiCursus, ATableauCursus, AOption,
                          [&](uint32_t c) { return AjouterModules(c, ATableauModules, AOption); });
}

void TServiceCursus::EnleverModule(uint32_t ANumeroCursus, uint32_t ANumeroModule) {
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    VerifierExistence(b.XiCursus, ANumeroCursus);
    VerifierExistence(b.XiModule, ANumeroModule);
    VerifierAppelant(&DroitModifierCursus);
    TypeRelationCursusModule cle;
    cle.NumeroCursus = ANumeroCursus;
    cle.NumeroModule = ANumeroModule;
    const uint32_t relation = b.XiRelationCursusModule->IndexCursusModule->ChercherPremier(cle);
    if (relation == 0) DeclencherResultat<TResultatBaseSuppressionImpossible>();
    // The choices the curriculum's resources made among the module's contributions.
    for (uint32_t m : b.XiMatiereCursus->ChercherParGenreApportEtNumeroElement(ApportModule, ANumeroModule))
      for (uint32_t a : b.XiApportCursus->ChercherParNumeroMatiereCursus(m))
        for (uint32_t p : b.XiPersonnalisationCursus->ChercherParNoApportCursus(a)) {
          const TypeRessourceCursus* suivi =
              b.XiRessourceCursus->Contenu(b.XiPersonnalisationCursus->Contenu(p)->NoRessourceCursus);
          if (suivi && suivi->NumeroCursus == ANumeroCursus) b.XiPersonnalisationCursus->Supprimer(p);
        }
    b.XiRelationCursusModule->Supprimer(relation);
  });
}

TRef<IResultat> TServiceCursus::EnleverTableauModules(uint32_t ANumeroCursus,
                                                      const std::vector<uint32_t>& ATableauModules,
                                                      TypeOptionOperationTableau AOption) {
  if (ATableauModules.empty()) return nullptr;
  return SupprimerTableauDe(BaseZK()->XiModule, ATableauModules, AOption,
                            [&](uint32_t m) { EnleverModule(ANumeroCursus, m); });
}

TRef<IResultat> TServiceCursus::Enlever(const std::vector<uint32_t>& ATableauCursus,
                                        const std::vector<uint32_t>& ATableauModules,
                                        const std::vector<uint32_t>& ATableauMatieresCursus,
                                        const std::vector<uint32_t>& ATableauLibelles,
                                        TypeOptionOperationTableau AOption) {
  TBaseXiZK& b = *BaseZK();
  std::vector<uint32_t> matieres = ATableauMatieresCursus;
  for (uint32_t l : ATableauLibelles) {
    const std::vector<uint32_t> duLibelle = b.XiMatiereCursus->ChercherParNumeroLibelle(l);
    matieres.insert(matieres.end(), duLibelle.begin(), duLibelle.end());
  }
  EnEnsemble(matieres);
  TRef<IServiceMatiereCursus> service = ServiceMatiereCursus(b);
  TRef<IEditionResultatOperationTableau> r = CreerResultatSuppressionTableau(false);
  r->DefinirTable(b.XiCursus);
  for (uint32_t c : ATableauCursus) {
    TRef<IResultat> resultatMatieres, resultatModules;
    try {
      EnTransaction([&] {
        // The subject service trusts a call made in the process: the caller is checked here.
        VerifierAppelant(&DroitModifierCursus);
        if (!matieres.empty()) resultatMatieres = service->SupprimerTableau(matieres, AOption);
        resultatModules = EnleverTableauModules(c, ATableauModules, AOption);
      });
    } catch (const std::exception& e) {
      if (!r->AjouterException(e, c, AOption)) throw;
      continue;
    }
    // The subjects deleted are not asked again for the next curriculum.
    std::erase_if(matieres, [&](uint32_t m) { return !b.XiMatiereCursus->ArticleExiste(m); });
    if (resultatMatieres && (resultatMatieres->EstErreur() || resultatMatieres->EstAnnulation()))
      r->AjouterResultatElement(resultatMatieres.get(), c, AOption);
    r->AjouterResultatElement(resultatModules.get(), c, AOption);
  }
  return r->Terminer(AOption);
}

// ---- Modifications ----

void TServiceCursus::ModifierTexte(uint32_t ANumeroCursus, std::string TypeCursus::*AChamp,
                                   const std::string& AValeur) {
  VerifierAppelant(&DroitModifierCursus);
  TXiCursus& xi = *BaseZK()->XiCursus;
  TypeCursus cursus;
  xi.LireArticleExistant(ANumeroCursus, cursus);
  cursus.*AChamp = AValeur;
  xi.ModifierArticle(ANumeroCursus, cursus);
}

void TServiceCursus::ModifierLibelle(uint32_t ANumeroCursus, const std::string& ALibelle) {
  ModifierTexte(ANumeroCursus, &TypeCursus::Libelle, ALibelle);
}

void TServiceCursus::ModifierCode(uint32_t ANumeroCursus, const std::string& ACode) {
  ModifierTexte(ANumeroCursus, &TypeCursus::Code, ACode);
}

void TServiceCursus::ModifierProprio(uint32_t ANumeroCursus, uint32_t ANumeroCopieUtilisateur) {
  VerifierAppelant(&DroitModifierMatieres);
  TBaseXiZK& b = *BaseZK();
  b.XiCopieUtilisateur->VerifierArticle(ANumeroCopieUtilisateur, true);
  ModifierChampArticle(*b.XiCursus, ANumeroCursus, &TypeCursus::Proprietaire, ANumeroCopieUtilisateur);
}

TRef<IResultat> TServiceCursus::ModifierProprioTableau(const std::vector<uint32_t>& ATableauCursus,
                                                       uint32_t ANumeroCopieUtilisateur,
                                                       TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiCursus, ATableauCursus, AOption,
                          [&](uint32_t c) { ModifierProprio(c, ANumeroCopieUtilisateur); });
}

// ---- Deletion ----

void TServiceCursus::Supprimer(uint32_t ANumeroCursus) {
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    VerifierExistence(b.XiCursus, ANumeroCursus);
    if (b.XiRessourceCursus->NombreParNumeroCursus(ANumeroCursus) > 0)
      DeclencherResultat<TResultatBaseSuppressionImpossible>();
    VerifierAppelant(&DroitSupprimerCursus);
    if (!b.XiRelationCoursCursus->ChercherParNumeroCursus(ANumeroCursus).empty())
      DeclencherResultat<TResultatBaseSuppressionImpossible>();
    ServiceMatiereCursus(b)->SupprimerApportsDeLElementDuGenre(ApportCursus, ANumeroCursus, OOT_AnnulerSiErreur);
    Exiger(EnleverTableauModules(ANumeroCursus, b.XiRelationCursusModule->ListeModulesDeCursus(ANumeroCursus),
                                 OOT_AnnulerSiErreur));
    Exiger(ServiceFamille(b)->EnleverSousFamillesAElementDuGenre(GF_Cursus, ANumeroCursus, OOT_AnnulerSiErreur));
    b.XiCursus->Supprimer(ANumeroCursus);
  });
}

TRef<IResultat> TServiceCursus::SupprimerTableau(const std::vector<uint32_t>& ATableauCursus,
                                                 TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiCursus, ATableauCursus, AOption, [&](uint32_t c) { Supprimer(c); });
}

}  // namespace korvo
