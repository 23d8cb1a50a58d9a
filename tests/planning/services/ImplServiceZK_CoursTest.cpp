// The course service: its registration (63 methods at 3..65, the article-number parameters by table), creation
// (also for room booking), cancelled lessons, course-resource relations, protections, the attribute batches and
// availabilities, with the rights and protections of connected users.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "BaseEnCoursEssai.h"
#include "BaseServicesEssai.h"
#include "ClientOctetsEssai.h"
#include "CopiesUtilisateursEssai.h"
#include "CoursEssai.h"
#include "DroitsProfilEssai.h"
#include "JournalOperationsCoursEssai.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_ModeleCours.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_MotifAnnulation.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_ProtectionCours.h"
#include "planning/schema/TableZK_RegroupementCours.h"
#include "planning/schema/TableZK_RelationAnnulationCoursRessource.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/services/ImplServiceZK_Cours.h"
#include "planning/services/ResultatBase.h"
#include "tables/ProxyServiceInvocable.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

TEST(ServiceCours, EnregistrementDesMethodesEtDesNumerosDArticles) {
  TCoursEssai e;
  EXPECT_TRUE(e.Liste.ProxyRecense(IServiceCours::IID));
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceCours>();
  const std::vector<std::string> ordre = {"Creer",
                                          "CreerPourReservationSalle",
                                          "CreerAPartirAnnulationSeanceRattrapage",
                                          "CreerAPartirAnnulationRetablirSeance",
                                          "DupliquerTableau",
                                          "AffecterCursus",
                                          "AppliquerModeleCours",
                                          "ModifierCursus",
                                          "ModifierCursusTableau",
                                          "ModifierPonderationTableau",
                                          "ModifierPonderationT2Tableau",
                                          "ModifierTypologieTableau",
                                          "ModifierSiteTableau",
                                          "CreerProtection",
                                          "SupprimerProtection",
                                          "SupprimerLesProtections",
                                          "ModifierProtection",
                                          "MAJRelationsCoursPourPere",
                                          "ModifierMemoTableau",
                                          "ModifierMatiereTableauPere",
                                          "ModifierMatiereTableau",
                                          "ModifierDureeTableau",
                                          "ModifierPlace",
                                          "ModifierPlaceReservation",
                                          "DepositionnerTableau",
                                          "RendreNonPlacableTableau",
                                          "RendrePlacableTableau",
                                          "VerrouillerTableau",
                                          "VerrouillerJauneTableau",
                                          "DeverrouillerTableau",
                                          "RemplacerRessourcesPourTableau",
                                          "RemplacerRessourcesEtModifierPlace",
                                          "AjouterRessource",
                                          "SoustraireRessource",
                                          "ModifierEffectifTableau",
                                          "ModifierStatusExportTavironTableau",
                                          "ModifierRegroupementTableau",
                                          "ModifierRespecterPausesTableau",
                                          "AjouterUneDisponibilite",
                                          "AjouterUneDisponibiliteTableau",
                                          "EnleverUneDisponibilite",
                                          "EnleverUneDisponibiliteTableau",
                                          "SupprimerDisponibilitesDuGenre",
                                          "SupprimerTableau",
                                          "Supprimer",
                                          "CompacterTableau",
                                          "MettreAJourCompactabilite",
                                          "Fractionner",
                                          "AjouterGroupeDeSalles",
                                          "ModifierProprietesPlacementTableau",
                                          "ModifierMobiliteTableau",
                                          "ModifierDomainesTableau",
                                          "ModifierDomaineRessourceTableau",
                                          "CreerRelationCours",
                                          "ModifierRelationCours",
                                          "SupprimerRelationCours",
                                          "SupprimerRelationCoursPourRessource",
                                          "RegrouperCoursSimpleDansCoursPere",
                                          "RegrouperSimpleOuFilsDansPere",
                                          "ModifierAppelOblig",
                                          "ModifierAppelObligTableau",
                                          "Permuter",
                                          "NommerRegroupement"};
  ASSERT_EQ(ordre.size(), 63u);
  ASSERT_EQ(info->GetNombreMethodes(), 66);
  for (size_t i = 0; i < ordre.size(); ++i)
    EXPECT_EQ(info->GetInfoMethodeDIndice(static_cast<int32_t>(i) + 3)->FNom, ordre[i]) << i;

  TBaseXiZK& b = *e.Xi;
  // (method, parameter, table), transcribed from the registration rules.
  const std::tuple<const char*, const char*, TXiClientServeur_*> declarations[] = {
      {"Creer", "ANumeroMatiere", b.XiMatiere},
      {"Creer", "AListeRessource.Elements", b.XiRessource},
      {"Creer", "ANumeroCree", b.XiCours},
      {"CreerPourReservationSalle", "ATableauDemandeCrees.Elements", b.XiDemandeReservation},
      {"CreerPourReservationSalle", "ANumeroCree", b.XiCours},
      {"CreerAPartirAnnulationSeanceRattrapage", "ANumeroAnnulationCours", b.XiAnnulationCours},
      {"CreerAPartirAnnulationRetablirSeance", "ANumeroCours", b.XiCours},
      {"DupliquerTableau", "ATableauCoursDupliques.Elements", b.XiCours},
      {"AffecterCursus", "ANumeroCursus", b.XiCursus},
      {"AffecterCursus", "ANumeroModule", b.XiModule},
      {"AppliquerModeleCours", "ANumeroModeleCours", b.XiModeleCours},
      {"ModifierCursusTableau", "AModulesEnleves.Elements", b.XiModule},
      {"ModifierPonderationT2Tableau", "ANumeroPonderation", b.XiPonderation},
      {"ModifierTypologieTableau", "ANumeroTypologie", b.XiTypologieCours},
      {"ModifierSiteTableau", "ANumeroSite", b.XiSite},
      {"ModifierSiteTableau", "ATableauCoursDest.Elements", b.XiCours},
      {"SupprimerProtection", "ANumeroProtectionCours", b.XiProtectionCours},
      {"ModifierProtection", "ANumeroCopieUtilisateur", b.XiCopieUtilisateur},
      {"ModifierPlace", "ANumeroCoursHorsPlacement", b.XiCours},
      {"DepositionnerTableau", "ANumeroMotifAnnulation", b.XiMotifAnnulation},
      {"RemplacerRessourcesPourTableau", "ATableauCoursSource.Elements", b.XiCours},
      {"RemplacerRessourcesPourTableau", "ATableauNouvellesRessources.Elements", b.XiRessource},
      {"RemplacerRessourcesEtModifierPlace", "ANumeroNouvellesRessources", b.XiRessource},
      {"ModifierRegroupementTableau", "ANumeroRegroupementCours", b.XiRegroupementCours},
      {"AjouterGroupeDeSalles", "ANumeroGroupeDeSalles", b.XiRessource},
      {"CreerRelationCours", "ANumeroCree", b.XiRelationCours},
      {"SupprimerRelationCours", "ANumeroRelationCours", b.XiRelationCours},
      {"RegrouperSimpleOuFilsDansPere", "ANumeroPere", b.XiCours},
      {"Fractionner", "ANumeroCoursDansFraction", b.XiCours},
      {"Permuter", "ANumeroCoursPermuter2", b.XiCours},
      {"NommerRegroupement", "ANumeroGroupe", b.XiRessource},
  };
  const auto serialisateur = [&](const char* AMethode, const std::string& AParametre) -> ISerialisateurParametre* {
    TypeListeDescripteurs descripteurs;
    TInfoMethodeServiceInvocable* m = info->GetInfoMethodeDeNom(AMethode);
    if (!m || !m->GetListeInfoParametreDeNom(AParametre, descripteurs) || descripteurs.empty()) return nullptr;
    return descripteurs.front()->FSerialisateur.get();
  };
  for (const auto& [methode, parametre, table] : declarations) {
    SCOPED_TRACE(std::string(methode) + "." + parametre);
    auto* s = dynamic_cast<TSerialisateurNumeroArticle*>(serialisateur(methode, parametre));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetTable(), table);
  }
  // Course numbers: 86 declarations.
  std::set<ISerialisateurParametre*> cours;
  for (int32_t i = 3; i < info->GetNombreMethodes(); ++i) {
    TInfoMethodeServiceInvocable* m = info->GetInfoMethodeDIndice(i);
    for (int32_t k = 0; k < m->GetNombreParametres(); ++k) {
      const std::string nom = m->GetIEmeInfoParametre(k)->FNom;
      for (const std::string& p : {nom, nom + ".Elements"})
        if (auto* s = dynamic_cast<TSerialisateurNumeroArticle*>(serialisateur(m->FNom.c_str(), p));
            s && s->GetTable() == b.XiCours)
          cours.insert(s);
    }
  }
  EXPECT_EQ(cours.size(), 86u);
  // The export status declares its courses only.
  EXPECT_NE(dynamic_cast<TSerialisateurNumeroArticle*>(
                serialisateur("ModifierStatusExportTavironTableau", "ATableauCours.Elements")),
            nullptr);
  EXPECT_EQ(dynamic_cast<TSerialisateurNumeroArticle*>(
                serialisateur("ModifierStatusExportTavironTableau", "AStatusExportTaviron")),
            nullptr);
  // The two number-and-genre pairs.
  for (const auto& [methode, parametre] :
       {std::pair{"CreerPourReservationSalle", "ANumeroDemandeur"}, std::pair{"CreerProtection", "ANumeroAdministre"}})
    EXPECT_NE(dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(serialisateur(methode, parametre)), nullptr) << methode;
}

