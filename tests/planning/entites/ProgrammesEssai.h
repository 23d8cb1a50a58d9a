// What the programme, content and attached-document tests share: the entity services over a served base whose
// external files live in its temporary folder, the base in use (protection tests), two teachers, a class and a
// subject, and the helpers that create programmes, contents and documents through the services.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BaseEnCoursEssai.h"
#include "EntitesEssai.h"
#include "bases/ServiceFichierExterne.h"
#include "planning/entites/ServiceZK_DocumentJoint.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_Programme.h"
#include "planning/schema/TableZK_ProgrammeContenu.h"
#include "planning/schema/TableZK_RelationProgrammeRessource.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/ServicesVoisinsRessource.h"

namespace korvo::tests {

class ProgrammesServis : public EntitesServies {
 protected:
  using V = std::vector<uint32_t>;

  ProgrammesServis() {
    Xi->XiFichierExterne->SetInstanciateurConfiguration(
        Creer<TInstanciateurConfigurationFichierExterneZK>(Xi.get()).release());
    Xi->XiFichierExterne->SetNomBase((dossier / "Lycee.zek").string());
    AppelEnTransaction(*Xi, [&] {
      Prof = P->Ressource(Professeur, "Curie");
      Prof2 = P->Ressource(Professeur, "Langevin");
      Classe3A = P->Ressource(korvo::Classe, "3A");
      Maths = P->Matiere("Maths");
    });
  }

  static std::vector<uint8_t> Octets(std::string_view ATexte) { return {ATexte.begin(), ATexte.end()}; }

  uint32_t Programme(uint32_t ARessource, const std::string& ANom) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Programmes->Creer(ARessource, ANom, n); });
    return n;
  }
  uint32_t Contenu(uint32_t AProgramme, const std::string& ANom) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Contenus->Creer(AProgramme, ANom, n); });
    return n;
  }
  uint32_t Document(uint32_t ARessource, const std::string& ANom, uint32_t AContenu = 0,
                    std::string_view AOctets = "contenu") {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { Documents->Creer(ARessource, ANom, "C:\\" + ANom, Octets(AOctets), AContenu, n); });
    return n;
  }
  const TypeProgrammeContenu& LeContenu(uint32_t AContenu) { return *Xi->XiProgrammeContenu->Contenu(AContenu); }
  // The programme's contents as "position:name", by position.
  std::vector<std::string> Plan(uint32_t AProgramme) {
    std::vector<std::string> plan;
    for (uint32_t n : Xi->XiProgrammeContenu->ChercherParNoProgramme(AProgramme))
      plan.push_back(std::to_string(LeContenu(n).NoOrdre) + ":" + LeContenu(n).Nom);
    return plan;
  }
  // The programme of that resource and name, 0 when none.
  uint32_t ProgrammeNomme(uint32_t ARessource, const std::string& ANom) {
    for (uint32_t n : Xi->XiProgramme->ChercherParNoRessource(ARessource))
      if (Xi->XiProgramme->Contenu(n)->Nom == ANom) return n;
    return 0;
  }
  // The contents a document is attached to, ascending.
  V Attaches(uint32_t ADocument) {
    V contenus;
    for (uint32_t n : Xi->XiRelationDocumentJoint->Numeros())
      if (Xi->XiRelationDocumentJoint->Contenu(n)->NumeroDocumentJoint == ADocument)
        contenus.push_back(Xi->XiRelationDocumentJoint->Contenu(n)->NumeroProgrammeContenu);
    std::sort(contenus.begin(), contenus.end());
    return contenus;
  }
  const TypeFichierExterne& Fichier(uint32_t ADocument) {
    return *Xi->XiFichierExterne->Contenu(Xi->XiDocumentJoint->Contenu(ADocument)->NumeroFichierExterne);
  }
  // The document's file on disk: "<root of genre 1>/<identifier of the owner>/<name>".
  std::filesystem::path CheminDisque(uint32_t ARessource, const std::string& ANom) {
    return std::filesystem::path(Xi->XiFichierExterne->GetRepertoireRacine(GFE_DocumentJoint)) /
           std::to_string(Xi->XiRessource->Contenu(ARessource)->Ident) / ANom;
  }

  TBaseEnCours EnCours{*Xi};
  uint32_t Prof = 0, Prof2 = 0, Classe3A = 0, Maths = 0;
  TRef<IServiceProgramme> Programmes{ServiceProgramme(*Liste)};
  TRef<IServiceProgrammeContenu> Contenus{ServiceProgrammeContenu(*Liste)};
  TRef<IServiceDocumentJoint> Documents{ServiceDocumentJoint(*Liste)};
};

}  // namespace korvo::tests
