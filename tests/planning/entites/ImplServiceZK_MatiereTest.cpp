// The subject service: its contract, the cuts of codes and labels (creation and import alike), the daily and weekly
// limits, the identifier checks, the self-incompatibility of a new subject, the single changes and their batches,
// the deletion refused while a course teaches the subject and the deletion with its cascades, failing writes that
// leave the base as it was, and the rights its network callers need. The deletion's cascade reaches the curriculum
// rows through the registered curriculum-subject service.
#include "planning/entites/ImplServiceZK_Matiere.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "DeclarationsEssai.h"
#include "MatieresEssai.h"
#include "PersistanceEnEchecEssai.h"
#include "planning/entites/ServiceZK_SousFamille.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_MatiereCursus.h"
#include "planning/schema/TableZK_Programme.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_RelationProgrammeRessource.h"
#include "planning/schema/TableZK_RelationRessourceMatiere.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/PremiersCaracteres.h"
#include "planning/services/ServiceZK_Famille.h"
#include "planning/services/ServicesVoisinsRessource.h"

namespace korvo::tests {
namespace {

class ServiceMatiere : public MatieresServies {
 protected:
  int32_t PlacesJour() { return Xi->ParametresTemps->GetPlacesParJour(); }
  int32_t PlacesSemaine() { return Xi->ParametresTemps->NombrePlacesSemaine(); }

