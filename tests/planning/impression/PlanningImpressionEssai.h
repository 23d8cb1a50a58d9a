// The planning of the print tests: a base whose year starts on Monday 31 August 2026, Monday to Friday with 22
// places a day, made the base in use, its query objects and a builder of articles.
#pragma once

#include <memory>
#include <string>

#include "BaseEnCoursEssai.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo::tests {

struct TPlanningImpression {
  TPlanningImpression() { Base->ParametresTemps->AppliquerParametresInitiaux(EncoderDate(2026, 8, 31), 62, 2, 11); }

  // A resource with its code, first name and long name.
  uint32_t Ressource(TypeGenreRessource AGenre, const std::string& ANom, const std::string& ACode = {},
                     const std::string& APrenom = {}, const std::string& ALibelleLong = {}) {
    const uint32_t n = P.Ressource(AGenre, ANom);
    TypeRessource r = *Base->XiRessource->Contenu(n);
    r.Code = ACode;
    r.Prenom = APrenom;
    r.LibelleLong = ALibelleLong;
    Base->XiRessource->Modifier(n, r);
    return n;
  }

  std::unique_ptr<TBaseXiZK> Base{TBaseXiZK::Construire("Impression", TRef<IGestionUtilisateurConnecte>())};
  TConstructeurPlanning P{*Base};
  TRequetesZK& R{*RequetesZK(*Base)};
  TBaseEnCours EnCours{*Base};
};

}  // namespace korvo::tests
