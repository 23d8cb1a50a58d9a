#include "planning/entites/ImplServiceZK_Programme.h"

#include <algorithm>
#include <tuple>

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Programme.h"
#include "planning/schema/TableZK_ProgrammeContenu.h"
#include "planning/schema/TableZK_RelationProgrammeRessource.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/stockage/NomCopie.h"

namespace korvo {

void TServiceProgramme::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TBaseXiZK& b = *BaseZK();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceProgramme>();
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroRessource", b.XiRessource);
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", b.XiProgramme);
  DeclarerParametreNumeroArticle(info.get(), "DupliquerTableau", "ATableauProgramme.Elements", b.XiProgramme);
  DeclarerParametreNumeroArticle(info.get(), "DupliquerTableau", "ATableauProgrammeDupliques.Elements", b.XiProgramme);
  for (const char* m : {"ModifierNom", "AssocierUnService", "EnleverLeServiceAssocie"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroProgramme", b.XiProgramme);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauProgrammes.Elements", b.XiProgramme);
  DeclarerParametreNumeroArticle(info.get(), "AssocierUnService", "ATableauRessource.Elements", b.XiRessource);
  DeclarerParametreNumeroArticle(info.get(), "AssocierUnService", "ATableauProf.Elements", b.XiRessource);
  DeclarerParametreNumeroArticle(info.get(), "AssocierUnService", "ANumeroMatiere", b.XiMatiere);
  RecenserProxyEntite<IServiceProgramme>(this);
}

bool TServiceProgramme::NomPris(uint32_t ANumeroRessource, const std::string& ANom) const {
  TypeProgramme cle;
  cle.NoRessource = ANumeroRessource;
  cle.Nom = ANom;
  return BaseZK()->XiProgramme->IndexRessourceNom->ChercherPremier(cle) != 0;
}

std::string TServiceProgramme::NomCopie(const TypeProgramme& AProgramme) const {
  TNomCopie noms(AProgramme.Nom, {}, {}, kTailleNomCopie, kEssaisNomCopie, false);
  std::string nom = noms.ProchainNomDestination();
  while (NomPris(AProgramme.NoRessource, nom) && !noms.NombreMaximalEssaiAtteint()) nom = noms.ProchainNomDestination();
  return nom;
}

uint32_t TServiceProgramme::IdentRPRLibre() const {
  TXiRelationProgrammeRessource& xi = *BaseZK()->XiRelationProgrammeRessource;
  std::vector<uint32_t> pris;
  for (uint32_t n : xi.Numeros()) pris.push_back(xi.Contenu(n)->IdentRPR);
  std::sort(pris.begin(), pris.end());
  uint32_t libre = 1;
  for (uint32_t ident : pris) {
    if (ident > libre) break;
    if (ident == libre) ++libre;
  }
  return libre;
}

uint32_t TServiceProgramme::CreerProgramme(uint32_t ANumeroRessource, const std::string& ANom) {
  TBaseXiZK& b = *BaseZK();
  VerifierExistence(b.XiRessource, ANumeroRessource);
  TypeProgramme programme;
  b.XiProgramme->InitialiserArticle(programme);
  programme.NoRessource = ANumeroRessource;
  programme.Nom = ANom;
  return b.XiProgramme->CreerArticle(programme);
}

void TServiceProgramme::Creer(uint32_t ANumeroRessource, const std::string& ANom, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  VerifierAppelant();
  ANumeroCree = CreerProgramme(ANumeroRessource, ANom);
}

void TServiceProgramme::ModifierNom(uint32_t ANumeroProgramme, const std::string& ANomProgramme) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiProgramme, ANumeroProgramme, &TypeProgramme::Nom, ANomProgramme);
}

uint32_t TServiceProgramme::Dupliquer(uint32_t ANumeroProgramme) {
  TBaseXiZK& b = *BaseZK();
  TypeProgramme source;
  b.XiProgramme->LireArticleExistant(ANumeroProgramme, source);
  const uint32_t copie = CreerProgramme(source.NoRessource, NomCopie(source));
  const std::vector<uint32_t> contenus = b.XiProgrammeContenu->ChercherParNoProgramme(ANumeroProgramme);
  if (contenus.empty()) return copie;
  TRef<IServiceProgrammeContenu> service = ServiceProgrammeContenu(b);
  TRef<IServiceDocumentJoint> documents;
  TXiRelationDocumentJoint& relations = *b.XiRelationDocumentJoint;
  for (uint32_t n : contenus) {
    const TypeProgrammeContenu contenu = *b.XiProgrammeContenu->Contenu(n);
    uint32_t nouveau = 0;
    service->Creer(copie, contenu.Nom, nouveau);
    service->ModifierDescription(nouveau, contenu.Description);
    service->ModifierNbSeance(nouveau, contenu.NbSeance);
    service->ModifierNoOrdre(nouveau, contenu.NoOrdre, false);
    TypeRelationDocumentJoint cle;
    cle.NumeroProgrammeContenu = n;
    for (uint32_t r : relations.IndexContenu->ChercherNumeros(cle).Items()) {
      if (!documents) documents = ServiceDocumentJoint(b);
      documents->AjouterAuProgrammeContenu(relations.Contenu(r)->NumeroDocumentJoint, nouveau);
    }
  }
  return copie;
}