  // What depends on a subject, each through its own service but the curriculum row.
  struct TDependances {
    uint32_t Famille = 0, Ressource = 0, Programme = 0, Cursus = 0;
  };
  TDependances Dependances(uint32_t AMatiere, uint32_t AAutre, bool AAvecCursus) {
    TDependances d;
    AppelEnTransaction(*Xi, [&] {
      const uint32_t prof = P->Ressource(Professeur, "Curie " + std::to_string(AMatiere));
      const uint32_t classe = P->Ressource(Classe, "3A " + std::to_string(AMatiere));
      uint32_t famille = 0, sousFamille = 0;
      korvo::ServiceFamille(*Liste)->Creer(GenresFamilles({GF_Matieres}), "Sciences " + std::to_string(AMatiere),
                                           famille);
      korvo::ServiceSousFamille(*Liste)->Creer("Exactes", famille, sousFamille);
      korvo::ServiceFamille(*Liste)->AjouterSousFamilleAElement(sousFamille, GF_Matieres, AMatiere, d.Famille);
      korvo::ServiceRessource(*Xi)->AjouterMatiere(prof, AMatiere, Professeur, d.Ressource, 0);
      TRef<IServiceProgramme> programmes = korvo::ServiceProgramme(*Liste);
      programmes->Creer(classe, "Programme", d.Programme);
      programmes->AssocierUnService(d.Programme, {classe}, {prof}, AMatiere);
      programmes->AssocierUnService(d.Programme, {classe}, {prof}, AAutre);
      uint32_t relation = 0;
      Incompatibilites->Creer(AMatiere, AAutre, relation);
      if (!AAvecCursus) return;
      TypeCursus cursus;
      cursus.Libelle = "BTS " + std::to_string(AMatiere);
      TypeMatiereCursus ligne;
      ligne.NumeroMatiere = AMatiere;
      ligne.GenreApport = ApportCursus;
      ligne.NumeroElement = Xi->XiCursus->CreerArticle(cursus);
      d.Cursus = Xi->XiMatiereCursus->CreerArticle(ligne);
    });
    return d;
  }
  // The programme associations' subjects.
  V MatieresAssociees() {
    V matieres;
    for (uint32_t n : Xi->XiRelationProgrammeRessource->Numeros())
      matieres.push_back(Xi->XiRelationProgrammeRessource->Contenu(n)->NumeroMatiere);
    std::sort(matieres.begin(), matieres.end());
    return matieres;
  }
};

TEST_F(ServiceMatiere, ContratEtAccesseurs) {
  TXiMatiere* xi = Xi->XiMatiere;
  TXiCopieUtilisateur* copies = Xi->XiCopieUtilisateur;
  VerifierContrat<IServiceMatiere>("{732C38A1-BD26-4647-B21C-B8E4D4F44771}",
                                   {"Creer",
                                    "ModifierChampsImportation",
                                    "ModifierCode",
                                    "ModifierLibelle",
                                    "ModifierNomComplet",
                                    "ModifierIdentifiant",
                                    "ModifierCoeff",
                                    "ModifierMHJDuTableau",
                                    "ModifierMHHDuTableau",
                                    "ModifierMaxHeuresJour",
                                    "ModifierMaxHeuresHebdo",
                                    "ModifierCouleur",
                                    "ModifierCouleurTableau",
                                    "ModifierPublication",
                                    "ModifierPublicationTableau",
                                    "ModifierNonImprimable",
                                    "ModifierProprio",
                                    "ModifierProprioTableau",
                                    "EffacerIdentifiantTableau",
                                    "Supprimer",
                                    "SupprimerTableau"},
                                   {{"Creer", "ANumeroCree", xi},
                                    {"ModifierChampsImportation", "ANumeroMatiere", xi},
                                    {"ModifierCode", "ANumeroMatiere", xi},
                                    {"ModifierLibelle", "ANumeroMatiere", xi},
                                    {"ModifierNomComplet", "ANumeroMatiere", xi},
                                    {"ModifierIdentifiant", "ANumeroMatiere", xi},
                                    {"ModifierCoeff", "ANumeroMatiere", xi},
                                    {"ModifierMHJDuTableau", "ATableauMatieres.Elements", xi},
                                    {"ModifierMHHDuTableau", "ATableauMatieres.Elements", xi},
                                    {"ModifierMaxHeuresJour", "ANumeroMatiere", xi},
                                    {"ModifierMaxHeuresHebdo", "ANumeroMatiere", xi},
                                    {"ModifierCouleur", "ANumeroMatiere", xi},
                                    {"ModifierCouleurTableau", "ATableauMatieres.Elements", xi},
                                    {"ModifierPublication", "ANumeroMatiere", xi},
                                    {"ModifierPublicationTableau", "ATableauMatieres.Elements", xi},
                                    {"ModifierNonImprimable", "ANumeroMatiere", xi},
                                    {"ModifierProprio", "ANumeroMatiere", xi},
                                    {"ModifierProprio", "ANumeroCopieUtilisateur", copies},
                                    {"ModifierProprioTableau", "ATableauMatieres.Elements", xi},
                                    {"ModifierProprioTableau", "ANumeroCopieUtilisateur", copies},
                                    {"EffacerIdentifiantTableau", "ATableauMatieres.Elements", xi},
                                    {"Supprimer", "ANumeroMatiere", xi},
                                    {"SupprimerTableau", "ATableauMatieres.Elements", xi}});
  EXPECT_NE(dynamic_cast<TServiceMatiere*>(Matieres.get()), nullptr);
  EXPECT_EQ(korvo::ServiceMatiere(*Xi).get(), Matieres.get());
}

// Codes keep 16 characters and labels 30 (characters, not bytes), at creation and at import alike; the two
// pseudo-subjects get no incompatibility with themselves, any other subject exactly one.
TEST_F(ServiceMatiere, CoupesEtIncompatibiliteAvecSoiMeme) {
  const std::string e20 = "éééééééééééééééééééé";
  const struct {
    const char* Cas;
    std::string Code, Libelle, CodeGarde, LibelleGarde;
    bool AvecSoiMeme;
  } cas[] = {
      {"code de 20", "ABCDEFGHIJKLMNOPQRST", "Maths", "ABCDEFGHIJKLMNOP", "Maths", true},
      {"code accentué de 20", e20, "Physique", "éééééééééééééééé", "Physique", true},
      {"libellé de 35", "HG", "Histoire-géographie et éducation", "HG", "Histoire-géographie et éducati", true},
      {"matière à préciser", "", "Matière à préciser", "", "Matière à préciser", false},
      {"réservation de salles", "", "Réservation de salles", "", "Réservation de salles", false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    const uint32_t n = Matiere(c.Libelle, c.Code);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(Lire(n).CodeMatiere, c.CodeGarde);
    EXPECT_EQ(Lire(n).Libelle, c.LibelleGarde);
    const auto paires = Paires();
    EXPECT_EQ(std::count_if(paires.begin(), paires.end(), [&](const TPaire& p) { return p.first == n; }),
              c.AvecSoiMeme ? 1 : 0);
    EXPECT_EQ(std::count(paires.begin(), paires.end(), TPaire{n, n}), c.AvecSoiMeme ? 1 : 0);
    // The import path cuts the same way.
    EXPECT_EQ(
        Refus([&] { Matieres->ModifierChampsImportation(n, c.Code + "X", c.Libelle + " bis", "Long", 0, 0, ""); }), "");
    EXPECT_EQ(Lire(n).CodeMatiere, korvo::PremiersCaracteres(c.Code + "X", 16));
    EXPECT_EQ(Lire(n).Libelle, korvo::PremiersCaracteres(c.Libelle + " bis", 30));
    EXPECT_EQ(Lire(n).NomComplet, "Long");
  }
}

// The daily limit from 0 to the base's places per day, the weekly one to its places per week, through the single
// operations, the import and the batches; a refused value leaves the subject as it was.
TEST_F(ServiceMatiere, LimitesJourEtSemaine) {
  const uint32_t m = Matiere("Maths");
  const int32_t jour = PlacesJour(), semaine = PlacesSemaine();
  ASSERT_GT(jour, 0);
  const struct {
    const char* Cas;
    int32_t Jour, Semaine;
    bool Accepte;
  } cas[] = {
      {"les maximums", jour, semaine, true},  {"zéro", 0, 0, true},
      {"jour + 1", jour + 1, 0, false},       {"jour -1", -1, 0, false},
      {"semaine + 1", 0, semaine + 1, false}, {"semaine -1", 0, -1, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    AppelEnTransaction(*Xi, [&] {
      Matieres->ModifierMaxHeuresJour(m, 1);
      Matieres->ModifierMaxHeuresHebdo(m, 1);
    });
    const TypeMatiere avant = Lire(m);
    const std::string refus = c.Accepte ? "" : "TResultatBaseModificationElementImpossible";
    EXPECT_EQ(Refus([&] {
                Matieres->ModifierMaxHeuresJour(m, c.Jour);
                Matieres->ModifierMaxHeuresHebdo(m, c.Semaine);
              }),
              refus);
    EXPECT_EQ(Refus([&] { Matieres->ModifierChampsImportation(m, "MA", "Maths", "", c.Jour, c.Semaine, ""); }), refus);
    if (c.Accepte) {
      EXPECT_EQ(Lire(m).MaxHeuresJour, c.Jour);
      EXPECT_EQ(Lire(m).MaxHeuresHebdo, c.Semaine);
    } else {
      EXPECT_EQ(Lire(m), avant);
    }
  }
  const uint32_t p = Matiere("Physique");
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Matieres->ModifierMHJDuTableau({m, p}, jour + 1, OOT_ContinuerSiErreur); });
  EXPECT_EQ(TBilanTableau(r).Echecs, (V{m, p}));
  AppelEnTransaction(*Xi, [&] { r = Matieres->ModifierMHHDuTableau({m, p}, semaine, OOT_ContinuerSiErreur); });
  EXPECT_FALSE(TBilanTableau(r).Erreur);
  EXPECT_EQ(Lire(p).MaxHeuresHebdo, semaine);
}

// An identifier any subject holds is refused to the single operation, the subject's own included; empty clears it;
// the import refuses another subject's identifier and keeps the subject's own.
TEST_F(ServiceMatiere, Identifiants) {
  const uint32_t m = Matiere("Maths"), p = Matiere("Physique");
  AppelEnTransaction(*Xi, [&] {
    Matieres->ModifierIdentifiant(m, "MATH");
    Matieres->ModifierIdentifiant(p, "PHYS");
  });
  for (const char* pris : {"MATH", "PHYS"}) {
    SCOPED_TRACE(pris);
    EXPECT_EQ(Refus([&] { Matieres->ModifierIdentifiant(m, pris); }), "TResultatBaseIdentifiantDejaAffecte");
    EXPECT_EQ(Lire(m).Identifiant, "MATH");
  }
  EXPECT_EQ(Refus([&] { Matieres->ModifierChampsImportation(m, "M", "Maths", "", 0, 0, "PHYS"); }),
            "TResultatBaseIdentifiantDejaAffecte");
  EXPECT_EQ(Lire(m).Identifiant, "MATH");
  EXPECT_EQ(Refus([&] { Matieres->ModifierChampsImportation(m, "M", "Maths", "", 0, 0, "MATH"); }), "");
  EXPECT_EQ(Lire(m).CodeMatiere, "M");
  AppelEnTransaction(*Xi, [&] { Matieres->ModifierIdentifiant(m, ""); });
  EXPECT_EQ(Lire(m).Identifiant, "");
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Matieres->EffacerIdentifiantTableau({m, p}, OOT_ContinuerSiErreur); });
  EXPECT_FALSE(TBilanTableau(r).Erreur);
  EXPECT_EQ(Lire(p).Identifiant, "");
}