TEST(ServiceCours, Creation) {
  TCoursEssai e;
  const uint32_t prof = e.Ressource(Professeur, "P"), classe = e.Ressource(Classe, "C"),
                 salle = e.Ressource(Salle, "S");
  const S annee = S::Intervalle(1, 10);
  uint32_t n = 0;
  // No resource without the option; lists of different lengths; a duration outside the day.
  EXPECT_EQ(e.Refus([&] { e.Service->Creer(e.Matiere, 2, {}, {}, false, annee, annee, 10, false, false, 0, n); }),
            "TResultatBaseContexteIncorrect");
  EXPECT_EQ(e.Refus([&] {
    e.Service->Creer(e.Matiere, 2, {prof, classe, salle}, {annee, annee}, false, annee, annee, 10, false, false, 0, n);
  }),
            "TResultatBaseContexteIncorrect");
  for (int32_t duree : {0, 11})
    EXPECT_EQ(e.Refus([&] {
      e.Service->Creer(e.Matiere, duree, {prof}, {annee}, false, annee, annee, 10, false, false, 0, n);
    }),
              "TResultatBaseContexteIncorrect");
  EXPECT_TRUE(e.Xi->XiCours->Numeros().Items().empty());

  const uint32_t sans = e.Cours(annee, {}, {});
  EXPECT_TRUE(e.Relations(sans).empty());

  AppelEnTransaction(*e.Xi, [&] {
    e.Service->Creer(e.Matiere, 2, {prof, classe, salle}, {annee, S::Intervalle(1, 5), S::Intervalle(20, 30)}, true,
                     annee, S::Intervalle(1, 20), 10, false, false, 0, n);
  });
  const TypeCours& c = e.Lire(n);
  EXPECT_EQ(c.Place, e.Xi->ParametresTemps->GetPlacesParSemaine());
  EXPECT_EQ(c.AnciennePlace, c.Place);
  EXPECT_EQ(c.Etat, APoser);
  EXPECT_EQ(c.ParenteCours, CoursSimple);
  EXPECT_EQ(c.Fractionnement, SansSuperposition);
  EXPECT_EQ(c.NumeroTypologie, e.Xi->XiTypologieCours->NumeroTypologieParDefaut);
  EXPECT_EQ(c.NumeroPonderation, e.Xi->XiPonderation->NumeroPonderationParDefaut);
  EXPECT_EQ(c.DomainePotentiel, S::Intervalle(1, 20));
  // The room's weeks lie outside the course: no relation.
  EXPECT_EQ(e.Relations(n), (std::vector<std::pair<uint32_t, std::string>>{{prof, annee.ToString()},
                                                                           {classe, S::Intervalle(1, 5).ToString()}}));
  ASSERT_FALSE(e.Journal->Entrees.empty());
  EXPECT_EQ(e.Journal->Entrees.back().Operation, "#" + std::to_string(TO_CoursCreation));
  EXPECT_EQ(e.Journal->Entrees.back().Article, n);
  EXPECT_EQ(e.Journal->Entrees.back().Genre, kJournalArticleCours);

  // A multiple room of two rooms named twice: two relations through the room-group addition.
  const uint32_t multiple = e.SalleMultiple("M");
  const uint32_t deux = e.Cours(annee, {multiple, multiple}, {annee, annee});
  EXPECT_EQ(e.Relations(deux), (std::vector<std::pair<uint32_t, std::string>>{{multiple, annee.ToString()},
                                                                              {multiple, annee.ToString()}}));

  // The verification refuses: nothing is left.
  e.RefuserVerification = true;
  const uint64_t avant = e.Empreinte();
  EXPECT_EQ(
      e.Refus([&] { e.Service->Creer(e.Matiere, 2, {prof}, {annee}, false, annee, annee, 10, false, false, 0, n); }),
      "TResultatBaseContexteIncorrect");
  EXPECT_EQ(e.Empreinte(), avant);
}

