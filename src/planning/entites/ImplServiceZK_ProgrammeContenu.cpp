#include "planning/entites/ImplServiceZK_ProgrammeContenu.h"

#include <algorithm>

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_Programme.h"
#include "planning/schema/TableZK_ProgrammeContenu.h"
#include "planning/services/ServicesVoisinsRessource.h"

namespace korvo {

void TServiceProgrammeContenu::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TBaseXiZK& b = *BaseZK();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceProgrammeContenu>();
  for (const char* m : {"Creer", "CreerXNouveaux"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroProgramme", b.XiProgramme);
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", b.XiProgrammeContenu);
  DeclarerParametreNumeroArticle(info.get(), "CreerXNouveaux", "ANumerosCrees.Elements", b.XiProgrammeContenu);
  DeclarerParametreNumeroArticle(info.get(), "DupliquerTableau", "ATableauProgrammeContenu.Elements",
                                 b.XiProgrammeContenu);
  DeclarerParametreNumeroArticle(info.get(), "DupliquerTableau", "ATableauProgrammeContenuDupliques.Elements",
                                 b.XiProgrammeContenu);
  for (const char* m : {"ModifierNom", "ModifierDescription", "ModifierNoOrdre", "ModifierNbSeance"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroProgrammeContenu", b.XiProgrammeContenu);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauProgrammeContenus.Elements",
                                 b.XiProgrammeContenu);
  RecenserProxyEntite<IServiceProgrammeContenu>(this);
}

std::vector<uint32_t> TServiceProgrammeContenu::ContenusDuProgramme(uint32_t ANumeroProgramme) const {
  return BaseZK()->XiProgrammeContenu->ChercherParNoProgramme(ANumeroProgramme);
}

std::vector<uint32_t> TServiceProgrammeContenu::DocumentsDuContenu(uint32_t ANumeroProgrammeContenu) const {
  TXiRelationDocumentJoint& relations = *BaseZK()->XiRelationDocumentJoint;
  TypeRelationDocumentJoint cle;
  cle.NumeroProgrammeContenu = ANumeroProgrammeContenu;
  std::vector<uint32_t> documents;
  for (uint32_t n : relations.IndexContenu->ChercherNumeros(cle).Items())
    documents.push_back(relations.Contenu(n)->NumeroDocumentJoint);
  return documents;
}

int32_t TServiceProgrammeContenu::NoOrdreSuivant(uint32_t ANumeroProgramme) const {
  TXiProgrammeContenu& xi = *BaseZK()->XiProgrammeContenu;
  int32_t plusHaut = 0;
  for (uint32_t n : ContenusDuProgramme(ANumeroProgramme)) plusHaut = std::max(plusHaut, xi.Contenu(n)->NoOrdre);
  return plusHaut + 1;
}

bool TServiceProgrammeContenu::NomPris(uint32_t ANumeroProgramme, const std::string& ANom) const {
  TypeProgrammeContenu cle;
  cle.NoProgramme = ANumeroProgramme;
  cle.Nom = ANom;
  return BaseZK()->XiProgrammeContenu->IndexProgrammeNom->ChercherPremier(cle) != 0;
}

uint32_t TServiceProgrammeContenu::CreerContenu(uint32_t ANumeroProgramme, const std::string& ANom) {
  TBaseXiZK& b = *BaseZK();
  VerifierExistence(b.XiProgramme, ANumeroProgramme);
  TypeProgrammeContenu contenu;
  b.XiProgrammeContenu->InitialiserArticle(contenu);
  contenu.NoProgramme = ANumeroProgramme;
  contenu.Nom = ANom;
  contenu.Description.clear();
  contenu.NbSeance = 1;
  contenu.NoOrdre = NoOrdreSuivant(ANumeroProgramme);
  return b.XiProgrammeContenu->CreerArticle(contenu);
}

void TServiceProgrammeContenu::Creer(uint32_t ANumeroProgramme, const std::string& ANom, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  VerifierAppelant();
  ANumeroCree = CreerContenu(ANumeroProgramme, ANom);
}

void TServiceProgrammeContenu::CreerXNouveaux(uint32_t ANumeroProgramme, uint32_t ANombre, const std::string& ATexte,
                                              std::vector<uint32_t>& ANumerosCrees) {
  ANumerosCrees.clear();
  VerifierAppelant();
  if (ANombre == 0) return;
  VerifierExistence(BaseZK()->XiProgramme, ANumeroProgramme);
  std::vector<uint32_t> crees;
  EnTransaction([&] {
    // Each number is tried once; the names the programme holds are finite, so the walk ends.
    for (uint64_t i = 1; crees.size() < ANombre; ++i) {
      const std::string nom = ATexte + " " + std::to_string(i);
      if (NomPris(ANumeroProgramme, nom)) continue;
      crees.push_back(CreerContenu(ANumeroProgramme, nom));
    }
  });
  std::sort(crees.begin(), crees.end());
  ANumerosCrees = std::move(crees);
}

TRef<IResultat> TServiceProgrammeContenu::DupliquerTableau(const std::vector<uint32_t>& ATableauProgrammeContenu,
                                                           std::vector<uint32_t>& ATableauProgrammeContenuDupliques,
                                                           TypeOptionOperationTableau) {
  ATableauProgrammeContenuDupliques.clear();
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  std::vector<uint32_t> copies;
  EnTransaction([&] {
    const std::string cours = LireChaine(ImplServiceZK_ProgrammeContenu_RS_Cours);
    for (uint32_t n : ATableauProgrammeContenu) {
      TypeProgrammeContenu source;
      b.XiProgrammeContenu->LireArticleExistant(n, source);
      // The first free "Cours i"; when none is, the last, which the programme's unique name refuses.
      std::string nom;
      for (int32_t i = 1; i <= kNumeroCopieMaxi; ++i) {
        nom = cours + " " + std::to_string(i);
        if (!NomPris(source.NoProgramme, nom)) break;
      }
      const uint32_t copie = CreerContenu(source.NoProgramme, nom);
      ModifierChampArticle(*b.XiProgrammeContenu, copie, &TypeProgrammeContenu::Description, source.Description);
      ModifierChampArticle(*b.XiProgrammeContenu, copie, &TypeProgrammeContenu::NbSeance, source.NbSeance);
      const std::vector<uint32_t> documents = DocumentsDuContenu(n);
      if (!documents.empty()) {
        TRef<IServiceDocumentJoint> service = ServiceDocumentJoint(b);
        for (uint32_t d : documents) service->AjouterAuProgrammeContenu(d, copie);
      }
      copies.push_back(copie);
    }
  });
  std::sort(copies.begin(), copies.end());
  ATableauProgrammeContenuDupliques = std::move(copies);
  return nullptr;
}

void TServiceProgrammeContenu::ModifierNom(uint32_t ANumeroProgrammeContenu, const std::string& ANomProgrammeContenu) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiProgrammeContenu, ANumeroProgrammeContenu, &TypeProgrammeContenu::Nom,
                       ANomProgrammeContenu);
}

void TServiceProgrammeContenu::ModifierDescription(uint32_t ANumeroProgrammeContenu,
                                                   const std::string& ADescriptionProgrammeContenu) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiProgrammeContenu, ANumeroProgrammeContenu, &TypeProgrammeContenu::Description,
                       ADescriptionProgrammeContenu);
}