// Each single change and batch sets its field; an unchanged code, label or long name writes nothing.
TEST_F(ServiceMatiere, ModificationsSimplesEtLots) {
  const uint32_t m = Matiere("Maths", "MA"), p = Matiere("Physique", "PH");
  uint32_t copie = 0;
  AppelEnTransaction(*Xi, [&] { copie = Xi->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{}); });
  AppelEnTransaction(*Xi, [&] {
    Matieres->ModifierCode(m, "MATHEMATIQUES-APPLIQUEES");
    Matieres->ModifierLibelle(m, "Mathématiques");
    Matieres->ModifierNomComplet(m, "Mathématiques appliquées");
    Matieres->ModifierCoeff(m, 3);
    Matieres->ModifierCouleur(m, 0x123456);
    Matieres->ModifierPublication(m, true);
    Matieres->ModifierNonImprimable(m, true);
    Matieres->ModifierProprio(m, copie);
  });
  const TypeMatiere& lu = Lire(m);
  EXPECT_EQ(lu.CodeMatiere, "MATHEMATIQUES-AP");
  EXPECT_EQ(lu.Libelle, "Mathématiques");
  EXPECT_EQ(lu.NomComplet, "Mathématiques appliquées");
  EXPECT_EQ(lu.CoeffCCCA, 3u);
  EXPECT_EQ(lu.CouleurMatiere, static_cast<TColor>(0x123456));
  EXPECT_TRUE(lu.EstPublie);
  EXPECT_TRUE(lu.NonImprimable);
  EXPECT_EQ(lu.Proprietaire, copie);

  TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
  Xi->XiMatiere->SetDelegue(refus.get());
  EXPECT_EQ(Refus([&] {
              Matieres->ModifierCode(m, "MATHEMATIQUES-AP");
              Matieres->ModifierLibelle(m, "Mathématiques");
              Matieres->ModifierNomComplet(m, "Mathématiques appliquées");
            }),
            "");
  EXPECT_EQ(refus->Ecritures, 0);
  Xi->XiMatiere->SetDelegue(nullptr);

  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] {
    std::ignore = Matieres->ModifierCouleurTableau({m, p}, 0xABCDEF, OOT_ContinuerSiErreur);
    std::ignore = Matieres->ModifierPublicationTableau({m, p}, false, OOT_ContinuerSiErreur);
    r = Matieres->ModifierProprioTableau({m, 999, p}, 0, OOT_ContinuerSiErreur);
  });
  EXPECT_EQ(TBilanTableau(r).Echecs, V{999});
  for (uint32_t n : {m, p}) {
    EXPECT_EQ(Lire(n).CouleurMatiere, static_cast<TColor>(0xABCDEF));
    EXPECT_FALSE(Lire(n).EstPublie);
    EXPECT_EQ(Lire(n).Proprietaire, 0u);
  }
}