TEST(ServiceCours, AnnulationDeSeances) {
  TCoursEssai e;
  const uint32_t prof = e.Ressource(Professeur, "P"), salle = e.Ressource(Salle, "S");
  const uint32_t cours = e.Cours(S::Intervalle(1, 5), {prof, salle}, {S::Intervalle(1, 5), S::Intervalle(4, 5)});
  TypeMotifAnnulation motif;
  e.Xi->XiMotifAnnulation->InitialiserArticle(motif);
  uint32_t m = 0, annulation = 0;
  AppelEnTransaction(*e.Xi, [&] { m = e.Xi->XiMotifAnnulation->CreerArticle(motif); });
  AppelEnTransaction(*e.Xi, [&] {
    annulation = e.Service->CreerAnnulationCours(cours, S::Intervalle(3, 4) + S::Intervalle(9, 9), m);
  });
  const TypeAnnulationCours& a = *e.Xi->XiAnnulationCours->Contenu(annulation);
  EXPECT_EQ(a.DomaineAnnulation, S::Intervalle(3, 4));
  EXPECT_EQ(a.NumeroMotifAnnulation, m);
  std::map<uint32_t, S> ressources;
  for (uint32_t n : e.Xi->XiRelationAnnulationCoursRessource->ChercherNumeros(annulation)) {
    const auto& r = *e.Xi->XiRelationAnnulationCoursRessource->Contenu(n);
    ressources[r.NumeroRessource] = r.DomaineRelation;
  }
  EXPECT_EQ(ressources, (std::map<uint32_t, S>{{prof, S::Intervalle(3, 4)}, {salle, S::Intervalle(4, 4)}}));
  // A missing reason: nothing.
  EXPECT_NE(e.Refus([&] { std::ignore = e.Service->CreerAnnulationCours(cours, S::Intervalle(3, 3), m + 100); }), "");
  EXPECT_EQ(e.Xi->XiAnnulationCours->Numeros().Items().size(), 1u);
}

