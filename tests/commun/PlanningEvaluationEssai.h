// The planning of the evaluation tests: a base whose year starts on Monday 31 August 2026, Monday to Friday with
// 22 places a day, its query objects, a builder of articles, and the changes of rows published as the stored base
// publishes received ones (before and after each change; a deletion's after-notification carries no number).
#pragma once

#include <memory>
#include <string>

#include "BaseEnCoursEssai.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/MajGlobalesTablesXiZK.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo::tests {

inline TDateTime PremiereDateEssai() { return EncoderDate(2026, 8, 31); }

struct TPlanningEvaluation {
  TPlanningEvaluation() {
    Base->ParametresTemps->AppliquerParametresInitiaux(PremiereDateEssai(), 62, 2, 11);
    Base->ParametresConfiguration->SetGestionParEleves(true);
  }
  // The date of day AJour (1 Monday) of week ASemaine.
  static TDateTime Date(int32_t ASemaine, int32_t AJour) {
    return PremiereDateEssai() + 7.0 * (ASemaine - 1) + AJour - 1;
  }

  // A class with two parts in one partition.
  struct TClasse {
    uint32_t Classe = 0, Partie1 = 0, Partie2 = 0;
  };
  TClasse Classe(const std::string& ANom, bool ALiensSelonEleves = false) {
    TClasse c;
    c.Classe = P.Ressource(TypeGenreRessource::Classe, ANom);
    c.Partie1 = P.Ressource(TD, ANom + "-1");
    c.Partie2 = P.Ressource(TD, ANom + "-2");
    const uint32_t partition = P.Partition(c.Classe, "Demi-groupes");
    P.Partie(partition, c.Partie1);
    P.Partie(partition, c.Partie2);
    if (ALiensSelonEleves) LiensSelonEleves(c.Classe, true);
    return c;
  }
  void LiensSelonEleves(uint32_t AClasse, bool AValeur) {
    TypeRessource r = *Base->XiRessource->Contenu(AClasse);
    r.LiensSelonEleves = AValeur;
    Base->XiRessource->Modifier(AClasse, r);
  }

  std::unique_ptr<TBaseXiZK> Base{TBaseXiZK::Construire("Evaluation", TRef<IGestionUtilisateurConnecte>())};
  TConstructeurPlanning P{*Base};
  TRequetesZK& R{*RequetesZK(*Base)};
};

// The generated planning of the evaluation profile, its students managed and linked across classes.
inline std::unique_ptr<TBaseXiZK> PlanningGenereEvaluation() {
  std::unique_ptr<TBaseXiZK> base = TBaseXiZK::Construire("Genere", TRef<IGestionUtilisateurConnecte>());
  GenererPlanning(*base, TProfilPlanning::Evaluation());
  base->ParametresConfiguration->SetGestionParEleves(true);
  base->ParametresConfiguration->SetLienSelonElevesAutresClasses(true);
  return base;
}

}  // namespace korvo::tests