// A subject a course teaches is not deleted, alone or in a batch, and keeps its families, incompatibilities,
// curriculum rows, resources and programme associations.
TEST_F(ServiceMatiere, SuppressionRefuseeSiEnseignee) {
  const uint32_t m = Matiere("Maths"), autre = Matiere("Physique"), libre = Matiere("Chimie");
  Dependances(m, autre, true);
  AppelEnTransaction(*Xi, [&] { std::ignore = P->Cours(APoser, 0, 1, DomaineAnneeComplete, CoursSimple, m); });
  const uint64_t avant = EmpreintePlanning(*Xi);
  EXPECT_EQ(Refus([&] { std::ignore = Matieres->Supprimer(m); }), "TResultatBaseSuppressionElementImpossible");
  EXPECT_EQ(EmpreintePlanning(*Xi), avant);
  EXPECT_EQ(Refus([&] { std::ignore = Matieres->Supprimer(999); }), "TResultatBaseSuppressionElementImpossible");
  TRef<IResultat> r;
  AppelEnTransaction(*Xi, [&] { r = Matieres->SupprimerTableau({m, libre}, OOT_ContinuerSiErreur); });
  const TBilanTableau bilan(r);
  EXPECT_EQ(bilan.Succes, 1);
  EXPECT_EQ(bilan.Echecs, V{m});
  EXPECT_TRUE(Xi->XiMatiere->ArticleExiste(m));
  EXPECT_FALSE(Xi->XiMatiere->ArticleExiste(libre));
  EXPECT_EQ(Xi->XiRelationFamille->Nombre(), 1u);
  EXPECT_EQ(Xi->XiRelationRessourceMatiere->ListeRelationsDeMatiere(m).size(), 1u);
  EXPECT_EQ(Xi->XiMatiereCursus->ChercherParNumeroMatiere(m).size(), 1u);
  EXPECT_EQ(Paires(), (std::vector<TPaire>{{m, m}, {m, autre}, {autre, m}, {autre, autre}}));
}

