// A planning with parts that share students and whose courses overlap, its links cache and the test services, for
// the tests of the students-in-common detection, repair and window.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PlanningEvaluationEssai.h"
#include "ServicesCoursEssai.h"
#include "planning/evaluation/ObjetsBaseServie.h"
#include "planning/evaluation/PartieElevesEnCommun.h"

namespace korvo::tests {

// Class A: parts A-1, A-2 (half groups) and A-L1 (languages); class B: B-1, B-2. Course 1 and course 2
// (A-L1) overlap at Monday 10-11; course 3 and course 4 (B-1) at Tuesday 5. Students: Un in A-1 and A-L1,
// Deux in A-2 and B-1, all year.
struct TConflits {
  TConflits() {
    p.Base->ParametresConfiguration->SetLienSelonElevesAutresClasses(true);
    langues = p.P.Partition(a.Classe, "Langues");
    l1 = p.P.Ressource(TD, "A-L1");
    p.P.Partie(langues, l1);
    p.LiensSelonEleves(b.Classe, true);
    p.P.Sejour(un, a.Partie1);
    p.P.Sejour(un, l1);
    p.P.Sejour(deux, a.Partie2);
    p.P.Sejour(deux, b.Partie1);
    c1 = Cours(a.Partie1, 10);
    c2 = Cours(l1, 11);
    c3 = Cours(a.Partie2, 27);
    c4 = Cours(b.Partie1, 27);
    objets = CreerObjetsBaseServie(nullptr, *p.Base, nullptr);
    services.Inscrire();
  }
  ~TConflits() { services.Desinscrire(); }
  uint32_t Cours(uint32_t APartie, int32_t APlace, TypeEtatCours AEtat = Pose,
                 TypeParenteCours AParente = CoursSimple) {
    const uint32_t c = p.P.Cours(AEtat, APlace, 2, TypeDomaine::Intervalle(1, 30), AParente);
    p.P.Affecter(c, APartie);
    return c;
  }
  std::unique_ptr<TDonneesEleveEnCommunPourAffichage> Donnees() {
    return std::make_unique<TDonneesEleveEnCommunPourAffichage>(*p.Base, TypeParametresAffichage{PAI_Nom},
                                                                TypeParametresAffichage{PAI_NomTDOpt});
  }
  // The rows in display order.
  static std::vector<TypePartieEleveEnCommun> Lignes(TDonneesEleveEnCommun& AD) {
    std::vector<TypePartieEleveEnCommun> lignes;
    for (uint32_t n : AD.TablePartieEleveEnCommun->NumerosAffichage().Items())
      lignes.push_back(*AD.TablePartieEleveEnCommun->Contenu(n));
    return lignes;
  }
  static uint32_t Paire(TDonneesEleveEnCommun& AD, uint32_t AClasse, uint32_t A, uint32_t B) {
    return AD.TablePartieEleveEnCommun->Chercher(AClasse, std::min(A, B), std::max(A, B));
  }
  std::vector<std::string> Appels(const std::string& ANom) const {
    std::vector<std::string> appels;
    for (const std::string& a : services.Appels)
      if (a.rfind(ANom, 0) == 0) appels.push_back(a);
    return appels;
  }

  TPlanningEvaluation p;
  TBaseEnCours enCours{*p.Base};
  TServicesCoursEssai services{*p.Base};
  const TPlanningEvaluation::TClasse a = p.Classe("A", true);
  const TPlanningEvaluation::TClasse b = p.Classe("B");
  uint32_t langues = 0, l1 = 0;
  const uint32_t un = p.P.Eleve("Un");
  const uint32_t deux = p.P.Eleve("Deux");
  uint32_t c1 = 0, c2 = 0, c3 = 0, c4 = 0;
  TObjetsBaseServie objets;
};

}  // namespace korvo::tests