void TServiceProgrammeContenu::ModifierNbSeance(uint32_t ANumeroProgrammeContenu, int32_t ANbSeanceProgrammeContenu) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiProgrammeContenu, ANumeroProgrammeContenu, &TypeProgrammeContenu::NbSeance,
                       ANbSeanceProgrammeContenu);
}

void TServiceProgrammeContenu::ModifierNoOrdre(uint32_t ANumeroProgrammeContenu, int32_t ANoOrdreProgrammeContenu,
                                               bool AAvecInversion) {
  VerifierAppelant();
  TXiProgrammeContenu& xi = *BaseZK()->XiProgrammeContenu;
  if (!AAvecInversion) {
    ModifierChampArticle(xi, ANumeroProgrammeContenu, &TypeProgrammeContenu::NoOrdre, ANoOrdreProgrammeContenu);
    return;
  }
  VerifierModificationAutorisee(&xi, ANumeroProgrammeContenu);
  TypeProgrammeContenu contenu;
  xi.LireArticleExistant(ANumeroProgrammeContenu, contenu);
  TypeProgrammeContenu cle;
  cle.NoProgramme = contenu.NoProgramme;
  cle.NoOrdre = ANoOrdreProgrammeContenu;
  const uint32_t autre = xi.IndexProgrammeOrdre->ChercherPremier(cle);
  if (autre == 0) return;
  EnTransaction([&] {
    ModifierChampArticle(xi, autre, &TypeProgrammeContenu::NoOrdre, contenu.NoOrdre);
    ModifierChampArticle(xi, ANumeroProgrammeContenu, &TypeProgrammeContenu::NoOrdre, ANoOrdreProgrammeContenu);
  });
}

void TServiceProgrammeContenu::Supprimer(uint32_t ANumeroProgrammeContenu) {
  TBaseXiZK& b = *BaseZK();
  TXiProgrammeContenu& xi = *b.XiProgrammeContenu;
  TypeProgrammeContenu contenu;
  xi.LireArticleExistant(ANumeroProgrammeContenu, contenu);
  const std::vector<uint32_t> documents = DocumentsDuContenu(ANumeroProgrammeContenu);
  if (!documents.empty()) {
    TRef<IServiceDocumentJoint> service = ServiceDocumentJoint(b);
    for (uint32_t d : documents) service->EnleverAuProgrammeContenu(d, ANumeroProgrammeContenu);
  }
  SupprimerArticle(xi, ANumeroProgrammeContenu);
  // The followers move down by one, lowest first.
  std::vector<uint32_t> suivants;
  for (uint32_t n : ContenusDuProgramme(contenu.NoProgramme))
    if (xi.Contenu(n)->NoOrdre > contenu.NoOrdre) suivants.push_back(n);
  for (uint32_t n : suivants) ModifierChampArticle(xi, n, &TypeProgrammeContenu::NoOrdre, xi.Contenu(n)->NoOrdre - 1);
}

TRef<IResultat> TServiceProgrammeContenu::SupprimerTableau(const std::vector<uint32_t>& ATableauProgrammeContenus,
                                                           TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiProgrammeContenu, ATableauProgrammeContenus, AOption, [&](uint32_t n) {
    VerifierAppelant();
    EnTransaction([&] { Supprimer(n); });
  });
}

}  // namespace korvo