// A deleted subject takes its incompatibilities (both directions), families, resource relations, curriculum rows and
// programme associations with it; the other subject keeps its own, the programme's association with it included.
TEST_F(ServiceMatiere, SuppressionEnCascade) {
  const uint32_t m = Matiere("Maths"), autre = Matiere("Physique");
  const TDependances d = Dependances(m, autre, true);
  AppelEnTransaction(*Xi, [&] { EXPECT_EQ(Matieres->Supprimer(m).get(), nullptr); });
  EXPECT_FALSE(Xi->XiMatiere->ArticleExiste(m));
  EXPECT_FALSE(Xi->XiMatiereCursus->ArticleExiste(d.Cursus));
  EXPECT_EQ(Paires(), (std::vector<TPaire>{{autre, autre}}));
  EXPECT_FALSE(Xi->XiRelationFamille->ArticleExiste(d.Famille));
  EXPECT_FALSE(Xi->XiRelationRessourceMatiere->ArticleExiste(d.Ressource));
  EXPECT_EQ(MatieresAssociees(), (V{autre, autre}));
  EXPECT_TRUE(Xi->XiProgramme->ArticleExiste(d.Programme));
}

// A write refused during a creation (the self-incompatibility) or a deletion (its last step): the call refused,
// the base as it was.
TEST_F(ServiceMatiere, EcrituresRefuseesLaissentLaBaseIntacte) {
  const uint32_t m = Matiere("Maths"), autre = Matiere("Physique");
  Dependances(m, autre, false);
  TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
  uint32_t n = 0;
  const struct {
    const char* Cas;
    TXiClientServeur_* Table;
    std::function<void()> Appel;
  } cas[] = {
      {"création, l'incompatibilité", Xi->XiRelationMatieres, [&] { Matieres->Creer("CH", "Chimie", 0, n); }},
      {"suppression, la matière", Xi->XiMatiere, [&] { std::ignore = Matieres->Supprimer(m); }},
      {"suppression, une incompatibilité", Xi->XiRelationMatieres, [&] { std::ignore = Matieres->Supprimer(m); }},
      {"lot", Xi->XiMatiere, [&] { std::ignore = Matieres->SupprimerTableau({m}, OOT_AnnulerSiErreur); }},
  };
  const uint64_t avant = EmpreintePlanning(*Xi);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    refus->Acceptees = 0;
    c.Table->SetDelegue(refus.get());
    EXPECT_NE(Refus(c.Appel), "");
    c.Table->SetDelegue(nullptr);
    EXPECT_EQ(EmpreintePlanning(*Xi), avant);
  }
}