TEST(ServiceCours, Relations) {
  TCoursEssai e;
  const uint32_t prof = e.Ressource(Professeur, "P"), autre = e.Ressource(Professeur, "Q");
  const uint32_t cours = e.Cours(S::Intervalle(1, 10), {prof}, {S::Intervalle(1, 5)});
  uint32_t n = 7;
  // Weeks outside the course: nothing, and 0.
  AppelEnTransaction(*e.Xi, [&] { e.Service->CreerRelationCours(cours, autre, S::Intervalle(20, 30), true, n); });
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(e.Refus([&] { e.Service->CreerRelationCours(cours, prof, S::Intervalle(6, 8), true, n); }),
            "TResultatBaseContexteIncorrect");
  // A fixed course's relation moved to weeks it lacks goes.
  const uint32_t relation = e.Xi->XiRelationCours->ChercherParNumeroCours(cours)[0];
  AppelEnTransaction(*e.Xi, [&] { e.Service->ModifierRelationCours(relation, S::Intervalle(30, 40)); });
  EXPECT_TRUE(e.Relations(cours).empty());

  // A group of two rooms added twice on the same weeks: two relations holding them.
  const uint32_t multiple = e.SalleMultiple("M");
  for (int i = 0; i < 2; ++i)
    AppelEnTransaction(*e.Xi, [&] { e.Service->AjouterGroupeDeSalles(cours, multiple, S::Intervalle(2, 3)); });
  EXPECT_EQ(e.Relations(cours),
            (std::vector<std::pair<uint32_t, std::string>>{{multiple, S::Intervalle(2, 3).ToString()},
                                                           {multiple, S::Intervalle(2, 3).ToString()}}));
  AppelEnTransaction(*e.Xi, [&] { e.Service->SupprimerRelationCoursPourRessource(cours, multiple); });
  EXPECT_TRUE(e.Relations(cours).empty());

  // Children with the teacher on 1-5 and 6-10: the parent gets one relation on 1-10; deleting it with its
  // children's deletes theirs too.
  const std::vector<uint32_t> famille = e.Famille();
  AppelEnTransaction(*e.Xi, [&] {
    e.Service->CreerRelationCours(famille[1], prof, S::Intervalle(1, 5), true, n);
    e.Service->CreerRelationCours(famille[2], prof, S::Intervalle(6, 10), true, n);
    e.Service->MAJRelationsCoursPourPere(famille[0]);
  });
  EXPECT_EQ(e.Relations(famille[0]),
            (std::vector<std::pair<uint32_t, std::string>>{{prof, S::Intervalle(1, 10).ToString()}}));
  const uint32_t duPere = e.Xi->XiRelationCours->ChercherParNumeroCours(famille[0])[0];
  AppelEnTransaction(*e.Xi, [&] { e.Service->SupprimerRelationCours(duPere, true); });
  for (uint32_t c : famille) EXPECT_TRUE(e.Relations(c).empty()) << c;
  EXPECT_EQ(e.Refus([&] { e.Service->MAJRelationsCoursPourPere(famille[1]); }), "TResultatBaseContexteIncorrect");
}

TEST(ServiceCours, RessourceDejaPresente) {
  TCoursEssai e;
  const uint32_t classe = e.Ressource(Classe, "C"), td = e.Ressource(TD, "T");
  // The TD is a part of the class: it brings the class along.
  AppelEnTransaction(*e.Xi, [&] { std::ignore = e.Constructeur->Partie(e.Constructeur->Partition(classe, "P"), td); });
  const uint32_t cours = e.Cours(S::Intervalle(1, 10), {classe}, {S::Intervalle(1, 5)});
  uint32_t n = 0;
  EXPECT_EQ(e.Refus([&] { e.Service->CreerRelationCours(cours, td, S::Intervalle(4, 8), true, n); }),
            "TResultatBaseModificationElementImpossible");
  AppelEnTransaction(*e.Xi, [&] { e.Service->CreerRelationCours(cours, td, S::Intervalle(6, 8), true, n); });
  EXPECT_NE(n, 0u);
}

// Refuses the deletion of one relation.
class TServiceCoursEchec : public TServiceCours {
  KORVO_CLASSE(TServiceCoursEchec, TServiceCours)
 public:
  using TServiceCours::TServiceCours;
  void SupprimerRelationCours(uint32_t ARelation, bool AAussiLesFils) override {
    if (ARelation == Echec) throw Exception("suppression refusée");
    TServiceCours::SupprimerRelationCours(ARelation, AAussiLesFils);
  }
  uint32_t Echec = 0;
};

