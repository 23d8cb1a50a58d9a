// The generated planning stored: written, read back and written again, with no error, the same tables and the same
// table sections.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <map>

#include "BaseEssaiZK.h"
#include "JournauxEssai.h"
#include "PlanningEssai.h"
#include "ResultatsEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_JourFerie.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MotifAbsence.h"
#include "planning/schema/TableZK_NoteDEleve.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_RelationAnnulationCoursRessource.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_TrajetSite.h"

namespace korvo::tests {
namespace {

// Every row of `a` has its twin (same identifier, same fields) in `b`, and the counts are equal; the first differing
// field of each table is named.
template <class X>
void ComparerTables(const char* nom, X* a, X* b) {
  ASSERT_EQ(a->Nombre(), b->Nombre()) << nom;
  int32_t differents = 0;
  for (uint32_t n : *a) {
    const auto* x = a->Contenu(n);
    const auto* y = b->Contenu(b->NumeroDIdent(x->Ident));
    if (y && *x == *y) continue;
    if (differents++ == 0 && y)
      boost::mp11::mp_for_each<
          boost::describe::describe_members<std::remove_cvref_t<decltype(*x)>, boost::describe::mod_public>>(
          [&](auto d) {
            if (!((*x).*d.pointer == (*y).*d.pointer)) ADD_FAILURE() << nom << ": " << d.name;
          });
  }
  EXPECT_EQ(differents, 0) << nom;
}

// The table sections of a base file by name ("DATA", the name, the class, the body's size, the body), from the first
// one on.
std::map<std::string, std::vector<uint8_t>> Sections(const std::vector<uint8_t>& fichier) {
  std::map<std::string, std::vector<uint8_t>> sections;
  const uint8_t marque[] = {4, 0, 0, 0, 'D', 'A', 'T', 'A'};
  auto it = std::search(fichier.begin(), fichier.end(), std::begin(marque), std::end(marque));
  const auto entier = [&](auto position) {
    uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = (v << 8) | *(position + k);
    return v;
  };
  while (fichier.end() - it >= 8 && std::equal(std::begin(marque), std::end(marque), it)) {
    it += 8;
    const uint32_t longueurNom = entier(it);
    const std::string nom(it + 4, it + 4 + longueurNom);
    it += 4 + longueurNom;
    it += 4 + entier(it);  // the class
    const uint32_t taille = entier(it);
    sections[nom] = std::vector<uint8_t>(it + 4, it + 4 + taille);
    it += 4 + taille;
  }
  return sections;
}

// The base written with no error, read back into `relu` with no error; the bytes written.
std::vector<uint8_t> EcrireEtRelire(TPlanningEssai& p, TPlanningEssai& relu) {
  TRef<IResultat> erreurs;
  std::vector<uint8_t> octets = p.Net.EcrireDansOctets(erreurs);
  EXPECT_TRUE(ErreursDistinctes(erreurs).empty()) << TexteComplet(erreurs).substr(0, 2000);
  const TRef<IResultat> lecture = relu.Net.LireBaseDepuisOctets(octets);
  EXPECT_TRUE(ErreursDistinctes(lecture).empty()) << TexteComplet(lecture).substr(0, 2000);
  return octets;
}

TEST(PlanningGenereZK, AllerRetour) {
  // A new base's default rows, then the planning of the evaluation profile, students included.
  TPlanningEssai p;
  p.Xi->CreerArticlesInitiaux(nullptr, false);
  const TStatistiquesPlanning s = GenererPlanning(*p.Xi, TProfilPlanning::Evaluation());
  EXPECT_GT(s.Annulations, 0);
  EXPECT_GT(s.DisponibilitesCours, 0);
  EXPECT_EQ(s.Eleves, 1000);
  EXPECT_GT(s.Responsables, s.Eleves);
  EXPECT_GT(s.Absences, 0);
  EXPECT_EQ(s.Notes, s.Eleves);
  TPlanningEssai relu;
  const std::vector<uint8_t> premier = EcrireEtRelire(p, relu);
  TBaseXiZK& a = *p.Xi;
  TBaseXiZK& b = *relu.Xi;
  ComparerTables("Matiere", a.XiMatiere, b.XiMatiere);
  ComparerTables("Site", a.XiSite, b.XiSite);
  ComparerTables("TrajetSite", a.XiTrajetSite, b.XiTrajetSite);
  ComparerTables("JourFerie", a.XiJourFerie, b.XiJourFerie);
  ComparerTables("Partition", a.XiPartition, b.XiPartition);
  ComparerTables("RelationRessourcePartition", a.XiRelationRessourcePartition, b.XiRelationRessourcePartition);
  ComparerTables("LiensPartie", a.XiLiensPartie, b.XiLiensPartie);
  ComparerTables("Cours", a.XiCours, b.XiCours);
  ComparerTables("RelationCours", a.XiRelationCours, b.XiRelationCours);
  ComparerTables("RelationParenteCours", a.XiRelationParenteCours, b.XiRelationParenteCours);
  ComparerTables("DisponibiliteCours", a.XiDisponibiliteCours, b.XiDisponibiliteCours);
  ComparerTables("AnnulationCours", a.XiAnnulationCours, b.XiAnnulationCours);
  ComparerTables("RelationAnnulationCoursRessource", a.XiRelationAnnulationCoursRessource,
                 b.XiRelationAnnulationCoursRessource);
  ComparerTables("Eleve", a.XiEleve, b.XiEleve);
  ComparerTables("RelationRessourceEleve", a.XiRelationRessourceEleve, b.XiRelationRessourceEleve);
  ComparerTables("Responsable", a.XiResponsable, b.XiResponsable);
  ComparerTables("RelationEleveResponsable", a.XiRelationEleveResponsable, b.XiRelationEleveResponsable);
  ComparerTables("MotifAbsence", a.XiMotifAbsence, b.XiMotifAbsence);
  ComparerTables("AbsenceEleve", a.XiAbsenceEleve, b.XiAbsenceEleve);
  ComparerTables("ServiceNotation", a.XiServiceNotation, b.XiServiceNotation);
  ComparerTables("Devoir", a.XiDevoir, b.XiDevoir);
  ComparerTables("NoteDEleve", a.XiNoteDEleve, b.XiNoteDEleve);
  ComparerTables("DemandeReservation", a.XiDemandeReservation, b.XiDemandeReservation);
  ComparerTables("DemandeReservationHistoriqueCours", a.XiDemandeReservationHistoriqueCours,
                 b.XiDemandeReservationHistoriqueCours);
  ComparerTables("RelationDemandeReservationHistoriqueCoursRessource",
                 a.XiRelationDemandeReservationHistoriqueCoursRessource,
                 b.XiRelationDemandeReservationHistoriqueCoursRessource);
  ComparerTables("RelationDemandeReservationDestinataire", a.XiRelationDemandeReservationDestinataire,
                 b.XiRelationDemandeReservationDestinataire);
  ComparerTables("RelationDemandeReservationSalleInitiale", a.XiRelationDemandeReservationSalleInitiale,
                 b.XiRelationDemandeReservationSalleInitiale);
  EXPECT_GT(a.XiDemandeReservation->Nombre(), 0u);
  TRef<IResultat> erreurs;
  const std::vector<uint8_t> second = relu.Net.EcrireDansOctets(erreurs);
  EXPECT_TRUE(ErreursDistinctes(erreurs).empty()) << TexteComplet(erreurs).substr(0, 2000);
  // The sections of the tables this planning fills are written again byte for byte.
  const auto avant = Sections(premier);
  const auto apres = Sections(second);
  for (const char* nom : {"MATIERE",
                          "PONDERATION",
                          "SITE",
                          "TRAJETSITE",
                          "JOURFERIE",
                          "PARTITION",
                          "TYPOLOGIECOURS",
                          "RELATIONRESSOURCES",
                          "RELATIONRESSOURCEPARTITION",
                          "LIENSPARTIE",
                          "COPIEUTILISATEUR",
                          "COURS",
                          "RELATIONCOURS",
                          "RELATIONPARENTECOURS",
                          "DISPONIBILITECOURS",
                          "MOTIFANNULATION",
                          "ANNULATIONCOURS",
                          "RELATIONANNULATIONCOURSRESSOURCE",
                          "ELEVE",
                          "RelationRessourceEleve",
                          "RSP",
                          "REB",
                          "MOTIFABSENCE",
                          ".ABE",
                          "DEMRESERVATION",
                          "DEMRESHISTORIQUECOURS",
                          "RELATIONDEMANDERESERVATIONHISTORIQUECOURSRESSOURCE",
                          "DEMRESERVATIONDESTINATAIRE",
                          "DEMRESERVATIONRESSOURCE",
                          "PUBLICATIONSURINTERNET"}) {
    ASSERT_TRUE(avant.count(nom)) << nom;
    EXPECT_TRUE(avant.at(nom) == apres.at(nom)) << nom;
  }
  EXPECT_GT(avant.at("COURS").size(), 2000u * 108);
}

// Plannings of twenty seeds and sizes, on a new base's default rows or on none: the courses' weeks as the course
// rules have them, every student with a civility, and the base written, read back and written again with no error
// and no journal line.
TEST(PlanningGenereZK, GrainesEtTaillesSansErreur) {
  const uint64_t graines[] = {1,  20260831, 2,   3,   5,   8,   13,   21,   34,   55,
                              89, 144,      233, 377, 610, 987, 1597, 2584, 4181, 6765};
  const int32_t tailles[] = {60, 20, 7, 150, 300};
  for (size_t i = 0; i < std::size(graines); ++i) {
    TProfilPlanning profil = TProfilPlanning::Echelle(tailles[i % std::size(tailles)]);
    profil.Graine = graines[i];
    const bool lignesParDefaut = i % 2 == 0;
    SCOPED_TRACE(testing::Message() << "graine " << profil.Graine << ", " << profil.Cours << " cours"
                                    << (lignesParDefaut ? ", lignes par défaut" : ""));
    TJournalCapture journal;
    TPlanningEssai p;
    if (lignesParDefaut) p.Xi->CreerArticlesInitiaux(nullptr, false);
    GenererPlanning(*p.Xi, profil);
    std::map<uint32_t, int32_t> semainesDesFils;
    for (uint32_t n : *p.Xi->XiRelationParenteCours) {
      const TypeRelationParenteCours& r = *p.Xi->XiRelationParenteCours->Contenu(n);
      semainesDesFils[r.NumeroCoursPere] += p.Xi->XiCours->Contenu(r.NumeroCoursFils)->NombreSemaines;
    }
    for (uint32_t n : *p.Xi->XiCours) {
      const TypeCours& c = *p.Xi->XiCours->Contenu(n);
      const bool place = c.Etat == Impose || c.Etat == TjsPose || c.Etat == Pose;
      if (c.ParenteCours == CoursPere) {
        EXPECT_EQ(c.NombreSemaines, semainesDesFils[n]) << "père " << n;
      } else if (c.CoursMobile && !place) {
        EXPECT_TRUE(c.DomaineCours.EstVide()) << "mobile non placé " << n;
        EXPECT_GT(c.NombreSemaines, 0) << n;
        EXPECT_LE(c.NombreSemaines, c.DomainePotentiel.NombreSemaines()) << n;
      } else {
        EXPECT_EQ(c.NombreSemaines, c.DomaineCours.NombreSemaines()) << n;
      }
    }
    for (uint32_t n : *p.Xi->XiEleve) EXPECT_NE(p.Xi->XiEleve->Contenu(n)->NumeroCivilite, 0u) << "élève " << n;
    TPlanningEssai relu, encore;
    EcrireEtRelire(p, relu);
    EcrireEtRelire(relu, encore);
    for (const TEvenementJournal& e : journal.journaux->Evenements)
      ADD_FAILURE() << e.Categorie << " " << e.Priorite << " : " << e.Information << " " << e.Detail;
  }
}

}  // namespace
}  // namespace korvo::tests