// From the network: a profile without the subject rights is refused creation, every change and deletion before
// anything changes, each element of a batch alike; a user with every right may.
TEST_F(ServiceMatiere, DroitsDesAppelantsDistants) {
  const uint32_t m = Matiere("Maths");
  uint32_t n = 0;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"création", [&] { Distant<IServiceMatiere>()->Creer("PH", "Physique", 0, n); }},
      {"import", [&] { Distant<IServiceMatiere>()->ModifierChampsImportation(m, "M", "Maths", "", 0, 0, ""); }},
      {"code", [&] { Distant<IServiceMatiere>()->ModifierCode(m, "MATH"); }},
      {"identifiant", [&] { Distant<IServiceMatiere>()->ModifierIdentifiant(m, "MATH"); }},
      {"jour", [&] { Distant<IServiceMatiere>()->ModifierMaxHeuresJour(m, 1); }},
      {"couleur", [&] { Distant<IServiceMatiere>()->ModifierCouleur(m, 1); }},
      {"propriétaire", [&] { Distant<IServiceMatiere>()->ModifierProprio(m, 0); }},
      {"suppression", [&] { std::ignore = Distant<IServiceMatiere>()->Supprimer(m); }},
  };
  const uint64_t avant = EmpreintePlanning(*Xi);
  Connecter(SansDroitsMatieres());
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
    EXPECT_EQ(EmpreintePlanning(*Xi), avant);
  }
  for (const auto& lot : std::vector<std::function<TRef<IResultat>()>>{
           [&] { return Distant<IServiceMatiere>()->ModifierCouleurTableau({m}, 1, OOT_ContinuerSiErreur); },
           [&] { return Distant<IServiceMatiere>()->SupprimerTableau({m}, OOT_ContinuerSiErreur); }}) {
    TRef<IResultat> r;
    AppelEnTransaction(*Xi, [&] { r = lot(); });
    VerifierTousRefuses(r, {m});
    EXPECT_EQ(EmpreintePlanning(*Xi), avant);
  }
  Connecter(Modification);
  AppelEnTransaction(*Xi, cas[0].Appel);
  EXPECT_EQ(Lire(n).Libelle, "Physique");
  AppelEnTransaction(*Xi, cas[2].Appel);
  EXPECT_EQ(Lire(m).CodeMatiere, "MATH");
  AppelEnTransaction(*Xi, cas[7].Appel);
  EXPECT_FALSE(Xi->XiMatiere->ArticleExiste(m));
}

}  // namespace
}  // namespace korvo::tests