TEST(ServiceCours, SuppressionDeRelationEchoueeAnnulee) {
  TCoursEssai e;
  TRef<TServiceCoursEchec> service{TServiceInvocable::CreerService<TServiceCoursEchec>(&e.Liste, nullptr, e.Xi.get())};
  const uint32_t prof = e.Ressource(Professeur, "P");
  const std::vector<uint32_t> famille = e.Famille();
  uint32_t n = 0;
  AppelEnTransaction(*e.Xi, [&] {
    service->CreerRelationCours(famille[1], prof, S::Intervalle(1, 5), true, n);
    service->CreerRelationCours(famille[2], prof, S::Intervalle(6, 10), true, n);
    service->MAJRelationsCoursPourPere(famille[0]);
  });
  service->Echec = n;
  const uint32_t duPere = e.Xi->XiRelationCours->ChercherParNumeroCours(famille[0])[0];
  // The second child's relation cannot go: the first child's and the parent's stay too.
  const uint64_t avant = e.Empreinte();
  EXPECT_EQ(e.Refus([&] { service->SupprimerRelationCours(duPere, true); }), "Exception: suppression refusée");
  EXPECT_EQ(e.Empreinte(), avant);
  EXPECT_EQ(e.Relations(famille[1]).size(), 1u);
  // A missing relation: raised, nothing changes.
  EXPECT_NE(e.Refus([&] { service->SupprimerRelationCours(duPere + 100, false); }), "");
  EXPECT_EQ(e.Empreinte(), avant);
}

TEST(ServiceCours, LotsDAttributs) {
  TCoursEssai e;
  const std::vector<uint32_t> famille = e.Famille();
  const uint32_t simple = e.Cours(S::Intervalle(1, 10), {}, {});
  TRef<IResultat> r;
  // Head count on a child: the child and its parent, not the sibling.
  AppelEnTransaction(*e.Xi, [&] { r = e.Service->ModifierEffectifTableau({famille[1]}, 24, OOT_AnnulerSiErreur); });
  EXPECT_EQ(e.Lire(famille[1]).EffectifCours, 24u);
  EXPECT_EQ(e.Lire(famille[0]).EffectifCours, 24u);
  EXPECT_EQ(e.Lire(famille[2]).EffectifCours, 0u);
  // Export status on a child: nothing changes, a success.
  AppelEnTransaction(*e.Xi, [&] {
    r = e.Service->ModifierStatusExportTavironTableau({famille[1]}, STV_NonExporte, OOT_AnnulerSiErreur);
  });
  EXPECT_EQ(r.get(), nullptr);
  EXPECT_EQ(e.Lire(famille[1]).StatusExportationTaviron, STV_ExporterNotation);
  AppelEnTransaction(*e.Xi, [&] {
    r = e.Service->ModifierStatusExportTavironTableau({famille[0]}, STV_NonExporte, OOT_AnnulerSiErreur);
  });
  for (uint32_t c : famille) EXPECT_EQ(e.Lire(c).StatusExportationTaviron, STV_NonExporte);
  // Grouping: set, then 0, which asks to delete the former one (refused by the double: ignored).
  uint32_t regroupement = 0;
  AppelEnTransaction(*e.Xi, [&] {
    TypeRegroupementCours g;
    e.Xi->XiRegroupementCours->InitialiserArticle(g);
    regroupement = e.Xi->XiRegroupementCours->CreerArticle(g);
  });
  AppelEnTransaction(*e.Xi,
                     [&] { r = e.Service->ModifierRegroupementTableau({simple}, regroupement, OOT_AnnulerSiErreur); });
  EXPECT_EQ(e.Lire(simple).NumeroRegroupement, regroupement);
  AppelEnTransaction(*e.Xi, [&] { r = e.Service->ModifierRegroupementTableau({simple}, 0, OOT_AnnulerSiErreur); });
  EXPECT_EQ(e.Lire(simple).NumeroRegroupement, 0u);
  EXPECT_EQ(e.Regroupements->Supprimes, (std::vector<uint32_t>{regroupement}));
  // Breaks: a child fails, a parent writes its children.
  AppelEnTransaction(*e.Xi, [&] {
    r = e.Service->ModifierRespecterPausesTableau({famille[1], famille[0]}, true, OOT_ContinuerSiErreur);
  });
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->GetEchecs(), (std::vector<uint32_t>{famille[1]}));
  ASSERT_EQ(tableau->NombreResultats(), 1);
  EXPECT_EQ(tableau->GetResultats()[0]->GetTexte(), "Contexte d'appel incorrect");
  for (uint32_t c : famille) EXPECT_TRUE(e.Lire(c).RespecterPauses) << c;
  // Every potential week locked: outside the domain.
  e.Verrouiller(S::Intervalle(1, 52));
  EXPECT_EQ(e.Refus([&] { r = e.Service->ModifierEffectifTableau({simple}, 3, OOT_AnnulerSiErreur); }),
            "TResultatBaseModificationTableauPartielle");
  EXPECT_EQ(e.Lire(simple).EffectifCours, 0u);
}

