#include "planning/importexport/SupDBase.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "PlanningImportExportEssai.h"
#include "planning/importexport/SupGroup.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "serialisation/Valeurs/SupJour.h"

namespace korvo::tests {
namespace {

TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine d;
  for (int32_t s : ASemaines) d.AjouterSemaine(s);
  return d;
}

class ExportTaviron : public PlanningServi {
 protected:
  ExportTaviron() {
    Ligne([&] {
      Xi->ParametresTemps->SetPremiereDate(EncoderDateHeure(2026, 8, 31, 0, 0, 0, 0));  // a Monday
      Xi->ParametresTemps->SetJoursOuvres(BitJourZK(1) | BitJourZK(2) | BitJourZK(3) | BitJourZK(4) | BitJourZK(5));
      return 0;
    });
    TPeriodeExportTaviron& p = PeriodeExportTaviron();
    p.Debut = DatePart(Xi->ParametresTemps->GetPremiereDate());
    p.Fin = DatePart(Xi->ParametresTemps->DerniereDate());
    p.Semaines = DomaineAnneeComplete;
    CoursExportesTaviron().clear();
  }
  ~ExportTaviron() override {
    RetablirAppelsExportTaviron();
    CoursExportesTaviron().clear();
  }
  uint32_t Cours(TypeEtatCours AEtat, const TypeDomaine& ASemaines,
                 TypeStatusExportationTaviron AStatut = STV_ExporterNotation, TypeParenteCours AParente = CoursSimple) {
    return Ligne([&] {
      const bool place = AEtat == Impose || AEtat == TjsPose || AEtat == Pose;
      const uint32_t n =
          P->Cours(AEtat, place ? 2 : Xi->ParametresTemps->GetPlacesParSemaine(), 2, ASemaines, AParente);
      TypeCours c = *Xi->XiCours->Contenu(n);
      c.NombreSemaines = ASemaines.NombreSemaines();
      c.StatusExportationTaviron = AStatut;
      if (AEtat == EnEchec || AEtat == APoser || AEtat == NonPlacable) c.DomainePotentiel = ASemaines;
      Xi->XiCours->ModifierArticle(n, c);
      return n;
    });
  }
  uint32_t Ressource(TypeGenreRessource AGenre, const std::string& ANom) {
    return Ligne([&] { return P->Ressource(AGenre, ANom); });
  }
  void Affecter(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ASemaines) {
    Ligne([&] { return P->Affecter(ACours, ARessource, ASemaines); });
  }
  std::vector<TypeDomaine> SemainesDe(const std::vector<uint32_t>& ACours) const {
    std::vector<TypeDomaine> d;
    for (uint32_t c : ACours) d.push_back(Xi->XiCours->Contenu(c)->DomaineCours);
    return d;
  }
  std::string Nom(uint32_t ARessource) const { return Xi->XiRessource->Contenu(ARessource)->Nom; }
};

// The five steps written out from the relations themselves.
uint16_t StatutBrut(TBaseXiZK& B, uint32_t ACours) {
  const TypeCours& c = *B.XiCours->Contenu(ACours);
  if (c.ParenteCours == CoursPere) return 4096 | 16384;
  const bool place = c.Etat == Impose || c.Etat == TjsPose || c.Etat == Pose;
  const bool notation = c.StatusExportationTaviron == STV_ExporterNotation;
  uint16_t code = 0;
  if (!place) {
    code = notation ? 16 : 32;
  } else {
    const TypeDomaine semaines = c.DomaineCours * DomaineAnneeComplete;
    uint32_t maxP = 0, minP = UINT32_MAX, maxT = 0, minT = UINT32_MAX;
    for (int32_t s = 1; s <= 55; ++s) {
      if (!semaines.Contient(s)) continue;
      uint32_t parties = 0, profs = 0;
      for (uint32_t r : B.XiRelationCours->ChercherParNumeroCours(ACours)) {
        const TypeRelationCours& rel = *B.XiRelationCours->Contenu(r);
        if (!rel.DomaineRelation.Contient(s)) continue;
        if (rel.Genre == Classe || rel.Genre == TD || rel.Genre == Option) ++parties;
        if (rel.Genre == Professeur) ++profs;
      }
      maxP = std::max(maxP, parties), minP = std::min(minP, parties);
      maxT = std::max(maxT, profs), minT = std::min(minT, profs);
    }
    uint16_t e = 0;
    if (notation) e = maxP == 0 ? 64 : minP == 0 ? 128 : 0;
    code = maxT == 0 ? e + 256 : minT == 0 ? e + 512 : e;
  }
  if (!(code & 48)) code |= 1024;
  if (code & 1023)
    code &= static_cast<uint16_t>(~16384);
  else
    code |= 16384;
  return code;
}

TEST_F(ExportTaviron, StatutContreLesCinqEtapes) {
  const uint32_t classe = Ressource(korvo::Classe, "6A"), td = Ressource(TD, "6A1");
  const uint32_t prof = Ressource(Professeur, "DURAND"), prof2 = Ressource(Professeur, "MARTIN");
  const TypeDomaine tout = Semaines({2, 3, 4});
  std::vector<uint32_t> cours;
  cours.push_back(Cours(Pose, tout, STV_ExporterNotation, CoursPere));
  cours.push_back(Cours(EnEchec, tout, STV_ExporterNotation));
  cours.push_back(Cours(APoser, tout, STV_ExporterVesk));
  cours.push_back(Cours(NonPlacable, tout, STV_NonExporte));
  // Placed: parts and teachers every week, some weeks, none; for grading and not.
  for (TypeStatusExportationTaviron statut : {STV_ExporterNotation, STV_ExporterVesk}) {
    for (int cas = 0; cas < 3; ++cas) {
      const uint32_t n = Cours(Pose, tout, statut);
      if (cas == 0) {
        Affecter(n, classe, tout);
        Affecter(n, prof, tout);
      } else if (cas == 1) {
        Affecter(n, td, Semaines({2}));
        Affecter(n, prof, Semaines({3}));
        Affecter(n, prof2, Semaines({3, 4}));
      }
      cours.push_back(n);
    }
  }
  const uint32_t impose = Cours(Impose, tout);
  Affecter(impose, prof, Semaines({2, 3}));
  Affecter(impose, classe, tout);
  cours.push_back(impose);

  std::set<uint16_t> vus;
  for (uint32_t n : cours) {
    const uint16_t code = StatutExportCours(*Xi, n);
    EXPECT_EQ(code, StatutBrut(*Xi, n)) << n;
    vus.insert(code);
  }
  EXPECT_EQ(vus, (std::set<uint16_t>{4096 | 16384, 16, 32, 1024 | 16384, 64 | 256 | 1024, 128 | 512 | 1024, 256 | 1024,
                                     512 | 1024}));
  // The cursor is where it was.
  Xi->XiCours->Curseur()->Acceder(cours[3]);
  StatutExportCours(*Xi, cours[5]);
  EXPECT_EQ(Xi->XiCours->Curseur()->NumeroCourant(), cours[3]);
  EXPECT_EQ(StatutExportCours(*Xi, 999999), 0);
}

TEST_F(ExportTaviron, ComptesParSemaineDuCoursPere) {
  const uint32_t pere = Cours(Pose, Semaines({2}), STV_ExporterNotation, CoursPere);
  ASSERT_TRUE(Xi->XiCours->Curseur()->Acceder(pere));
  EXPECT_EQ(MaxPartiesParSemaine(*Xi), 0u);
  EXPECT_EQ(MinPartiesParSemaine(*Xi), UINT32_MAX);
  EXPECT_EQ(MaxProfesseursParSemaine(*Xi), 0u);
  EXPECT_EQ(MinProfesseursParSemaine(*Xi), UINT32_MAX);
}

TEST_F(ExportTaviron, Periode) {
  const uint32_t place = Cours(Pose, Semaines({3, 5}));  // place 2: Monday
  const uint32_t nonPlace = Cours(EnEchec, Semaines({3}));
  const TDateTime premiere = Xi->ParametresTemps->GetPremiereDate();
  auto jour = [&](int32_t AJour, int32_t ASemaine) {
    return TJourZK::DateDuJourZKEtDeLaSemaineNumero(premiere, AJour, ASemaine);
  };
  struct Cas {
    uint32_t Cours;
    TDateTime Debut, Fin;
    bool Attendu;
  };
  const std::vector<Cas> cas = {
      {place, jour(1, 5), jour(1, 5), true},    {place, jour(2, 5), jour(5, 6), false},
      {place, jour(1, 1), jour(1, 3), true},    {place, jour(1, 1), jour(5, 2), false},
      {nonPlace, jour(5, 3), jour(5, 3), true}, {nonPlace, jour(1, 4), jour(1, 4), false},
      {nonPlace, jour(1, 3), jour(1, 3), true},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(CoursDansPeriode(*Xi, c.Cours, DomaineAnneeComplete, c.Debut, c.Fin), c.Attendu)
        << c.Cours << " " << c.Debut.Valeur();
  EXPECT_FALSE(CoursDansPeriode(*Xi, place, Semaines({4}), jour(1, 1), jour(1, 30)));
  const uint32_t pere = Cours(Pose, Semaines({3}), STV_ExporterNotation, CoursPere);
  EXPECT_FALSE(CoursDansPeriode(*Xi, pere, DomaineAnneeComplete, jour(1, 1), jour(1, 30)));
  EXPECT_FALSE(CoursDansPeriode(*Xi, 999999, DomaineAnneeComplete, jour(1, 1), jour(1, 30)));
}

TEST_F(ExportTaviron, ScissionParSemaine) {
  const uint32_t cours = Cours(Pose, Semaines({3, 5, 9}));
  const std::vector<uint32_t> pieces = Ligne([&] { return ScinderCoursParSemaine(*Xi, cours, DomaineAnneeComplete); });
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_TRUE(std::is_sorted(pieces.begin(), pieces.end()));
  std::set<uint64_t> semaines;
  for (const TypeDomaine& d : SemainesDe(pieces)) {
    EXPECT_EQ(d.NombreSemaines(), 1);
    semaines.insert(d.Valeur());
  }
  EXPECT_EQ(semaines, (std::set<uint64_t>{Semaines({3}).Valeur(), Semaines({5}).Valeur(), Semaines({9}).Valeur()}));

  const uint32_t unique = Cours(Pose, Semaines({7}));
  EXPECT_EQ(Ligne([&] { return ScinderCoursParSemaine(*Xi, unique, DomaineAnneeComplete); }),
            std::vector<uint32_t>{unique});

  // A split that raises, or one that fails, gives no piece.
  const uint32_t autre = Cours(Pose, Semaines({10, 11}));
  AppelsExportTaviron().Fractionner = [](uint32_t, const TypeDomaine&, uint32_t&, uint32_t&) -> bool {
    throw std::runtime_error("panne");
  };
  EXPECT_TRUE(Ligne([&] { return ScinderCoursParSemaine(*Xi, autre, DomaineAnneeComplete); }).empty());
  AppelsExportTaviron().Fractionner = [](uint32_t, const TypeDomaine&, uint32_t&, uint32_t&) { return false; };
  EXPECT_TRUE(Ligne([&] { return ScinderCoursParSemaine(*Xi, autre, DomaineAnneeComplete); }).empty());
}

TEST_F(ExportTaviron, GroupesDesCours) {
  const uint32_t a = Ressource(korvo::Classe, "6A"), b = Ressource(korvo::Classe, "6B");
  const uint32_t td = Ressource(TD, "6A1");
  const TypeDomaine s = Semaines({4});
  const uint32_t seule = Cours(Pose, s), partie = Cours(Pose, s), deux = Cours(Pose, s), memes = Cours(Pose, s),
                 partie2 = Cours(Pose, s);
  Affecter(seule, a, s);
  Affecter(partie, td, s);
  Affecter(partie2, td, s);
  Affecter(deux, a, s);
  Affecter(deux, b, s);
  Affecter(memes, b, s);
  Affecter(memes, a, s);

  TListeGroupesEtCompositions liste;
  TEnsembleNumeros crees;
  int32_t compteur = 1;
  Ligne([&] {
    for (uint32_t c : {seule, partie, deux, memes}) TraiterCompositionCours(*Xi, c, compteur, liste, crees);
    return 0;
  });
  ASSERT_EQ(liste.size(), 2u);
  EXPECT_EQ(liste[0]->FNomGroupe, "6A1");
  EXPECT_EQ(liste[0]->FTableComposants, std::vector<uint32_t>{td});
  EXPECT_EQ(liste[1]->FNomGroupe, "_GR_00001");
  EXPECT_EQ(liste[1]->FTableComposants, (std::vector<uint32_t>{std::min(a, b), std::max(a, b)}));
  EXPECT_EQ(compteur, 2);
  EXPECT_EQ(crees.size(), 2u);
  // The group of two classes serves both courses; each course is linked to its group.
  const uint32_t g = *crees.rbegin();
  EXPECT_EQ(RequetesZK(*Xi)->Ressources->ListeComposantesDeGroupe(g).size(), 2u);
  for (uint32_t c : {deux, memes})
    EXPECT_EQ(Xi->XiRelationCours->ChercherParNumeroRessourceEtNumeroCours(g, c).size(), 1u);
  EXPECT_TRUE(Xi->XiRelationCours->ChercherParNumeroCoursEtGenre(seule, korvo::Groupe).empty());

  // The part's name taken by the first group: the next free "_GR_" name, the counter going on.
  Ligne([&] {
    TraiterCompositionCours(*Xi, partie2, compteur, liste, crees);
    return 0;
  });
  EXPECT_EQ(liste.size(), 2u) << "found by its composition";

  const uint32_t td2 = Ressource(TD, "6B1");
  const uint32_t homonyme = Ressource(korvo::Groupe, "6B1");
  (void)homonyme;
  const uint32_t partie3 = Cours(Pose, s);
  Affecter(partie3, td2, s);
  Ligne([&] {
    TraiterCompositionCours(*Xi, partie3, compteur, liste, crees);
    return 0;
  });
  ASSERT_EQ(liste.size(), 3u);
  EXPECT_EQ(liste[2]->FNomGroupe, "_GR_00002");
  EXPECT_EQ(compteur, 3);
}

TEST_F(ExportTaviron, CompteurSurLesEchecs) {
  const uint32_t a = Ressource(korvo::Classe, "6A"), b = Ressource(korvo::Classe, "6B");
  const TypeDomaine s = Semaines({4});
  const uint32_t c1 = Cours(Pose, s), c2 = Cours(Pose, s);
  for (uint32_t c : {c1, c2}) Affecter(c, a, s);
  Affecter(c1, b, s);
  const uint32_t td = Ressource(TD, "6A1");
  Affecter(c2, td, s);
  std::vector<std::string> essais;
  const auto normal = AppelsExportTaviron().CreerGroupe;
  AppelsExportTaviron().CreerGroupe = [&](const std::string& ANom) -> uint32_t {
    essais.push_back(ANom);
    if (essais.size() <= 2) throw std::runtime_error("refus");
    return normal(ANom);
  };
  TListeGroupesEtCompositions liste;
  TEnsembleNumeros crees;
  int32_t compteur = 1;
  Ligne([&] {
    TraiterCompositionCours(*Xi, c1, compteur, liste, crees);
    TraiterCompositionCours(*Xi, c2, compteur, liste, crees);
    return 0;
  });
  EXPECT_EQ(essais, (std::vector<std::string>{"_GR_00001", "_GR_00002", "_GR_00003", "_GR_00004"}));
  ASSERT_EQ(liste.size(), 2u);
  EXPECT_EQ(liste[0]->FNomGroupe, "_GR_00003");
  EXPECT_EQ(liste[1]->FNomGroupe, "_GR_00004");
}

TEST_F(ExportTaviron, CreationToujoursRefuseeBornee) {
  const uint32_t td = Ressource(TD, "6A1");
  const TypeDomaine s = Semaines({4});
  const uint32_t c = Cours(Pose, s);
  Affecter(c, td, s);
  int64_t appels = 0;
  AppelsExportTaviron().CreerGroupe = [&](const std::string&) -> uint32_t {
    ++appels;
    return 0;
  };
  TListeGroupesEtCompositions liste;
  TEnsembleNumeros crees;
  int32_t compteur = 1;
  Ligne([&] {
    TraiterCompositionCours(*Xi, c, compteur, liste, crees);
    return 0;
  });
  EXPECT_EQ(appels, 1 + CompteurMaxGroupeExportTaviron);
  EXPECT_TRUE(liste.empty());
  EXPECT_TRUE(crees.empty());
  EXPECT_TRUE(Xi->XiRelationCours->ChercherParNumeroCoursEtGenre(c, korvo::Groupe).empty());
}

TEST_F(ExportTaviron, PreparationDesCours) {
  const uint32_t a = Ressource(korvo::Classe, "6A"), b = Ressource(korvo::Classe, "6B");
  const uint32_t prof = Ressource(Professeur, "DURAND");
  const TypeDomaine s = Semaines({3, 5});
  const uint32_t multiple = Cours(Pose, s);
  Affecter(multiple, a, s);
  Affecter(multiple, b, s);
  Affecter(multiple, prof, s);
  const uint32_t nonExporte = Cours(Pose, s, STV_NonExporte);
  Affecter(nonExporte, a, s);
  const uint32_t nonPlace = Cours(EnEchec, Semaines({6}));
  const uint32_t pere = Cours(Pose, s, STV_ExporterNotation, CoursPere);

  TListeGroupesEtCompositions liste;
  TEnsembleNumeros crees;
  Ligne([&] { return CalculerGroupesEtCompositions(*Xi, liste, crees); });
  const TEnsembleNumeros exportes = CoursExportesTaviron();
  ASSERT_EQ(exportes.size(), 2u);
  for (uint32_t n : exportes) {
    EXPECT_EQ(Xi->XiCours->Contenu(n)->DomaineCours.NombreSemaines(), 1);
    EXPECT_TRUE(CoursAExporter(*Xi, n));
  }
  EXPECT_EQ(liste.size(), 1u);
  EXPECT_EQ(crees.size(), 1u);
  EXPECT_FALSE(CoursAExporter(*Xi, nonExporte));
  EXPECT_TRUE(CoursAExporter(*Xi, nonPlace));
  EXPECT_FALSE(CoursAExporter(*Xi, pere));
}

}  // namespace
}  // namespace korvo::tests