TRef<IResultat> TServiceProgramme::DupliquerTableau(const std::vector<uint32_t>& ATableauProgramme,
                                                    std::vector<uint32_t>& ATableauProgrammeDupliques,
                                                    TypeOptionOperationTableau AOption) {
  ATableauProgrammeDupliques.clear();
  std::vector<uint32_t> copies;
  const auto rendre = [&] {
    std::sort(copies.begin(), copies.end());
    ATableauProgrammeDupliques = copies;
  };
  TRef<IEditionResultatOperationTableau> r = CreerResultatCreationTableau(false);
  TRef<IResultat> resultat;
  try {
    resultat = OperationTableau(r.get(), BaseZK()->XiProgramme, ATableauProgramme, AOption, [&](uint32_t n) {
      VerifierAppelant();
      uint32_t copie = 0;
      EnTransaction([&] { copie = Dupliquer(n); });
      copies.push_back(copie);
    });
  } catch (...) {
    // A failure under OOT_AnnulerSiErreur: the copies made before it are still answered.
    rendre();
    throw;
  }
  rendre();
  return resultat;
}

void TServiceProgramme::EnleverAssociations(uint32_t ANumeroProgramme) {
  TXiRelationProgrammeRessource& xi = *BaseZK()->XiRelationProgrammeRessource;
  for (uint32_t n : xi.ChercherParNumeroProgramme(ANumeroProgramme)) xi.Supprimer(n);
}

void TServiceProgramme::Supprimer(uint32_t ANumeroProgramme) {
  TBaseXiZK& b = *BaseZK();
  VerifierSuppressionAutorisee(b.XiProgramme, ANumeroProgramme);
  EnleverAssociations(ANumeroProgramme);
  const std::vector<uint32_t> contenus = b.XiProgrammeContenu->ChercherParNoProgramme(ANumeroProgramme);
  if (!contenus.empty()) {
    const TRef<IResultat> resultat = ServiceProgrammeContenu(b)->SupprimerTableau(contenus, OOT_AnnulerSiErreur);
    if (resultat && resultat->EstErreur()) resultat->Declencher();
  }
  SupprimerArticle(*b.XiProgramme, ANumeroProgramme);
}

TRef<IResultat> TServiceProgramme::SupprimerTableau(const std::vector<uint32_t>& ATableauProgrammes,
                                                    TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiProgramme, ATableauProgrammes, AOption, [&](uint32_t n) {
    VerifierAppelant();
    EnTransaction([&] { Supprimer(n); });
  });
}

void TServiceProgramme::AssocierUnService(uint32_t ANumeroProgramme, const std::vector<uint32_t>& ATableauRessource,
                                          const std::vector<uint32_t>& ATableauProf, uint32_t ANumeroMatiere) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  VerifierExistence(b.XiProgramme, ANumeroProgramme);
  VerifierExistence(b.XiMatiere, ANumeroMatiere);
  for (const std::vector<uint32_t>* tableau : {&ATableauRessource, &ATableauProf})
    for (uint32_t r : *tableau) VerifierExistence(b.XiRessource, r);
  EnTransaction([&] {
    const uint32_t ident = IdentRPRLibre();
    for (const std::vector<uint32_t>* tableau : {&ATableauRessource, &ATableauProf})
      for (uint32_t r : *tableau) {
        TypeRelationProgrammeRessource relation;
        b.XiRelationProgrammeRessource->InitialiserArticle(relation);
        relation.NumeroProgramme = ANumeroProgramme;
        relation.NumeroMatiere = ANumeroMatiere;
        relation.NumeroRessource = r;
        relation.IdentRPR = ident;
        std::ignore = b.XiRelationProgrammeRessource->CreerArticle(relation);
      }
  });
}

void TServiceProgramme::EnleverLeServiceAssocie(uint32_t ANumeroProgramme) {
  VerifierAppelant();
  EnTransaction([&] {
    VerifierExistence(BaseZK()->XiProgramme, ANumeroProgramme);
    EnleverAssociations(ANumeroProgramme);
  });
}

void TServiceProgramme::EnleverLeServiceAssocieI(uint32_t AIdentRPR) {
  VerifierAppelant();
  TXiRelationProgrammeRessource& xi = *BaseZK()->XiRelationProgrammeRessource;
  TypeRelationProgrammeRessource cle;
  cle.IdentRPR = AIdentRPR;
  const std::vector<uint32_t> relations = xi.IndexIdentRPR->ChercherNumeros(cle).Items();
  EnTransaction([&] {
    for (uint32_t n : relations) xi.Supprimer(n);
  });
}

}  // namespace korvo