// Leaving a grouping asks to delete it: a refusal (still used) keeps it and the course changes; any other failure
// fails the course, which keeps its grouping.
TEST(ServiceCours, SuppressionDeRegroupementDefaillante) {
  TCoursEssai e;
  const uint32_t simple = e.Cours(S::Intervalle(1, 10), {}, {});
  uint32_t regroupement = 0;
  AppelEnTransaction(*e.Xi, [&] {
    TypeRegroupementCours g;
    e.Xi->XiRegroupementCours->InitialiserArticle(g);
    regroupement = e.Xi->XiRegroupementCours->CreerArticle(g);
  });
  TRef<IResultat> r;
  AppelEnTransaction(*e.Xi,
                     [&] { r = e.Service->ModifierRegroupementTableau({simple}, regroupement, OOT_AnnulerSiErreur); });
  e.Regroupements->Defaillance = true;
  AppelEnTransaction(*e.Xi, [&] { r = e.Service->ModifierRegroupementTableau({simple}, 0, OOT_ContinuerSiErreur); });
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_TRUE(tableau->EstErreur());
  EXPECT_EQ(tableau->GetEchecs(), (std::vector<uint32_t>{simple}));
  EXPECT_EQ(e.Lire(simple).NumeroRegroupement, regroupement);
  EXPECT_EQ(e.Regroupements->Supprimes, (std::vector<uint32_t>{regroupement}));
}

TEST(ServiceCours, Disponibilites) {
  TCoursEssai e;
  const uint32_t cours = e.Cours(S::Intervalle(1, 10), {}, {});
  const std::vector<uint32_t> famille = e.Famille();
  const auto dispos = [&](uint32_t ACours) {
    std::vector<std::pair<int32_t, int32_t>> r;
    for (uint32_t n : e.Xi->XiDisponibiliteCours->Numeros()) {
      const TypeDisponibiliteCours& d = *e.Xi->XiDisponibiliteCours->Contenu(n);
      if (d.NumeroCours == ACours) r.emplace_back(d.PlaceDebut, d.PlaceFin);
    }
    std::sort(r.begin(), r.end());
    return r;
  };
  TypeResultatModificationDisponibilite issue = RMI_Erreur;
  const auto ajouter = [&](uint32_t c, int32_t j1, int32_t j2, int32_t p1, int32_t p2) {
    AppelEnTransaction(
        *e.Xi, [&] { e.Service->AjouterUneDisponibilite(c, GRVoeu, S::Intervalle(1, 4), j1, j2, p1, p2, issue); });
  };
  // Whole days: one interval across them.
  ajouter(cours, 0, 4, 0, 9);
  EXPECT_EQ(issue, RMI_OK);
  EXPECT_EQ(dispos(cours), (std::vector<std::pair<int32_t, int32_t>>{{0, 49}}));
  AppelEnTransaction(*e.Xi, [&] { e.Service->SupprimerDisponibilitesDuGenre(cours, GRVoeu); });
  EXPECT_TRUE(dispos(cours).empty());
  // Places 2 to 3 of five days: one per day.
  ajouter(cours, 0, 4, 2, 3);
  EXPECT_EQ(dispos(cours), (std::vector<std::pair<int32_t, int32_t>>{{2, 3}, {12, 13}, {22, 23}, {32, 33}, {42, 43}}));
  // A reversed day range: nothing, and done.
  AppelEnTransaction(*e.Xi, [&] { e.Service->SupprimerDisponibilitesDuGenre(cours, GRVoeu); });
  ajouter(cours, 3, 1, 2, 3);
  EXPECT_EQ(issue, RMI_OK);
  EXPECT_TRUE(dispos(cours).empty());
  // Outside the grid: refused before anything.
  for (const std::vector<int32_t>& cas :
       {std::vector<int32_t>{0, 5, 0, 9}, {-1, 2, 0, 9}, {0, 1, 0, 10}, {0, 1, 4, 3}}) {
    EXPECT_EQ(e.Refus([&] {
      e.Service->AjouterUneDisponibilite(cours, GRVoeu, S::Intervalle(1, 4), cas[0], cas[1], cas[2], cas[3], issue);
    }),
              "TResultatBaseContexteIncorrect");
  }
  // A child's go to its parent.
  ajouter(famille[1], 1, 1, 0, 4);
  EXPECT_TRUE(dispos(famille[1]).empty());
  EXPECT_EQ(dispos(famille[0]), (std::vector<std::pair<int32_t, int32_t>>{{10, 14}}));
  AppelEnTransaction(
      *e.Xi, [&] { e.Service->EnleverUneDisponibilite(famille[2], GRVoeu, S::Intervalle(1, 4), 1, 1, 0, 4, issue); });
  EXPECT_TRUE(dispos(famille[0]).empty());
}

// ---- With connected users ----

TEST_F(ServiceCoursDroits, CreationRefuseeAvantLesDroitsEtRessourceProtegee) {
  const uint32_t lecteur = UtilisateurTousDroits(GA_Consult);
  const uint32_t redacteur = UtilisateurTousDroits(GA_Modif);
  const uint32_t copie = CopieUtilisateur(redacteur), autre = CopieUtilisateur(lecteur);
  const uint32_t prof = e.Ressource(Professeur, "P"), salle = SalleProtegee("S", autre);
  const S annee = S::Intervalle(1, 10);
  uint32_t n = 0;
  Connecter(lecteur);
  EXPECT_EQ(e.Refus([&] {
    e.Service->Creer(e.Matiere, 2, {prof, prof, salle}, {annee, annee}, false, annee, annee, 10, false, false, 0, n);
  }),
            "TResultatBaseContexteIncorrect");
  EXPECT_EQ(
      e.Refus([&] { e.Service->Creer(e.Matiere, 2, {prof}, {annee}, false, annee, annee, 10, false, false, 0, n); }),
      "TResultatBaseDroitsInsuffisants");
  Connecter(redacteur);
  const uint64_t avant = e.Empreinte();
  EXPECT_EQ(e.Refus([&] {
    e.Service->Creer(e.Matiere, 2, {prof, salle}, {annee, annee}, false, annee, annee, 10, false, false, 0, n);
  }),
            "TResultatBaseDroitsInsuffisants");
  EXPECT_EQ(e.Empreinte(), avant);
  // The creator is the modifier of the last-operation manager: the caller's copy.
  std::ignore = TGestionDerniereOperationCours::Creer(nullptr, *e.Xi);
  AppelEnTransaction(
      *e.Xi, [&] { e.Service->Creer(e.Matiere, 2, {prof}, {annee}, false, annee, annee, 10, false, false, 0, n); });
  EXPECT_EQ(e.Lire(n).Proprietaire, copie);
  EXPECT_EQ(e.Lire(n).GenreCreateur, dmUtilisateur);
  EXPECT_EQ(e.Lire(n).Createur, copie);
}

TEST_F(ServiceCoursDroits, ReservationDeSalles) {
  const uint32_t redacteur = UtilisateurTousDroits(GA_Modif);
  const uint32_t autre = CopieUtilisateur(Utilisateur(Groupe(GA_Modif, {})));
  std::ignore = CopieUtilisateur(redacteur);
  Connecter(redacteur);
  const uint32_t reservation = e.NouvelleMatiere("Réservation de salles");
  const uint32_t libre = e.Ressource(Salle, "L"), protegee = SalleProtegee("P", autre),
                 protegee2 = SalleProtegee("Q", autre), prof = e.Ressource(Professeur, "T");
  const S semaines = S::Intervalle(3, 6);
  std::vector<uint32_t> demandes;
  uint32_t n = 0;
  const auto reserver = [&](uint32_t AMatiere, const std::vector<uint32_t>& ASalles) {
    return e.Refus([&] {
      e.Service->CreerPourReservationSalle(ddrUtilisateur, 1, AMatiere, 2, ASalles,
                                           TDomaineDynArray(ASalles.size(), semaines), semaines, demandes, n);
    });
  };
  EXPECT_EQ(reserver(reservation, {libre, prof}), "TResultatBaseContexteIncorrect");
  EXPECT_EQ(reserver(e.NouvelleMatiere("Salles"), {libre}), "TResultatBaseContexteIncorrect");
  EXPECT_EQ(reserver(reservation, {libre, protegee}), "");
  EXPECT_EQ(e.Relations(n), (std::vector<std::pair<uint32_t, std::string>>{{libre, semaines.ToString()}}));
  EXPECT_EQ(e.Demandes->Salles, (std::vector<uint32_t>{protegee}));
  EXPECT_EQ(e.Demandes->Cours, n);
  EXPECT_EQ(demandes.size(), 1u);
  EXPECT_EQ(e.Lire(n).DomaineCours, semaines);
  EXPECT_EQ(e.Lire(n).NombreSemaines, 4);
  EXPECT_FALSE(e.Lire(n).CoursMobile);
  EXPECT_EQ(reserver(reservation, {protegee, protegee2}), "");
  EXPECT_TRUE(e.Relations(n).empty());
  EXPECT_EQ(demandes.size(), 2u);
  // The booking service fails after the course's own commit: the call leaves nothing.
  e.Demandes->Lever = true;
  const uint64_t avant = e.Empreinte();
  EXPECT_EQ(reserver(reservation, {libre, protegee}), "Exception: demande refusée");
  EXPECT_EQ(e.Empreinte(), avant);
}

TEST_F(ServiceCoursDroits, Protections) {
  const uint32_t consult = CopieUtilisateur(Utilisateur(Groupe(GA_Consult, {})));
  const uint32_t restreint = CopieUtilisateur(Utilisateur(Groupe(GA_ModifRestreinte, {})));
  const uint32_t modif = CopieGroupe(Groupe(GA_Modif, {}));
  const std::vector<uint32_t> famille = e.Famille();
  const uint32_t simple = e.Cours(S::Intervalle(1, 10), {}, {});
  // A child, or a consultation user: cancelled, no article.
  EXPECT_EQ(e.Refus([&] { e.Service->CreerProtection(famille[1], User, restreint); }),
            "TResultatBaseAnnulationTraitementSansErreur");
  EXPECT_EQ(e.Refus([&] { e.Service->CreerProtection(simple, User, consult); }),
            "TResultatBaseAnnulationTraitementSansErreur");
  EXPECT_EQ(Protections(famille[1]) + Protections(simple), 0u);
  AppelEnTransaction(*e.Xi, [&] {
    e.Service->CreerProtection(simple, User, restreint);
    e.Service->CreerProtection(simple, Grp, modif);
  });
  EXPECT_EQ(Protections(simple), 2u);
  AppelEnTransaction(*e.Xi, [&] { e.Service->SupprimerLesProtections(simple); });
  EXPECT_EQ(Protections(simple), 0u);
  AppelEnTransaction(*e.Xi, [&] { e.Service->SupprimerLesProtections(simple); });
  // A parent: its children too.
  AppelEnTransaction(*e.Xi, [&] { e.Service->ModifierProtection(famille[0], AccesProtege, restreint); });
  for (uint32_t c : famille) {
    EXPECT_EQ(e.Lire(c).Protection, AccesProtege) << c;
    EXPECT_EQ(e.Lire(c).Proprietaire, restreint) << c;
  }
}

TEST_F(ServiceCoursDroits, ListeDeDisponibilitesAvecUnCoursProtege) {
  const uint32_t redacteur = UtilisateurTousDroits(GA_Modif);
  std::ignore = CopieUtilisateur(redacteur);
  const uint32_t autre = CopieUtilisateur(Utilisateur(Groupe(GA_Modif, {})));
  const uint32_t a = e.Cours(S::Intervalle(1, 10), {}, {}), b = e.Cours(S::Intervalle(1, 10), {}, {}),
                 c = e.Cours(S::Intervalle(1, 10), {}, {});
  AppelEnTransaction(*e.Xi, [&] { e.Service->ModifierProtection(b, AccesProtege, autre); });
  Connecter(redacteur);
  int32_t totalement = -1, partiellement = -1, proteges = -1;
  TRef<IResultat> r;
  AppelEnTransaction(*e.Xi, [&] {
    r = e.Service->AjouterUneDisponibiliteTableau({a, b, c}, GRDisponibilite, S::Intervalle(1, 4), 0, 0, 0, 3,
                                                  totalement, partiellement, proteges, OOT_ContinuerSiErreur);
  });
  EXPECT_EQ(totalement, 2);
  EXPECT_EQ(partiellement, 0);
  EXPECT_EQ(proteges, 1);
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->GetEchecs(), (std::vector<uint32_t>{b}));
}

// Through the proxy and argument bytes (a call from the network), a user with every right is refused the
// operations that test no right on a course protected for another user; in process the deletion passes, and a free
// course's relation goes from the network too.
TEST_F(ServiceCoursDroits, AppelDistantSurCoursProtege) {
  const uint32_t redacteur = UtilisateurTousDroits(GA_Modif);
  std::ignore = CopieUtilisateur(redacteur);
  const uint32_t autre = CopieUtilisateur(Utilisateur(Groupe(GA_Modif, {})));
  const uint32_t prof = e.Ressource(Professeur, "P");
  const uint32_t protege = e.Cours(S::Intervalle(1, 10), {prof}, {S::Intervalle(1, 10)}),
                 libre = e.Cours(S::Intervalle(1, 10), {prof}, {S::Intervalle(1, 10)});
  AppelEnTransaction(*e.Xi, [&] { e.Service->ModifierProtection(protege, AccesProtege, autre); });
  Connecter(redacteur);
  const uint32_t relation = e.Xi->XiRelationCours->ChercherParNumeroCours(protege)[0];
  TRef<IServiceCours> distant = ClientOctets<IServiceCours>(&e.Liste);
  const uint64_t avant = e.Empreinte();
  EXPECT_EQ(e.Refus([&] { distant->SupprimerRelationCours(relation, false); }), "TResultatBaseDroitsInsuffisants");
  EXPECT_EQ(e.Empreinte(), avant);
  EXPECT_EQ(e.Refus([&] { e.Service->SupprimerRelationCours(relation, false); }), "");
  EXPECT_TRUE(e.Relations(protege).empty());
  const uint32_t autreRelation = e.Xi->XiRelationCours->ChercherParNumeroCours(libre)[0];
  EXPECT_EQ(e.Refus([&] { distant->SupprimerRelationCours(autreRelation, false); }), "");
  EXPECT_TRUE(e.Relations(libre).empty());
}

}  // namespace
}  // namespace korvo::tests
